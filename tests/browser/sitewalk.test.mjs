// The whole site as one build writes it (browser_fullsite: home-page designs
// 1, 3 and 4, every pool and NFL page ticked, the gate on in design 1, the
// mobile pages on in design 4), served from 127.0.0.1 and walked in Chromium
// from the home page: every link of every page and of its frames, the
// picture links, and the pages the drop-down menu data ("top_menu.js") and
// the tree data ("oplinks.js") name. Every same-site link must be answered,
// every page must load with no script error, and the members' hostile names
// must show as typed, never as markup.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import vm from 'node:vm';
import { inParallel, launchBrowser, serveFolder, visit, writeFullSite } from './harness.mjs';

// The links that may lead to no file of the served folder. Everything else
// the site links on its own host must be answered with 200.
// - Addresses of other sites (the NFL news and information links) and of the
//   pool host (picks received, the squares grids; the site lists the ones it
//   may name in `hostAddresses`): never followed.
// - The signup page and the bracket pages: linked only when the file exists,
//   so a link to a missing one is a fault like any other.
// - "rules.htm": linked whenever the rules page is included, whether or not
//   the build dialog has created it yet.
const mayBeMissing = [
  { file: 'rules.htm', when: (site) => site.rulesIncluded },
];

// The members' names turned into markup, were they written unescaped: the
// elements they would make, found by tag and text.
const injected = [
  { tag: 'b', text: '"Al" & \'Bo\'' },
  { tag: 'u', text: 'u' },
  { tag: 'script', text: 'x()', prefix: true },
  { tag: 'pool' },   // the pool title "Office <Pool> & "Co""
];

// Pages that list every member by name, checked for each name as stored.
const listsEveryMember = ['weekly.htm', 'season.htm', 'picks.htm', 'high5.htm', 'survivor.htm', 'margin.htm'];

let full, browser;

// QB_SITEWALK_DESIGNS ("3") walks only those designs' sites, so that ctest
// can run the walk as one test a design; all three when unset.
const designs = (process.env.QB_SITEWALK_DESIGNS || '1,3,4').split(',').map(Number);

before(async () => {
  full = await writeFullSite(designs);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  if (full) await rm(full.root, { recursive: true, force: true });
});

// A JavaScript string literal of our own menu data, as the browser reads it.
const literal = (text) => vm.runInNewContext(text);

// The addresses the drop-down menu data and the tree data name. Tree
// documents of kind 1 and 2 are outside addresses written without their
// scheme, as maketree.js opens them.
function menuDataLinks(name, data) {
  const links = [];
  const str = '("(?:[^"\\\\]|\\\\.)*")';
  if (name === 'top_menu.js') {
    for (const m of data.matchAll(new RegExp(`Menu[\\d_]+\\s*=\\s*new Array\\(${str}\\s*,\\s*${str}`, 'g')))
      links.push(literal(m[2]));
  } else {
    for (const m of data.matchAll(new RegExp(`gFld\\(${str}\\s*,\\s*${str}\\)`, 'g'))) links.push(literal(m[2]));
    for (const m of data.matchAll(new RegExp(`gLnk\\((\\d+)\\s*,\\s*${str}\\s*,\\s*${str}\\)`, 'g'))) {
      const address = literal(m[3]);
      links.push(m[1] === '0' || /^[a-z][a-z0-9+.-]*:/i.test(address) ? address : `http://${address}`);
    }
  }
  return links.filter((l) => l !== '');
}

// The address a "javascript:" link opens, if any.
function openedAddress(href) {
  const m = /window\.open\(\s*(['"])(.*?)\1/.exec(decodeURIComponent(href));
  return m ? m[2] : null;
}

// Every link of a page and its frames, resolved against the frame holding
// it, with the pages named by the menu and tree data its frames load; the
// names or titles that became markup; and the text it shows.
async function readPage(v, server) {
  const links = [];
  const markup = [];
  const shown = [];
  for (const frame of v.page.frames()) {
    const found = await frame.evaluate((injected) => ({
      links: [...document.querySelectorAll('a[href], area[href]')].map((a) => [a.getAttribute('href'), a.href])
        .concat([...document.querySelectorAll('frame[src], iframe[src]')].map((f) => [f.getAttribute('src'), f.src])),
      scripts: [...document.querySelectorAll('script[src]')].map((s) => s.src),
      markup: injected.filter((i) => [...document.getElementsByTagName(i.tag)].some((e) =>
        i.text === undefined || (i.prefix ? e.textContent.startsWith(i.text) : e.textContent === i.text))).map((i) => i.tag),
      text: [document.body?.innerText ?? '', ...[...document.querySelectorAll('option')].map((o) => o.textContent)].join('\n'),
    }), injected);
    links.push(...found.links.map(([raw, href]) => ({ raw, href })));
    markup.push(...found.markup.map((tag) => `a name or the title became a <${tag}> element in ${frame.url()}`));
    shown.push(found.text);
    for (const src of found.scripts) {
      const url = new URL(src);
      const name = url.pathname.split('/').pop();
      if (url.origin !== server.origin || !['top_menu.js', 'oplinks.js'].includes(name)) continue;
      const data = await (await fetch(src)).text();
      for (const l of menuDataLinks(name, data)) links.push({ raw: l, href: new URL(l, src).href, from: name });
    }
  }
  return { links, markup, shown: shown.join('\n') };
}

// Walks the site from its start pages. Returns the problems found, the
// pages visited and the outside addresses seen.
async function walk(site) {
  const server = await serveFolder(site.webFolder);
  const problems = [];
  const visited = new Set();
  const answered = new Map();
  const outside = new Set();
  // The gate does not link the home page (the password names it), and small
  // screens reach the mobile pages through a redirect script.
  let queue = [site.homePage, 'index.htm', ...(site.mobile ? ['mobindex.htm'] : [])];
  try {
    // Breadth first: the pages found so far are opened side by side, then
    // their links make the next round.
    while (queue.length) {
      const round = [...new Set(queue)].filter((file) => !visited.has(file));
      queue = [];
      round.forEach((file) => visited.add(file));
      const read = await inParallel(round, async (file) => {
        const v = await visit(browser.context, server, file);
        const page = await readPage(v, server);
        await v.page.close();
        return { file, v, page };
      });
      for (const { file, v, page } of read) {
        const allowedLoad = (u) => mayBeMissing.some((m) => m.when(site) && u.endsWith(`/${m.file}`));
        problems.push(...v.pageErrors.map((e) => `${file}: script error: ${e}`),
          ...v.dialogs.map((d) => `${file}: ${d.type} dialog: ${d.message}`),
          ...v.failedLoads.filter((u) => !allowedLoad(u)).map((u) => `${file}: not loaded: ${u}`));
        problems.push(...page.markup.map((m) => `${file}: ${m}`));
        if (listsEveryMember.includes(file)) {
          for (const m of full.members)
            if (!page.shown.includes(m.stored)) problems.push(`${file}: ${JSON.stringify(m.stored)} not shown as typed`);
        }
        for (const link of page.links) {
          let href = link.href;
          if (href.startsWith('javascript:')) href = openedAddress(href) && new URL(openedAddress(href), server.url(file)).href;
          if (!href) continue;
          const url = new URL(href);
          if (!['http:', 'https:'].includes(url.protocol)) continue;   // mailto: and the like
          if (url.origin !== server.origin) {
            outside.add(url.href);
            continue;
          }
          const target = decodeURIComponent(url.pathname.slice(1));
          if (!answered.has(target)) answered.set(target, (await fetch(`${server.origin}/${url.pathname.slice(1)}`)).status);
          const status = answered.get(target);
          if (status === 200) {
            if (/\.html?$/i.test(target)) queue.push(target);
          } else if (!mayBeMissing.some((m) => m.file === target && m.when(site))) {
            problems.push(`${file}: link ${link.raw}${link.from ? ` (in ${link.from})` : ''} answered ${status}`);
          }
        }
      }
    }
  } finally {
    await server.close();
  }
  return { problems, visited, outside };
}

const walks = new Map();
async function walked(design) {
  if (!walks.has(design)) walks.set(design, await walk(full.sites.find((s) => s.design === design)));
  return walks.get(design);
}

// Pages of this pool that every design links (the tree has no entry for the
// weekly winners and links the player selections by their first page only).
const alwaysReached = ['weekly.htm', 'season.htm', 'picks.htm', 'consensus.htm', 'history.htm',
  'poolroom.htm', 'nfl.htm', 'nflrank.htm', 'mnf.htm', 'survivor.htm', 'margin.htm'];

for (const design of designs) {
  test(`design ${design}: every site link is answered, every page loads cleanly and shows the names as typed`, async () => {
    const { problems, visited } = await walked(design);
    assert.deepEqual(problems, []);
    const unreached = alwaysReached.filter((p) => !visited.has(p));
    assert.deepEqual(unreached, [], `pages not reached from the home page (reached: ${[...visited].join(' ')})`);
  });
}

test('links to the pool host name its picks-received page and the squares grids the pool plays', async () => {
  for (const design of designs) {
    const site = full.sites.find((s) => s.design === design);
    const { outside } = await walked(design);
    // The tree writes host addresses without their scheme: compared by host
    // and path.
    const place = (u) => { const url = new URL(u); return url.host + url.pathname; };
    const hostPlaces = site.hostAddresses.map(place);
    const hosts = new Set(site.hostAddresses.map((a) => new URL(a).host));
    const seen = [...outside].map(place);
    // The picks-received page is linked by every design but the tree, which
    // has no entry for it; the squares grids where the site plays them.
    if (design !== 3)
      assert.ok(seen.includes(hostPlaces[0]), `design ${design}: no link to the picks received (${seen.join(' ')})`);
    if (site.squares)
      assert.deepEqual(hostPlaces.slice(1).filter((p) => !seen.includes(p)), [], `design ${design}: squares grids not linked`);
    for (const u of outside) {
      if (hosts.has(new URL(u).host))
        assert.ok(hostPlaces.includes(place(u)), `design ${design}: ${u} is no address of the pool host`);
    }
  }
});

