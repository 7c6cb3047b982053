// The smart picksheet's form, the phone copies and the head scripts of a
// confidence page: the grey marking of used point values, its reset, and the
// High 5 counter.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { settle, visit, sharedSite } from './harness.mjs';

let site, server, browser;

sharedSite((shared) => ({ site, server, browser } = shared));

function noErrors(v) {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads], []);
}

// Clicks a button and returns the alerts it raised.
async function press(v, selector) {
  const before = v.dialogs.length;
  await v.page.click(selector);
  await settle(v.page);
  return v.dialogs.slice(before).map((d) => d.message);
}

test('the smart page asks for a name and a password, then posts the week to the smart script', async () => {
  const v = await visit(browser.context, server, 'smartpiksheet.htm');
  noErrors(v);
  const load = 'input[value="Load My Picksheet"]';
  assert.deepEqual(await press(v, load), ['\nYou need to select your name!']);
  await v.page.selectOption('select[name=Name]', { index: 2 });
  assert.deepEqual(await press(v, load), ['\nYou need to enter your password!']);
  assert.equal(server.posts.length, 0);
  await v.page.fill('input[name=Password]', 'a&b#c');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST');
  assert.deepEqual(await press(v, load), []);
  await posted;
  const post = server.posts.at(-1);
  assert.equal(post.path, '/cgi-bin/smartp2017.cgi');
  const body = new URLSearchParams(post.body);
  assert.equal(body.get('Name'), site.members[1].stored.trim());
  assert.equal(body.get('Password'), 'a&b#c');
  assert.equal(body.get('to'), 'admin@example.invalid');
  assert.match(body.get('spread1'), /^[^,]+,[^,]*,\(\d+-\d+-\d+\),[^,]+,[^,]*,\(\d+-\d+-\d+\)$/);
});

test('the cookie smart page posts a typed name', async () => {
  const v = await visit(browser.context, server, 'cookie-smartpiksheet.htm');
  noErrors(v);
  await v.page.fill('input[name=Name]', '<b>x</b>');
  await v.page.fill('input[name=Password]', 'pw');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST');
  assert.deepEqual(await press(v, 'input[value="Load My Picksheet"]'), []);
  await posted;
  assert.equal(new URLSearchParams(server.posts.at(-1).body).get('Name'), '<b>x</b>');
});

test('the phone copies hold no lower-case image tag and run without errors', async () => {
  for (const [file, full] of [['mobpiksheet.htm', 'piksheet.htm'], ['mobsurvmargonly.htm', 'survmargonly.htm']]) {
    const m = await visit(browser.context, server, file);
    noErrors(m);
    const source = await (await fetch(server.url(file))).text();
    const original = await (await fetch(server.url(full))).text();
    assert.equal(source.includes('<img'), false, file);
    assert.equal(source, original.replaceAll('<img', '<!img'), file);
    assert.ok(await m.page.locator('select[name=Name]').count() > 0, file);
  }
});

async function greyValues(v, list) {
  return v.page.evaluate((name) => [...document.querySelectorAll('option[value]')]
    .filter((o) => o.parentNode.name !== name && o.style.backgroundColor !== '')
    .map((o) => o.value), list);
}

test('a point value chosen in one list is greyed in the others until the form is reset', async () => {
  const v = await visit(browser.context, server, 'scripts-piksheet.htm');
  noErrors(v);
  const lists = await v.page.evaluate(() => [...document.querySelectorAll('select[name^=CPts]')].map((s) => s.name));
  assert.ok(lists.length >= 2);
  const values = await v.page.evaluate((name) => [...document.forms.PickForm[name].options]
    .filter((o) => o.hasAttribute('value')).map((o) => o.value), lists[0]);
  const [first, second] = values.slice(-2).reverse();
  await v.page.selectOption(`select[name=${lists[0]}]`, first);
  const greyed = await greyValues(v, lists[0]);
  assert.ok(greyed.length >= lists.length - 1);
  assert.ok(greyed.every((value) => value === first));
  await v.page.selectOption(`select[name=${lists[0]}]`, second);
  assert.ok((await greyValues(v, lists[0])).includes(first));
  assert.ok((await greyValues(v, lists[0])).includes(second));
  await press(v, 'input[value="Clear Fields"]');
  assert.deepEqual(await greyValues(v, ''), []);
  // The straight page carries no marking.
  const straight = await visit(browser.context, server, 'straight-piksheet.htm');
  assert.equal(await straight.page.evaluate(() => document.documentElement.outerHTML.includes('background-color')), false);
});

test('High 5 picks are counted into Total', async () => {
  const v = await visit(browser.context, server, 'scripts-piksheet.htm');
  noErrors(v);
  const games = await v.page.evaluate(() => [...new Set([...document.querySelectorAll('input[type=radio][onclick*=tally]')]
    .map((r) => r.name))]);
  assert.ok(games.length > 0);
  const alerts = [];
  for (const name of games) alerts.push(...await press(v, `input[name="${name}"]:not([value=clear]) >> nth=0`));
  assert.deepEqual(alerts, []);
  assert.equal(await v.page.inputValue('[name=Total]'), String(games.length));
});
