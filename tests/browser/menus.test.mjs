// The drop-down menu (top_menu.js drawn by menu_com.js) and the folder tree
// (oplinks.js drawn by maketree.js) over the generated site: both draw
// without a script error, the menu opens on hover and its entries open their
// pages, the tree's folders open and its documents open in the right frame.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { sharedSite, visit } from './harness.mjs';

let shared;
sharedSite((s) => { shared = s; });

const shots = () => process.env.QB_BROWSER_SCREENSHOTS;

async function hostPages(folder) {
  await writeFile(path.join(folder, 'menuhost.htm'),
    '<HTML><HEAD><meta charset="windows-1252"><TITLE>Menu</TITLE>\r\n' +
    "<script type='text/javascript' src='top_menu.js'></script>\r\n" +
    "<script type='text/javascript' src='menu_com.js'></script>\r\n" +
    '</HEAD><BODY><P>Home</P></BODY></HTML>\r\n');
  await writeFile(path.join(folder, 'treetoc.htm'),
    '<HTML><HEAD><meta charset="windows-1252"><TITLE>Contents</TITLE>\r\n' +
    '<script src="maketree.js"></script><script src="oplinks.js"></script></HEAD>\r\n' +
    '<BODY><script>initializeDocument()</script></BODY></HTML>\r\n');
  await writeFile(path.join(folder, 'treeframes.htm'),
    '<HTML><HEAD><meta charset="windows-1252"><TITLE>Frames</TITLE></HEAD>\r\n' +
    '<FRAMESET cols="260,*"><FRAME name="toc" src="treetoc.htm"><FRAME name="basefrm" src="history.htm"></FRAMESET></HTML>\r\n');
}

test('the drop-down menu opens on hover and an entry opens its page', async () => {
  const { site, server, browser } = shared;
  await hostPages(site.webFolder);
  const data = await readFile(path.join(site.webFolder, 'top_menu.js'), 'latin1');
  const menus = Number(/NoOffFirstLineMenus=(\d+);/.exec(data)[1]);
  const v = await visit(browser.context, server, 'menuhost.htm',
    { screenshot: shots() && path.join(shots(), 'menuhost.png'), viewport: { width: 900, height: 700 } });
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.failedLoads], []);
  const titles = await v.page.$$eval('#qb-top-menu > .qb-menu > .qb-menu-title', (es) => es.map((e) => e.textContent));
  assert.equal(titles.length, menus);
  assert.deepEqual(titles.slice(0, 2), ['Our Pool Pages', 'Our NFL Pages']);
  const firstList = v.page.locator('#qb-top-menu > .qb-menu').first().locator('.qb-menu-list');
  assert.equal(await firstList.isVisible(), false);
  await v.page.locator('#qb-top-menu > .qb-menu > .qb-menu-title').first().hover();
  assert.equal(await firstList.isVisible(), true);
  const entries = await firstList.locator('.qb-menu-entry').allTextContents();
  assert.equal(entries[0], 'Home Page');
  assert.ok(entries.includes('Weekly Standings'), entries.join('|'));
  if (shots()) await v.page.screenshot({ path: path.join(shots(), 'menuhost-open.png') });
  await Promise.all([v.page.waitForURL(/weekly\.htm$/), firstList.getByText('Weekly Standings', { exact: true }).click()]);
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('the tree shows four folders; a folder opens and a document opens in the right frame', async () => {
  const { site, server, browser } = shared;
  await hostPages(site.webFolder);
  const v = await visit(browser.context, server, 'treeframes.htm',
    { screenshot: shots() && path.join(shots(), 'treeframes.png'), viewport: { width: 1000, height: 700 } });
  const toc = v.page.frame({ name: 'toc' });
  await toc.waitForSelector('#qb-tree');
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.failedLoads], []);
  const folders = await toc.$$eval('.qb-tree-folder > .qb-tree-head', (es) => es.map((e) => e.textContent));
  assert.deepEqual(folders, ['Our Pool Pages', 'Our NFL Pages', 'NFL Info', 'NFL News']);
  const root = await toc.$eval('.qb-tree-root > .qb-tree-head', (e) => e.textContent);
  assert.equal(root, site.poolTitle);
  const doc = toc.getByText('This Weeks Standings', { exact: true });
  assert.equal(await doc.isVisible(), false);
  await toc.getByText('Our Pool Pages', { exact: true }).click();
  assert.equal(await doc.isVisible(), true);
  if (shots()) await v.page.screenshot({ path: path.join(shots(), 'treeframes-open.png') });
  const base = v.page.frame({ name: 'basefrm' });
  await Promise.all([base.waitForURL(/weekly\.htm$/), doc.click()]);
  assert.match(v.page.url(), /treeframes\.htm$/);
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('the framed home page draws its tree in the left frame beside the main page', async () => {
  const { server, browser } = shared;
  const v = await visit(browser.context, server, 'home-framed.htm',
    { screenshot: shots() && path.join(shots(), 'home-framed-tree.png'), viewport: { width: 1000, height: 700 } });
  const tree = v.page.frame({ name: 'treeframe' });
  await tree.waitForSelector('#qb-tree');
  assert.ok(v.page.frame({ name: 'basefrm' }).url().endsWith('/wp-main.htm'));
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.failedLoads], []);
  await v.page.close();
});
