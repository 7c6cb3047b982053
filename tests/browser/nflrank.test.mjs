// The rankings page: each of the eight choices of its jump list, with the
// button, lands on its own section, and every section leads back to the top.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import { launchBrowser, serveFolder, visit, writeSite } from './harness.mjs';

let site, server, browser, v;

before(async () => {
  site = await writeSite();
  server = await serveFolder(site.webFolder);
  browser = await launchBrowser();
  v = await visit(browser.context, server, 'nflrank.htm');
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) await rm(site.root, { recursive: true, force: true });
});

test('every criterion of the jump list lands on its section', async () => {
  const options = await v.page.locator('select[name=Pelko] option')
    .evaluateAll((os) => os.map((o) => ({ value: o.value, text: o.textContent.trim() })));
  assert.deepEqual(options.map((o) => o.text), ['Avg. Scoring Margin', 'Losing Streak', "Opponent's Record",
    'Points Allowed', 'Points Scored', 'Power Rating', 'Winning Pct.', 'Winning Streak']);
  for (const [i, o] of options.entries()) {
    assert.equal(o.value, `#${i + 1}`);
    await v.page.selectOption('select[name=Pelko]', o.value);
    await v.page.click('input[value="View Ranking"]');
    await v.page.waitForFunction((h) => location.hash === h, o.value, { polling: 50 }).catch(() => {});
    assert.equal(await v.page.evaluate(() => location.hash), o.value);
    // The section reached is headed by the criterion chosen.
    const heading = await v.page.evaluate((n) => {
      const anchor = document.getElementsByName(n)[0];
      const headings = [...document.querySelectorAll('b')].filter((b) => b.textContent.startsWith('Sorted by'));
      const next = headings.find((b) => anchor.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_FOLLOWING);
      return next?.textContent ?? null;
    }, String(i + 1));
    assert.equal(heading, `Sorted by ${o.text}`);
  }
  assert.deepEqual(v.pageErrors, []);
});

test('each section leads back to the top', async () => {
  const backLinks = await v.page.locator('a[href="#TopOfPage"]').count();
  assert.equal(backLinks, 8);
  assert.equal(await v.page.locator('a[name=TopOfPage]').count(), 1);
});
