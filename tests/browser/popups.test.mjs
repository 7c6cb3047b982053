// The pages that open beside the web picksheet: the survivor and margin
// pop-ups build their table in the browser from the members' names and
// picks; the schedule pop-up and the handicapper's page are plain tables.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { visit, sharedSite } from './harness.mjs';

// browser_site adds these two members after the fixture pool's own.
const added = ['<b>x</b>', 'a"b\\c</script>'];

let site, server, browser;
const opened = [];

sharedSite((shared) => ({ site, server, browser } = shared));

async function open(address) {
  const v = await visit(browser.context, server, address);
  opened.push(v);
  const rows = await v.page.evaluate(() => [...document.querySelectorAll('tr.data')]
    .map((tr) => [...tr.cells].map((td) => ({ text: td.innerText.trim(), grey: !!td.querySelector('p') }))));
  const bold = await v.page.evaluate(() => document.querySelectorAll('tr.data b').length);
  return { v, rows, bold };
}

function noErrors(v) {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.dialogs.map((d) => d.message),
    ...v.outside, ...v.failedLoads], []);
}

// The roster as the cookie variant lists it (every member of the fixture
// pool plays the side pools).
async function roster() {
  const { rows } = await open('cookie-spopup.htm');
  return rows.map((r) => r[0].text);
}

test('the list variant shows the member of the address, names literally, teams grey once used', async () => {
  const names = await roster();
  assert.deepEqual(names.slice(-2), added);
  for (const [i, name] of names.entries()) {
    const { v, rows, bold } = await open(`spopup.htm?ind=${i}`);
    noErrors(v);
    assert.equal(rows.length, 1, `row of ${i}`);
    assert.equal(rows[0].length, 33);
    assert.equal(rows[0][0].text, name);
    assert.equal(bold, 0);
    if (i >= names.length - 2) assert.equal(rows[0].filter((c) => c.grey).length, 2, `grey cells of ${name}`);
  }
});

test('the list variant without a usable index shows "No Data on File"', async () => {
  for (const address of ['spopup.htm', 'spopup2.htm?ind=', 'spopup.htm?ind=abc', 'spopup.htm?ind=-1', 'spopup.htm?ind=99']) {
    const { v, rows } = await open(address);
    noErrors(v);
    assert.equal(rows.length, 1, address);
    assert.equal(rows[0][0].text, 'No Data on File', address);
    assert.deepEqual(rows[0].slice(1).map((c) => c.text), Array(32).fill('-'), address);
  }
});

test('the cookie variant lists every member of the pool with its picks', async () => {
  for (const file of ['cookie-spopup.htm', 'mpopup.htm']) {
    const { v, rows, bold } = await open(file);
    noErrors(v);
    const names = rows.map((r) => r[0].text);
    for (const m of site.members) assert.ok(names.includes(m.stored), `${file}: ${m.stored}`);
    assert.deepEqual(names.slice(-2), added, file);
    assert.equal(bold, 0);
    assert.ok(rows.every((r) => r.length === 33), file);
    assert.equal(rows.at(-1).filter((c) => c.grey).length, 2, file);
    const header = await v.page.evaluate(() => document.querySelector('tr.header').innerText);
    assert.match(header, /Background Greyed As Teams Are Used/);
  }
});

test('the schedule pop-up shows 32 teams over 17 weeks and the handicapper page one table per game', async () => {
  const popup = await open('nflpopup.htm');
  noErrors(popup.v);
  const grid = await popup.v.page.evaluate(() => [...document.querySelectorAll('tr')].map((tr) => tr.cells.length));
  assert.deepEqual(grid, [1, 18, ...Array(32).fill(18)]);
  const handicap = await open('handicap.htm');
  noErrors(handicap.v);
  const tables = await handicap.v.page.evaluate(() => [...document.querySelectorAll('a[name^=g]')].map((a) => a.name));
  assert.ok(tables.length > 0);
  for (const t of tables) assert.match(t, /^g([0-9]|1[0-5])$/);
});
