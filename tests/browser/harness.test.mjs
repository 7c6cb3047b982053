// The harness itself, on a small page of its own: what later page tests rely
// on it to catch and record.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, serveFolder, until, visit } from './harness.mjs';

const page = `<HTML><HEAD><TITLE>Harness</TITLE></HEAD><BODY>
<IMG SRC="http://example.invalid/logo.gif"><IMG SRC="missing.gif">
<FORM METHOD="POST" ACTION="picks.cgi"><INPUT NAME="Name" VALUE="Al &quot;Ace&quot; &amp; Jos&eacute;"><INPUT TYPE="SUBMIT" ID="send"></FORM>
<BUTTON ID="warn" onClick="alert('Pick every game.\\nThen send.')">warn</BUTTON>
<BUTTON ID="open" onClick="window.open('other.htm')">open</BUTTON>
<BUTTON ID="fail" onClick="noSuchFunction()">fail</BUTTON>
<SCRIPT>console.error('logged at load');</SCRIPT>
</BODY></HTML>`;

let folder, server, browser, v;

before(async () => {
  folder = await mkdtemp(path.join(tmpdir(), 'qb-harness-'));
  await writeFile(path.join(folder, 'form.htm'), page, 'latin1');
  await writeFile(path.join(folder, 'other.htm'), '<HTML><BODY>other</BODY></HTML>');
  server = await serveFolder(folder);
  browser = await launchBrowser();
  v = await visit(browser.context, server, 'form.htm');
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (folder) await rm(folder, { recursive: true, force: true });
});

test('a load records console errors, missing files and outside requests, which never leave the machine', () => {
  assert.deepEqual(v.consoleErrors.filter((e) => e === 'logged at load'), ['logged at load']);
  assert.ok(v.failedLoads.some((f) => f.startsWith('404 ') && f.endsWith('/missing.gif')), v.failedLoads.join('; '));
  assert.deepEqual(v.outside, ['http://example.invalid/logo.gif']);
  assert.ok(!server.requests.some((r) => r.path.includes('logo')));
});

test('dialogs keep their line breaks, pop-ups and script errors are collected', async () => {
  await v.page.click('#warn');
  await v.page.click('#open');
  await v.page.click('#fail');
  await until(() => v.dialogs.length && v.popups.length && v.pageErrors.length, 'the alert, the pop-up and the script error');
  assert.deepEqual(v.dialogs, [{ type: 'alert', message: 'Pick every game.\nThen send.' }]);
  assert.equal(v.popups.length, 1);
  await v.popups[0].waitForLoadState();
  assert.equal(v.popups[0].url(), server.url('other.htm'));
  assert.equal(v.pageErrors.length, 1);
  assert.match(v.pageErrors[0], /noSuchFunction/);
});

test('a form post is recorded with its body', async () => {
  await Promise.all([v.page.waitForURL(/picks\.cgi$/), v.page.click('#send')]);
  assert.equal(server.posts.length, 1);
  assert.equal(server.posts[0].path, '/picks.cgi');
  assert.equal(server.posts[0].contentType, 'application/x-www-form-urlencoded');
  assert.equal(server.posts[0].body, 'Name=Al+%22Ace%22+%26+Jos%E9');   // the page's own single-byte text
});
