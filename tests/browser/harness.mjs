// The one harness of the Chromium tests: writes the pages with the program's
// own writers (the browser_site program), serves them from 127.0.0.1, and
// opens them in Debian's Chromium through playwright-core, collecting what a
// member's browser would show or complain about.
import { chromium } from 'playwright-core';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { availableParallelism, tmpdir } from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { promisify } from 'node:util';

export const chromiumPath = process.env.QB_CHROMIUM || '/usr/bin/chromium';

// Writes every page into a fresh folder. Returns the site description the
// writer leaves beside the pages (site.json) with `root`, the folder to remove.
export async function writeSite() {
  return runSiteWriter('QB_BROWSER_SITE', 'browser_site', 'site.json');
}

// Builds the whole site in each of the eight home-page designs with the
// program's own site build (the browser_fullsite program). Returns its
// description (fullsite.json) with `root`, the folder to remove.
// designs, when given, limits the build to those home-page designs' sites.
export async function writeFullSite(designs = []) {
  return runSiteWriter('QB_BROWSER_FULLSITE', 'browser_fullsite', 'fullsite.json', { QB_FULLSITE_DESIGNS: designs.join(',') });
}

async function runSiteWriter(variable, program, description, extraEnv = {}) {
  const writer = process.env[variable];
  if (!writer) throw new Error(`${variable} does not name the ${program} program (run the tests through ctest)`);
  const root = await mkdtemp(path.join(tmpdir(), 'qb-site-'));
  try {
    await promisify(execFile)(writer, [root], { env: { ...process.env, ...extraEnv, QT_QPA_PLATFORM: 'offscreen' } });
  } catch (e) {
    await rm(root, { recursive: true, force: true });
    throw new Error(`${program} failed: ${e.stderr || e.message}`);
  }
  const site = JSON.parse(await readFile(path.join(root, description), 'utf8'));
  return { ...site, root };
}

const contentTypes = {
  '.htm': 'text/html', '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.gif': 'image/gif', '.jpg': 'image/jpeg', '.png': 'image/png', '.txt': 'text/plain',
};

// Serves a folder on 127.0.0.1 at a free port, as a plain web host would (no
// character set in the content type: a page declares its own). Records every
// request and the bodies of form posts.
export async function serveFolder(folder) {
  const requests = [];
  const posts = [];
  const server = createServer(async (req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const chunks = [];
    for await (const c of req) chunks.push(c);
    if (req.method === 'POST') {
      posts.push({ path: url.pathname, contentType: req.headers['content-type'] || '',
                   body: Buffer.concat(chunks).toString('latin1') });
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<html><body>Received</body></html>');
      requests.push({ method: req.method, path: url.pathname, status: 200 });
      return;
    }
    const file = path.join(folder, decodeURIComponent(url.pathname));
    let status = 404;
    if (file.startsWith(folder + path.sep)) {
      try {
        const body = await readFile(file);
        status = 200;
        res.writeHead(200, { 'Content-Type': contentTypes[path.extname(file).toLowerCase()] || 'application/octet-stream' });
        res.end(req.method === 'HEAD' ? undefined : body);
      } catch { /* answered below */ }
    }
    if (status !== 200) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
    }
    requests.push({ method: req.method, path: url.pathname, status });
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin, requests, posts,
    url: (file) => `${origin}/${file}`,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// Whether a file of the served folder exists for a URL of the server.
export async function servedFileExists(folder, server, href) {
  const url = new URL(href);
  if (url.origin !== server.origin) return false;
  try {
    return (await stat(path.join(folder, decodeURIComponent(url.pathname)))).isFile();
  } catch {
    return false;
  }
}

// How long any wait on the browser or the server may take (a load, a
// screenshot, a request after a click, a condition of until()). On a busy
// machine each can take far longer than the driver's 30 s default; a wait ends
// as soon as what it waits for comes, and the ctest limit of each test is what
// ends a hang. A wait of a test uses this, never a few seconds of its own.
export const waitLimitMs = 120000;

// Headless Chromium with a fresh profile folder. close() removes the folder.
export async function launchBrowser() {
  const profile = await mkdtemp(path.join(tmpdir(), 'qb-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width: 1280, height: 900 },
    locale: 'en-US',
  });
  context.setDefaultTimeout(waitLimitMs);
  context.setDefaultNavigationTimeout(waitLimitMs);
  return {
    context,
    close: async () => {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// Opens a page of the server and waits for its load. The returned visit holds
// the page and what it raised: script errors (`pageErrors`), console errors,
// dialog texts with their real line breaks (each dialog is dismissed), pop-up
// pages, pictures and scripts of the page that could not be loaded
// (`failedLoads`; the browser's own favicon request aside), and requests to
// any other address, which are answered here with 404 so that nothing reaches
// the network. `viewport` sets the window (and screen) size before the load.
export async function visit(context, server, file, { screenshot, viewport } = {}) {
  const page = await context.newPage();
  if (viewport) await page.setViewportSize(viewport);
  const found = { page, pageErrors: [], consoleErrors: [], dialogs: [], popups: [], outside: [], failedLoads: [] };
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (new URL(url).origin === server.origin) return route.continue();
    found.outside.push(url);
    return route.fulfill({ status: 404, contentType: 'text/plain', body: 'outside address' });
  });
  page.on('pageerror', (e) => found.pageErrors.push(String(e.message || e)));
  page.on('console', (m) => { if (m.type() === 'error') found.consoleErrors.push(m.text()); });
  page.on('dialog', (d) => { found.dialogs.push({ type: d.type(), message: d.message() }); d.dismiss().catch(() => {}); });
  page.on('popup', (p) => found.popups.push(p));
  page.on('response', (r) => {
    if (r.status() >= 400 && !r.url().endsWith('/favicon.ico') && !found.outside.includes(r.url()))
      found.failedLoads.push(`${r.status()} ${r.url()}`);
  });
  page.on('requestfailed', (r) => {
    if (!found.outside.includes(r.url())) found.failedLoads.push(`${r.failure()?.errorText} ${r.url()}`);
  });
  await page.goto(server.url(file), { waitUntil: 'load' });
  if (screenshot) await page.screenshot({ path: screenshot, fullPage: true });
  return found;
}

// Waits until condition() (which may be async) holds, checking every 20 ms;
// fails naming `what` after `limit` ms (waitLimitMs).
export async function until(condition, what, limit = waitLimitMs) {
  const end = Date.now() + limit;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

// Lets the page run what its last action queued (a turn of its event loop),
// so that an alert raised late by that action has been recorded. A page that
// navigated away meanwhile has nothing left to run.
export async function settle(page) {
  await page.evaluate(() => new Promise((r) => setTimeout(() => setTimeout(r, 0), 0))).catch(() => {});
}

// Runs fn over every item with at most `limit` at once (as many as the
// machine has cores by default), keeping the results in the items' order.
// Pages of one browser opened side by side this way share its start-up.
export async function inParallel(items, fn, limit = Math.max(2, availableParallelism())) {
  const results = new Array(items.length);
  let next = 0;
  const worker = async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await fn(items[i], i);
    }
  };
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, worker));
  return results;
}

// How many pages to load at once where a test only loads them and reads
// them (no screenshots): a load mostly waits, so twice the cores, at most
// eight.
export const pageLoadsAtOnce = Math.min(8, 2 * Math.max(2, availableParallelism()));

// One written site, its server and a browser shared by every test of a test
// file: made before the first test, handed to ready, and taken down after the
// last.
export function sharedSite(ready) {
  const shared = {};
  before(async () => {
    shared.site = await writeSite();
    shared.server = await serveFolder(shared.site.webFolder);
    shared.browser = await launchBrowser();
    ready(shared);
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
    if (shared.site) await rm(shared.site.root, { recursive: true, force: true });
  });
}
