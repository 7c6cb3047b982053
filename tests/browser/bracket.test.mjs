// The bracket page drawn by brackets.js over jQuery from the web folder: one
// column per title, the player boxes of each round, every name as text, the
// champion, and a player's path lit on hover.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import path from 'node:path';
import { launchBrowser, serveFolder, visit, writeSite } from './harness.mjs';

let site, server, browser, v;

before(async () => {
  site = await writeSite();
  server = await serveFolder(site.webFolder);
  browser = await launchBrowser();
  const shots = process.env.QB_BROWSER_SCREENSHOTS;
  v = await visit(browser.context, server, 'bracket5.htm',
    { screenshot: shots && path.join(shots, 'bracket5.png'), viewport: { width: 1100, height: 700 } });
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) await rm(site.root, { recursive: true, force: true });
});

test('draws without a script error', () => {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.failedLoads], []);
});

test('one column per title with the player boxes of each round and the champion', async () => {
  const columns = await v.page.$$eval('.brackets .bracket-column', (cs) => cs.map((c) => ({
    title: c.querySelector('.bracket-title').textContent,
    players: [...c.querySelectorAll('.bracket-player')].map((p) => p.textContent),
  })));
  assert.deepEqual(columns.map((c) => c.title), ['Round 1', 'Round 2', 'Round 3', 'Champion']);
  const names = site.members.map((m) => m.stored);
  // Five players: one round-1 match, three byes waiting in round 2.
  assert.deepEqual(columns[0].players, [names[0], names[1]]);
  assert.deepEqual(columns[1].players, [names[0], names[2], names[3], names[4]]);
  assert.deepEqual(columns[2].players, ['Winner Round 2', 'Winner Round 2']);
  assert.deepEqual(columns[3].players, ['Champion']);
});

test('names are text: no element comes from a name', async () => {
  const injected = await v.page.$$eval('.brackets script, .brackets b, .brackets i', (es) => es.length);
  assert.equal(injected, 0);
  assert.equal(await v.page.evaluate(() => window.__qbInjected ?? null), null);
});

test('hovering a player lights his boxes in every round', async () => {
  const first = v.page.locator('.bracket-player').first();
  await first.hover();
  const lit = await v.page.$$eval('.bracket-player', (ps) => ps.map((p) => getComputedStyle(p).backgroundColor));
  // rgb(233, 85, 70) is the hover colour of the plugin call.
  assert.equal(lit.filter((c) => c === 'rgb(233, 85, 70)').length, 2);
});
