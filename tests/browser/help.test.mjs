// The help pages the program ships (assets/help), as a user's browser opens
// them: every page loads cleanly, every link between them resolves, and the
// search page finds every page by each of its words.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdir } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { inParallel, launchBrowser, pageLoadsAtOnce, serveFolder, servedFileExists, visit } from './harness.mjs';

const helpFolder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../assets/help');

let server, browser, pages, visits;

before(async () => {
  pages = (await readdir(helpFolder)).filter((f) => f.endsWith('.html')).sort();
  server = await serveFolder(helpFolder);
  browser = await launchBrowser();
  visits = await inParallel(pages, async (file) => {
    const v = await visit(browser.context, server, file);
    const found = await v.page.evaluate(() => ({
      title: document.title,
      charset: document.characterSet,
      heading: document.querySelector('h1')?.textContent ?? '',
      text: document.body.innerText,
      links: [...document.querySelectorAll('a[href]')].map((a) => a.href),
    }));
    return { file, v, ...found };
  }, pageLoadsAtOnce);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('every help page loads with a title and a heading and without any error', () => {
  assert.ok(pages.includes('1001.html') && pages.includes('search.html'));
  for (const p of visits) {
    assert.deepEqual([...p.v.pageErrors, ...p.v.consoleErrors, ...p.v.dialogs.map((d) => d.message),
      ...p.v.outside, ...p.v.failedLoads], [], p.file);
    assert.match(p.title, /Quillbrook 2017 Help/, p.file);
    assert.notEqual(p.heading.trim(), '', p.file);
    assert.equal(p.charset, 'UTF-8', p.file);
  }
});

test('every link between help pages resolves to a page of the help folder', async () => {
  const origin = new URL(server.url('')).origin;
  for (const p of visits) {
    assert.ok(p.links.length > 0, `${p.file} links nowhere`);
    for (const href of p.links) {
      assert.equal(new URL(href).origin, origin, `${p.file} links outside the help: ${href}`);
      assert.ok(await servedFileExists(helpFolder, server, href), `${p.file} links a missing page: ${href}`);
    }
  }
});

test('the search page finds every page by each of its words, and only pages holding all words typed', async () => {
  const search = visits.find((p) => p.file === 'search.html').v.page;
  const misses = await search.evaluate((all) => {
    const input = document.getElementById('q');
    const shown = () => [...document.querySelectorAll('#pages li')]
      .filter((li) => li.style.display !== 'none').map((li) => li.querySelector('a').getAttribute('href'));
    const missed = [];
    for (const { file, text } of all) {
      for (const word of new Set(terms(text))) {
        input.value = word;
        filter();
        if (!shown().includes(file)) missed.push(`${file}: ${word}`);
      }
    }
    return missed;
  }, visits.filter((p) => p.file !== 'search.html').map(({ file, text }) => ({ file, text })));
  assert.deepEqual(misses, [], 'the index is out of date: run scripts/help-index');

  const listed = async () => search.$$eval('#pages li', (items) => items
    .filter((li) => li.style.display !== 'none').map((li) => li.querySelector('a').getAttribute('href')));
  await search.fill('#q', 'Survivor SPOPUP');
  const both = await listed();
  assert.ok(both.includes('1025.html'), both.join(' '));
  for (const file of both) {
    const text = visits.find((p) => p.file === file).text.toLowerCase();
    assert.ok(text.includes('survivor') && text.includes('spopup'), file);
  }
  assert.equal(await search.isVisible('#none'), false);
  await search.fill('#q', 'survivor qqqzzz');
  assert.deepEqual(await listed(), []);
  assert.equal(await search.isVisible('#none'), true);
  await search.fill('#q', '');
  assert.equal((await listed()).length, pages.length - 1);
});
