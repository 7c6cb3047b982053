// The pick page and the side-pool-only page: the controls of each game row
// in form order (the page scripts find them by position), and the check of
// the entrant fields on the side page before it posts.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import { launchBrowser, serveFolder, visit, writeSite } from './harness.mjs';

let site, server, browser;

before(async () => {
  site = await writeSite();
  server = await serveFolder(site.webFolder);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) await rm(site.root, { recursive: true, force: true });
});

// The form's game controls in order, grouped by row: a row starts at the
// first control named Gamenn.
async function gameRows(v) {
  const controls = await v.page.evaluate(() => [...document.forms.PickForm.elements]
    .filter((e) => /^(Game|CPts|OUGame)\d\d$/.test(e.name))
    .map((e) => ({ name: e.name, type: e.type, value: e.value, checked: e.checked })));
  const rows = [];
  for (const c of controls) {
    if (c.name.startsWith('Game') && !rows.at(-1)?.some((x) => x.name === c.name)) rows.push([]);
    rows.at(-1).push(c);
  }
  return rows;
}

function noErrors(v) {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads], []);
}

test('each game row of the confidence page holds both teams, the points list and None', async () => {
  const v = await visit(browser.context, server, 'piksheet.htm');
  noErrors(v);
  const rows = await gameRows(v);
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const nn = row[0].name.slice(4);
    assert.deepEqual(row.map((c) => `${c.type} ${c.name}`),
      [`radio Game${nn}`, `radio Game${nn}`, `select-one CPts${nn}`, `radio Game${nn}`]);
    assert.equal(row[3].value, ' ');
    assert.equal(row[3].checked, true);
    assert.notEqual(row[0].value.trim(), '');
  }
  const numbers = rows.map((r) => Number(r[0].name.slice(4)));
  assert.deepEqual(numbers, numbers.map((_, i) => numbers[0] + i));
});

test('a straight page follows each row with Over, Under and a neutral button', async () => {
  const v = await visit(browser.context, server, 'straight-piksheet.htm');
  noErrors(v);
  const rows = await gameRows(v);
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const nn = row[0].name.slice(4);
    assert.deepEqual(row.map((c) => `${c.name}=${c.value}`).slice(2),
      [`Game${nn}= `, `OUGame${nn}=Over`, `OUGame${nn}=Under`, `OUGame${nn}= `]);
  }
});

test('the side page has no pick button, no partial box, and posts once the entrant fields pass', async () => {
  const v = await visit(browser.context, server, 'survmargonly.htm');
  noErrors(v);
  assert.equal(await v.page.locator('input[type=radio][name^=Game]').count(), 0);
  assert.equal(await v.page.locator('[name=novalidate]').count(), 0);
  // The picks service stands on the loopback server.
  await v.page.evaluate(() => { document.PickForm.action = '/cgi-bin/picks.cgi'; });
  const submit = async () => {
    const before = v.dialogs.length;
    await v.page.click('input[value="Submit Picks"]');
    await v.page.waitForTimeout(200);
    return v.dialogs.slice(before).map((d) => d.message);
  };
  assert.deepEqual(await submit(), ['\nWHOOPS!!\nThe Quillbrook might need your name!']);
  await v.page.selectOption('select[name=Name]', { index: 1 });
  assert.deepEqual(await submit(), ['\nPlease supply a Password.']);
  await v.page.fill('input[name=Password]', ' ');
  assert.deepEqual(await submit(), ['\nPlease supply a Password.']);
  await v.page.fill('input[name=Password]', 'secret');
  assert.deepEqual(await submit(), ['\nPlease enter an email address.']);
  await v.page.fill('input[name=from]', 'nobody.example');
  assert.deepEqual(await submit(), ['\nPlease enter a valid email address containing the @ symbol.']);
  assert.equal(server.posts.length, 0);
  await v.page.fill('input[name=from]', 'me@example.invalid');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST', { timeout: 5000 }).catch(() => null);
  assert.deepEqual(await submit(), []);
  await posted;
  const body = new URLSearchParams(server.posts.at(-1)?.body ?? '');
  assert.equal(body.get('sheet'), 'sm');
  assert.equal(body.get('from'), 'me@example.invalid');
  assert.equal(body.get('Name'), site.members[0].stored);
});

test('the cookie page remembers the name and address of a passing check', async () => {
  const v = await visit(browser.context, server, 'straight-survmargonly.htm');
  noErrors(v);
  await v.page.evaluate(() => { document.PickForm.action = '/cgi-bin/picks.cgi'; });
  await v.page.fill('input[name=Name]', '<b>x</b>');
  await v.page.fill('input[name=Password]', 'pw');
  await v.page.fill('input[name=from]', 'x@example.invalid');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST', { timeout: 5000 }).catch(() => null);
  await v.page.click('input[value="Submit Picks"]');
  await posted;
  const again = await visit(browser.context, server, 'straight-piksheet.htm');
  noErrors(again);
  assert.equal(await again.page.inputValue('input[name=Name]'), '<b>x</b>');
  assert.equal(await again.page.inputValue('input[name=from]'), 'x@example.invalid');
  assert.equal(await again.page.locator('form b').filter({ hasText: /^x$/ }).count(), 0);
});
