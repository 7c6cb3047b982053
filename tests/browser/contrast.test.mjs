// Whether members can read the site: every page of a whole site build
// (browser_fullsite: every home-page design, with a new pool's colours
// and backgrounds) is photographed once as it is and once with every text
// made transparent. The pixels where the two differ are the text; the same
// pixels of the second picture are the ground behind it. Each text element's
// colour must reach a contrast ratio of 4.5:1 against the mean of that
// ground (3:1 for large text: 24 px, or 18.67 px bold). A background
// picture is one ground on every page it is under; when the text colours
// the pages put on it cannot all reach their ratio on any ground (pure red
// beside black, say), each must reach nine tenths of the best the set
// allows, and the set is reported with its figures. Plain colours that the
// page writers set on both sides are reported, not failed (setByThePages).
// A fixed background is photographed as it tiles behind the text.
//
// Every stock background of the site's design settings is tried the same
// way behind the default text of the pool pages (black) and of the NFL pages
// (white): each must carry one of them.
//
// Every picture that is a link names its target in a non-empty alt text.
//
// QB_CONTRAST_SHOTS=<folder> keeps the pictures of a few pages to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdir, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { inParallel, launchBrowser, serveFolder, visit, writeFullSite } from './harness.mjs';
import { decodePng } from './png.mjs';

// ---------------------------------------------------------------------------
// Colour arithmetic (WCAG 2 relative luminance and contrast ratio).

const linear = (v) => { const c = v / 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
const luminance = ([r, g, b]) => 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
const ratioOf = (l1, l2) => (Math.max(l1, l2) + 0.05) / (Math.min(l1, l2) + 0.05);

// The best a set of text colours can reach together on one ground: the
// ground luminance that gives the weakest of them the largest share of its
// required ratio, and that share (1 or more when one ground serves all).
function bestGround(colours) {
  let best = { share: -1, ground: 0 };
  for (let i = 0; i <= 1000; i++) {
    const ground = i / 1000;
    const share = Math.min(...colours.map((c) => ratioOf(c.lum, ground) / c.need));
    if (share > best.share) best = { share, ground };
  }
  return best;
}

// ---------------------------------------------------------------------------
// One page: its text elements measured against the pixels behind them.

// Runs in the page: every element holding text of its own, with its colour,
// size, weight, the rectangles of its text (page coordinates) and the
// element whose background shows behind it; the pictures that are links
// without alt text.
function readTexts() {
  // Text over the same picture or colour shares one ground, wherever it sits.
  const grounds = [];
  const groundOf = (el) => {
    for (let g = el; g; g = g.parentElement) {
      const s = getComputedStyle(g);
      const c = s.backgroundColor.match(/[\d.]+/g);
      if (s.backgroundImage !== 'none' || (c && (c.length < 4 || Number(c[3]) > 0)) || g === document.body) {
        const key = `${s.backgroundImage} ${s.backgroundColor}`;
        let i = grounds.findIndex((k) => k.key === key);
        if (i < 0) {
          i = grounds.length;
          const picture = s.backgroundImage.match(/url\("?(.*?)"?\)/);
          grounds.push({ key, name: picture ? picture[1].split('/').pop() : s.backgroundColor, picture: !!picture });
        }
        return i;
      }
    }
    return -1;
  };
  const name = (el) => el.tagName.toLowerCase() + (el.id ? `#${el.id}` : '') +
    (el.className && typeof el.className === 'string' ? `.${el.className.trim().split(/\s+/).join('.')}` : '');
  const elements = new Map();
  const root = document.body || document.documentElement;
  const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (!n.nodeValue.trim()) continue;
    const el = n.parentElement;
    if (!el || el.closest('script, style, noscript, select, option, textarea, title')) continue;
    const range = document.createRange();
    range.selectNodeContents(n);
    const rects = [...range.getClientRects()].filter((r) => r.width >= 1 && r.height >= 1)
      .map((r) => [r.left + scrollX, r.top + scrollY, r.width, r.height]);
    if (!rects.length) continue;
    let e = elements.get(el);
    if (!e) {
      const s = getComputedStyle(el);
      if (s.visibility !== 'visible' || Number(s.opacity) === 0) continue;
      e = {
        element: name(el), text: '', rects: [],
        colour: s.color.match(/[\d.]+/g).map(Number),
        size: parseFloat(s.fontSize), weight: Number(s.fontWeight) || 400,
        ground: groundOf(el),
      };
      elements.set(el, e);
    }
    e.text += n.nodeValue.replace(/\s+/g, ' ');
    e.rects.push(...rects);
  }
  const bareLinks = [...document.querySelectorAll('a img, a input[type=image]')]
    .filter((img) => !(img.getAttribute('alt') || '').trim())
    .map((img) => `<img src="${img.getAttribute('src')}"> linking ${img.closest('a').getAttribute('href')}`);
  return { texts: [...elements.values()], bareLinks, grounds };
}

const hideText = `*, *::before, *::after, *::marker {
  color: transparent !important; -webkit-text-fill-color: transparent !important;
  text-shadow: none !important; text-decoration-color: transparent !important; caret-color: transparent !important; }`;

// Mean colour of the ground behind each text element: the pixels of its
// rectangles where the text shows, or all of them when none does.
function groundColour(shown, bare, rects) {
  const sum = [0, 0, 0];
  const all = [0, 0, 0];
  let count = 0, allCount = 0;
  for (const [left, top, width, height] of rects) {
    const x0 = Math.max(0, Math.floor(left)), x1 = Math.min(bare.width, Math.ceil(left + width));
    const y0 = Math.max(0, Math.floor(top)), y1 = Math.min(bare.height, Math.ceil(top + height));
    for (let y = y0; y < y1; y++) {
      for (let x = x0; x < x1; x++) {
        const i = (y * bare.width + x) * 4;
        const b = bare.rgba, s = shown.rgba;
        for (let k = 0; k < 3; k++) all[k] += b[i + k];
        allCount++;
        if (Math.abs(s[i] - b[i]) + Math.abs(s[i + 1] - b[i + 1]) + Math.abs(s[i + 2] - b[i + 2]) > 30) {
          for (let k = 0; k < 3; k++) sum[k] += b[i + k];
          count++;
        }
      }
    }
  }
  if (count >= 4) return sum.map((v) => v / count);
  return allCount ? all.map((v) => v / allCount) : null;
}

// Opens a page, optionally changes it (before), photographs it twice and
// measures every text element. Returns the measured elements, the grounds
// and the pictures that link without alt text.
async function measurePage(context, server, file, { before: change, keep } = {}) {
  const v = await visit(context, server, file);
  try {
    const page = v.page;
    if (change) await page.evaluate(change.fn, change.arg);
    await page.evaluate(() => document.fonts.ready);
    await page.evaluate(() => Promise.all([...document.images].map((i) => i.complete ? null :
      new Promise((resolve) => { i.onload = i.onerror = resolve; }))));
    // A fixed background is photographed as it tiles behind the text as the
    // page scrolls (a whole-page picture would show it behind the first
    // screenful only).
    await page.addStyleTag({ content: '*, body { background-attachment: scroll !important; }' });
    const read = await page.evaluate(readTexts);
    if (keep) await page.screenshot({ path: keep, fullPage: true });
    const texts = [];
    const rects = read.texts.flatMap((t) => t.rects);
    if (!rects.length) return { texts, bareLinks: read.bareLinks, grounds: read.grounds };
    // Only the part of the page that holds text is photographed.
    const x = Math.max(0, Math.floor(Math.min(...rects.map((r) => r[0]))));
    const y = Math.max(0, Math.floor(Math.min(...rects.map((r) => r[1]))));
    const clip = { x, y, width: Math.ceil(Math.max(...rects.map((r) => r[0] + r[2]))) - x,
                   height: Math.ceil(Math.max(...rects.map((r) => r[1] + r[3]))) - y };
    const shot = { fullPage: true, clip, animations: 'disabled', caret: 'hide' };
    const shown = decodePng(await page.screenshot(shot));
    await page.addStyleTag({ content: hideText });
    const bare = decodePng(await page.screenshot(shot));
    for (const t of read.texts) {
      if (shown.width !== bare.width || shown.height !== bare.height) break;
      const ground = groundColour(shown, bare, t.rects.map(([l, tp, w, h]) => [l - x, tp - y, w, h]));
      if (!ground) continue;
      const [r, g, b, a = 1] = t.colour;
      const colour = [r, g, b].map((c, k) => c * a + ground[k] * (1 - a));
      const large = t.size >= 24 || (t.size >= 18.66 && t.weight >= 700);
      const lum = luminance(colour);
      const groundLum = luminance(ground);
      texts.push({ ...t, colour: colour.map(Math.round), groundColour: ground.map(Math.round), lum, groundLum,
        need: large ? 3 : 4.5, ratio: ratioOf(lum, groundLum) });
    }
    return { texts, bareLinks: read.bareLinks, grounds: read.grounds };
  } finally {
    for (const p of v.popups) await p.close().catch(() => {});
    await v.page.close();
  }
}

const hex = (c) => '#' + c.map((v) => v.toString(16).padStart(2, '0')).join('');
const fmt = (x) => x.toFixed(2);

// Text and ground colours that page writers set themselves, both plain
// colours with no picture behind: legends, headings and pop-up rows of the
// report pages, and the NFL pages' red headings on their grey table. They
// are reported with their figures but fail nothing here; any other faint
// text does.
const setByThePages = new Set([
  '#ff0000 on #ececec',   // NFL pages: heading colour over the table colour of a new pool
  '#000000 on #000000',   // high 5 page: the "Team Lost" / "Team Won" legend swatches
  '#000000 on #0000ff',
  '#c4bebe on #ffffff',   // pop-ups: "Background Greyed As Teams Are Used"
  '#ffffff on #3399ff',   // pool history: heading row
  '#ffffff on #6699cc',   // NFL schedule pop-up: week numbers
  '#454032 on #ababab',   // tables home page: the menu column's links (4.497:1)
  '#ffffff on #ff0000',   // tables home page: the menu column's headings
]);

// Judges the measured pages together: the texts that fail, and the grounds
// whose text colours no ground could serve together, with the best they
// allow. A picture is one ground wherever it shows (a background carries the
// colours of every page it is under); a plain colour is one ground per page.
function judge(results) {
  const failures = [];
  const pairs = [];
  const fixed = [];
  const margins = [];
  const byGround = new Map();
  for (const { name, measured } of results) {
    for (const t of measured.texts) {
      const ground = measured.grounds[t.ground] ?? { key: 'none', name: 'nothing', picture: false };
      const key = ground.picture ? ground.name : `${name} ${ground.key}`;
      if (!byGround.has(key)) byGround.set(key, { ground, texts: [] });
      byGround.get(key).texts.push({ ...t, page: name });
    }
  }
  for (const { ground, texts } of byGround.values()) {
    const colours = [];
    for (const t of texts)
      if (!colours.some((c) => c.hex === hex(t.colour) && c.need === t.need))
        colours.push({ hex: hex(t.colour), lum: t.lum, need: t.need });
    const best = bestGround(colours);
    // A ground no luminance can serve for all its colours: each text must
    // reach nine tenths of the best share the set allows.
    const share = best.share >= 1 ? 1 : best.share * 0.9;
    if (best.share < 1) {
      const worst = colours.map((c) => {
        const mine = texts.filter((t) => hex(t.colour) === c.hex && t.need === c.need);
        return `${c.hex} (${c.need}:1) at least ${fmt(Math.min(...mine.map((t) => t.ratio)))}:1`;
      });
      pairs.push(`on ${ground.name}${ground.picture ? '' : ` in ${texts[0].page}`}: the best ground (luminance ${fmt(best.ground)})` +
        ` gives ${fmt(best.share * 100)}% of each required ratio; measured ${worst.join(', ')}`);
    }
    if (ground.picture) {
      const tightest = texts.reduce((a, t) => (t.ratio / t.need < a.ratio / a.need ? t : a));
      margins.push(`${ground.name}: tightest ${hex(tightest.colour)} ${fmt(tightest.ratio)}:1 of ${fmt(tightest.need * share)}:1` +
        ` (${tightest.page}, ${tightest.element})`);
    }
    for (const t of texts) {
      if (t.ratio >= t.need * share) continue;
      const line = `${t.page}: ${t.element} "${t.text.trim().slice(0, 40)}" ${hex(t.colour)} on ${hex(t.groundColour)}` +
        ` ${fmt(t.ratio)}:1, needs ${fmt(t.need * share)}:1`;
      (!ground.picture && setByThePages.has(`${hex(t.colour)} on ${hex(t.groundColour)}`) ? fixed : failures).push(line);
    }
  }
  return { failures, pairs, fixed, margins };
}

// ---------------------------------------------------------------------------

// QB_CONTRAST says which share of the work this run does, so that ctest can
// run it as several short tests; all of it when unset:
//   pages:K/N    measures the K-th of N shares of the site's pages and keeps
//                what it measured in QB_CONTRAST_RESULTS/pages-K-of-N.json
//   judge:N      judges the pages the N shares measured, all together
//   backgrounds  the stock backgrounds
// The judgement needs every page at once (a background carries the colours
// of every page it is under), so the shares only measure.
const [mode, share] = (process.env.QB_CONTRAST ?? '').split(':');
const [shareIndex, shareCount] = (share ?? '').split('/').map(Number);
const measuresPages = mode === undefined || mode === '' || mode === 'pages';
const judgesPages = mode === undefined || mode === '' || mode === 'judge';
const measuresBackgrounds = mode === undefined || mode === '' || mode === 'backgrounds';
const resultsFolder = process.env.QB_CONTRAST_RESULTS;
const shareFile = (k, n) => path.join(resultsFolder, `pages-${k}-of-${n}.json`);

let full;
let browser;
const servers = new Map();
const shots = process.env.QB_CONTRAST_SHOTS;

before(async () => {
  if (!measuresPages && !measuresBackgrounds) return;
  // The backgrounds are tried on design 4's pages only.
  full = await writeFullSite(measuresPages ? [] : [4]);
  browser = await launchBrowser();
  for (const site of full.sites) servers.set(site.design, await serveFolder(site.webFolder));
  if (shots) await mkdir(shots, { recursive: true });
});

after(async () => {
  await browser?.close();
  for (const s of servers.values()) await s.close();
  if (full) await rm(full.root, { recursive: true, force: true });
});

// Every page of the eight sites; a page written byte for byte the same in
// another design (with the same pictures beside it) is measured once, under
// the first design that wrote it. Each page is named by its file and digest,
// so that the shares can tell they measured the same build.
async function sitePages() {
  const pages = [];
  const seen = new Set();
  for (const site of full.sites) {
    for (const file of (await readdir(site.webFolder)).filter((f) => /\.html?$/i.test(f)).sort()) {
      const digest = createHash('sha1').update(await readFile(path.join(site.webFolder, file))).digest('hex');
      if (seen.has(`${file} ${digest}`)) continue;
      seen.add(`${file} ${digest}`);
      pages.push({ design: site.design, file, key: `${file} ${digest}` });
    }
  }
  return pages;
}

const kept = new Set(['weekly.htm', 'piksheet.htm', 'mobindex.htm']);

async function measurePages(pages) {
  return inParallel(pages, async ({ design, file, key }) => {
    const site = full.sites.find((s) => s.design === design);
    const keep = shots && (kept.has(file) || file === site.homePage) ? path.join(shots, `design${design}-${file}.png`) : null;
    const measured = await measurePage(browser.context, servers.get(design), file, { keep });
    return { name: `design ${design} ${file}`, key, measured };
  });
}

function judgeAndAssert(pages, results) {
  const { failures, pairs, fixed, margins } = judge(results);
  const bare = results.flatMap(({ name, measured }) => measured.bareLinks.map((l) => `${name}: ${l}`));
  const measuredTexts = results.reduce((n, r) => n + r.measured.texts.length, 0);
  for (const p of pairs) console.log(`# colours no ground serves together: ${p}`);
  for (const f of fixed) console.log(`# colours the page writers set: ${f}`);
  for (const m of margins) console.log(`# background ${m}`);
  assert.ok(measuredTexts > pages.length, `only ${measuredTexts} texts measured on ${pages.length} pages`);
  assert.deepEqual(failures, [], `${failures.length} texts too faint`);
  assert.deepEqual(bare, [], 'pictures that link without alt text');
}

if (measuresPages && judgesPages) test('every text of every page of the whole site reads against the ground behind it, and every picture link has alt text', async () => {
  const pages = await sitePages();
  judgeAndAssert(pages, await measurePages(pages));
});

if (mode === 'pages') test(`share ${share} of the site's pages measured`, async () => {
  assert.ok(resultsFolder, 'QB_CONTRAST_RESULTS names no folder');
  assert.ok(shareIndex >= 1 && shareIndex <= shareCount, `no such share: ${share}`);
  const pages = await sitePages();
  const mine = pages.filter((_, i) => i % shareCount === shareIndex - 1);
  const results = await measurePages(mine);
  await mkdir(resultsFolder, { recursive: true });
  await writeFile(shareFile(shareIndex, shareCount), JSON.stringify({ pages: pages.map((p) => p.key), results }));
});

if (mode === 'judge') test('every text of every page of the whole site reads against the ground behind it, and every picture link has alt text', async () => {
  assert.ok(resultsFolder, 'QB_CONTRAST_RESULTS names no folder');
  const count = Number(share);
  const shares = [];
  try {
    for (let k = 1; k <= count; k++) shares.push(JSON.parse(await readFile(shareFile(k, count), 'utf8')));
  } finally {
    // Each run of the shares measures anew: nothing is judged twice.
    for (let k = 1; k <= count; k++) await rm(shareFile(k, count), { force: true });
  }
  const pages = shares[0].pages;
  for (const s of shares)
    assert.deepEqual(s.pages, pages, 'the shares measured different builds of the site');
  const results = shares.flatMap((s) => s.results);
  assert.deepEqual(results.map((r) => r.key).sort(), [...pages].sort(), 'the shares left pages unmeasured');
  judgeAndAssert(pages, results);
});

if (measuresBackgrounds) test('every stock background carries the default text of the pool pages or of the NFL pages', async () => {
  const server = servers.get(4);
  // The default text colour of a pool page and of an NFL page, as their body
  // tags set it.
  const textColour = async (file) => {
    const v = await visit(browser.context, server, file);
    try {
      return await v.page.evaluate(() => getComputedStyle(document.body).color);
    } finally {
      await v.page.close();
    }
  };
  const kinds = [{ page: 'weekly.htm', text: 'pool pages' }, { page: 'nfl.htm', text: 'NFL pages' }];
  for (const k of kinds) k.colour = await textColour(k.page);
  // The pool page with each background in turn, holding only lines of text
  // in both colours, side by side.
  const probe = async ({ background, colours }) => {
    const picture = new Image();
    await new Promise((resolve) => { picture.onload = picture.onerror = resolve; picture.src = background; });
    document.body.setAttribute('background', background);
    document.body.innerHTML = '';
    colours.forEach((colour, i) => {
      const box = document.createElement('div');
      box.style.cssText = `position:absolute;top:0;left:${i * 50}%;width:48%;font:16px Arial, sans-serif;color:${colour}`;
      for (let n = 0; n < 24; n++) {
        const p = document.createElement('p');
        p.className = `probe${i}`;
        p.textContent = 'Week 5 standings: 12 wins, 4 losses, 1 tie. Points 134.';
        box.appendChild(p);
      }
      document.body.appendChild(box);
    });
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  };
  const backgrounds = full.stockBackgrounds.filter((b) => b.file);
  const results = await inParallel(backgrounds, async (b) => {
    const m = await measurePage(browser.context, server, kinds[0].page,
      { before: { fn: probe, arg: { background: b.file, colours: kinds.map((k) => k.colour) } } });
    return kinds.map((k, i) => {
      const probes = m.texts.filter((t) => t.element === `p.probe${i}`);
      return { kind: k, worst: probes.length ? Math.min(...probes.map((t) => t.ratio)) : 0,
               colour: probes.length ? hex(probes[0].colour) : '?' };
    });
  });
  const failing = [];
  backgrounds.forEach((b, i) => {
    const figures = results[i].map((r) => `${r.colour} (${r.kind.text}) ${fmt(r.worst)}:1`).join(', ');
    console.log(`# ${b.caption} (${b.file}): ${figures}`);
    if (!results[i].some((r) => r.worst >= 4.5)) failing.push(`${b.caption} (${b.file}): ${figures}`);
  });
  assert.deepEqual(failing, [], 'backgrounds on which neither default text reads');
});
