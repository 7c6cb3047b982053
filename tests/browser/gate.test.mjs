// The password gate "index.htm": its button asks for the password; the answer
// opens the page named after it, and cancelling or an empty answer stays on
// the gate.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { settle, sharedSite } from './harness.mjs';

let shared;
sharedSite(async (s) => {
  shared = s;
});

// Opens the gate, answers the prompt with answer (null cancels) and returns
// where the browser is afterwards and what the prompt asked.
async function tryAnswer(answer) {
  const { browser, server } = shared;
  const page = await browser.context.newPage();
  const errors = [];
  const asked = [];
  await page.route('**/*', (route) =>
    new URL(route.request().url()).origin === server.origin
      ? route.continue()
      : route.fulfill({ status: 404, contentType: 'text/plain', body: 'outside address' }));
  page.on('pageerror', (e) => errors.push(String(e.message || e)));
  page.on('dialog', async (d) => {
    asked.push({ type: d.type(), message: d.message(), value: d.defaultValue() });
    if (answer === null) await d.dismiss();
    else await d.accept(answer);
  });
  await page.goto(server.url('index.htm'), { waitUntil: 'load' });
  // The page the answer leads to, if any: the click waits for a navigation
  // it starts, and the wait below for that page's load.
  let response = null;
  page.on('response', (r) => { if (r.request().isNavigationRequest() && r.frame() === page.mainFrame()) response = r; });
  await page.click('input[name=gatekeeperbutton]');
  await settle(page);
  await page.waitForLoadState('load');
  const where = new URL(page.url()).pathname;
  await page.close();
  return { where, status: response?.status() ?? null, asked, errors };
}

test('the right password opens the page named after it', async () => {
  await writeFile(path.join(shared.site.webFolder, 'tundra.htm'), '<html><body>home</body></html>');
  const r = await tryAnswer('tundra');
  assert.deepEqual(r.errors, []);
  assert.deepEqual(r.asked, [{ type: 'prompt', message: 'Please enter the Password to enter our fun site:', value: '' }]);
  assert.equal(r.where, '/tundra.htm');
  assert.equal(r.status, 200);
});

test('a wrong password leads to no page; cancel or an empty answer stays on the gate', async () => {
  const wrong = await tryAnswer('Tundra');
  assert.equal(wrong.where, '/Tundra.htm');
  assert.equal(wrong.status, 404);
  for (const answer of [null, '']) {
    const r = await tryAnswer(answer);
    assert.deepEqual(r.errors, [], `answer ${JSON.stringify(answer)}`);
    assert.equal(r.where, '/index.htm', `answer ${JSON.stringify(answer)}`);
  }
});

test('the password is written into the gate page nowhere', async () => {
  const { server } = shared;
  const body = await (await fetch(server.url('index.htm'))).text();
  assert.ok(!body.includes('tundra'));
});
