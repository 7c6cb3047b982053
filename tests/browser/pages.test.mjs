// Every page members see, opened in Chromium as the pool's web host would
// serve it, with a pool whose members have hostile names (see browser_site).
// One row per page; each test runs one check over every row.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import path from 'node:path';
import { inParallel, launchBrowser, pageLoadsAtOnce, servedFileExists, serveFolder, visit, writeSite } from './harness.mjs';
import { pickPairs } from './pickpairs.mjs';

// file:     the page in the web folder.
// names:    the elements that hold the members' names; `members` lists which
//           members the fixture pool puts on the page (all when left out).
// columns:  the fixed-width lines whose number columns must line up in the
//           rendered text: 'members' for the members' lines (the columns
//           after the name field), or a pattern for the lines to compare.
// links:    links the page must hold (each must also lead somewhere).
// jump:     a list and button that jump to a section of the page.
// mobile:   small screens are sent to the mobile home page.
// outside:  addresses on other sites the page may link (not followed here).
// noTitle: the page heads with the side pool's own name, not the pool title.
// titleIn:  where the pool title shows when not in an H1 (a line of its own
//           in the elements the selector names).
// The home pages' link to the picks received on the pool host.
const picksIn = 'http://www.quillbrook.invalid/users2017/NFLVask//picksin.php';
const pages = [
  { file: 'weekly.htm', names: 'pre', columns: 'members' },
  { file: 'weeklywinners.htm', names: 'pre', members: [0, 1, 4], columns: 'members' },
  { file: 'season.htm', names: 'pre', columns: 'members' },
  { file: 'combined.htm', names: 'pre', columns: 'members' },
  { file: 'history.htm', names: 'td' },
  { file: 'poolroom.htm', names: 'pre' },
  { file: 'experts.htm', names: 'pre', members: [0] },
  { file: 'panalyst.htm', names: 'a', links: ['panalyst1.htm'] },
  { file: 'monday.htm', names: 'pre', columns: 'members' },
  { file: 'statpack.htm', names: 'a', links: ['statpack1.htm', 'statpack2.htm', 'statpack3.htm', 'statpack4.htm', 'statpack5.htm'] },
  { file: 'statpack1.htm', names: 'pre', members: [0], columns: /^\s?\d+\)\s/ },
  { file: 'poolstat.htm', columns: /^\s?\d+\)\s/ },
  { file: 'testdesign.htm' },
  { file: 'zedudava.htm', names: 'pre', columns: 'members' },
  { file: 'nfl.htm', columns: /^\s+\S.*\s\d+\s+\d+\s/ },
  { file: 'nflteams.htm', columns: /^Week\s+\d+ .*\d+-\s*\d+\s/, links: ['#TopOfPage'],
    jump: { list: 'select[name=Pelko]', button: 'input[value="View Team"]' } },
  { file: 'thisweek.htm', columns: /^\s*[A-Za-z][A-Za-z ]*\s{2,}\d+\s+\d+\s+\d+\s/, links: ['#TopOfPage'],
    jump: { list: 'select[name=Pelko]', button: 'input[value="View Matchup"]' } },
  { file: 'league.htm' },
  { file: 'nflconf.htm' },
  { file: 'mnf.htm', noTitle: true },
  { file: 'rules.htm' },
  { file: 'favund.htm' },
  { file: 'power.htm' },
  { file: 'points.htm' },
  { file: 'super.htm' },
  { file: 'nflrank.htm', links: ['#TopOfPage'],
    jump: { list: 'select[name=Pelko]', button: 'input[value="View Ranking"]' } },
  { file: 'picks.htm', names: 'td' },
  { file: 'picks2.htm', names: 'td' },
  { file: 'consensus.htm' },
  { file: 'margin.htm', noTitle: true, names: 'td' },
  { file: 'survivor.htm', noTitle: true, names: 'td' },
  { file: 'survivorII.htm', noTitle: true, names: 'td' },
  { file: 'high5.htm', names: 'td' },
  { file: 'lowposition.htm', names: 'td' },
  { file: 'bracket5.htm', noTitle: true, names: '.bracket-player' },
  { file: 'sconpool.htm', names: 'td', links: ['wconpool.htm'] },
  { file: 'wconpool.htm', names: 'td', links: ['sconpool.htm'] },
  // Member names are cut to 17 characters in its columns: no names check.
  { file: 'vaskconference.htm' },
  { file: 'digit.htm' },
  { file: 'sportsbox.htm' },
  { file: 'nflpopup.htm', noTitle: true },
  { file: 'handicap.htm', noTitle: true },
  { file: 'spopup.htm', noTitle: true },
  { file: 'spopup2.htm', noTitle: true },
  { file: 'mpopup.htm', noTitle: true, names: 'td' },
  { file: 'cookie-spopup.htm', noTitle: true, names: 'td' },
  { file: 'piksheet.htm', noTitle: true, names: 'option' },
  { file: 'survmargonly.htm', noTitle: true, names: 'option' },
  { file: 'straight-piksheet.htm', noTitle: true },
  { file: 'scripts-piksheet.htm', noTitle: true, names: 'option' },
  { file: 'mobpiksheet.htm', noTitle: true, names: 'option' },
  { file: 'mobsurvmargonly.htm', noTitle: true, names: 'option' },
  { file: 'smartpiksheet.htm', noTitle: true, names: 'option' },
  { file: 'cookie-smartpiksheet.htm', noTitle: true },
  { file: 'framed-pool.htm', names: 'pre', columns: 'members', mobile: true },
  { file: 'framed-nfl.htm', names: 'pre', columns: 'members' },
  ...pickPairs.flatMap((p) => ['piksheet', 'survmargonly'].map((page) => ({
    file: `${p.name}-${page}.htm`, noTitle: true, ...(p.names === 'list' ? { names: 'option' } : {}),
  }))),
  // The heading holds the pool name and "Player Signup 2017": signup.test.mjs checks it.
  { file: 'signup2017.htm', noTitle: true },
  { file: 'signup-required.htm', noTitle: true },
  { file: 'signup-nothing.htm', noTitle: true },
  // The password gate: the title in shadowed divisions, the applet credit
  // outside (gate.test.mjs tries the password button).
  { file: 'index.htm', noTitle: true, outside: ['http://www.anfyteam.com/'] },
  // The home page designs 1, 2 and 3, each under its own name; the framed
  // one is the frameset of the main page and the tree page.
  { file: 'home-topmenu.htm', titleIn: '.heading, .headinghl', mobile: true,
    links: ['piksheet.htm', 'smartpiksheet.htm', 'picks.htm', 'weekly.htm', 'season.htm'] },
  { file: 'home-tables.htm', titleIn: 'font[face=Georgia] > b',
    links: ['signup2017.htm', 'bracket5.htm', 'survivorII.htm', 'super.htm', 'poolroom.htm'],
    outside: ['http://league.quillbrook.invalid', 'http://odds.quillbrook.invalid/nfl/odds/',
      'http://news1.quillbrook.invalid/nfl/injuries'] },
  { file: 'home-framed.htm', noTitle: true },
  { file: 'wp-main.htm', titleIn: '.heading, .headinghl' },
  { file: 'wp-toc.htm', titleIn: 'title', mobile: true,
    outside: ['http://league.quillbrook.invalid', 'http://league.quillbrook.invalid/scores',
      'http://league.quillbrook.invalid/stats', 'http://news1.quillbrook.invalid', 'http://news2.quillbrook.invalid',
      'http://news3.quillbrook.invalid', 'http://news4.quillbrook.invalid'] },
  // The mobile pages show the title in a table cell.
  { file: 'mobindex.htm', noTitle: true, links: ['mobNFL.htm', 'mobPool.htm', 'weekly.htm', 'bracket5.htm'] },
  { file: 'mobNFL.htm', noTitle: true, links: ['nflrank.htm', 'mnf.htm'],
    outside: ['http://league.quillbrook.invalid/injuries', 'http://odds.quillbrook.invalid/nfl/odds/las-vegas/'] },
  { file: 'mobPool.htm', noTitle: true, links: ['margin.htm', 'survivorII.htm', 'sportsbox.htm', 'bracket5.htm'] },
  // The home pages of the designs with link lists (the gate names them).
  { file: 'home-design4.htm', titleIn: 'font', outside: [picksIn] },
  { file: 'home-design5.htm', titleIn: 'font', outside: [picksIn] },
  { file: 'home-design6.htm', outside: [picksIn] },
  { file: 'home-design7.htm', titleIn: 'h3', mobile: true, outside: [picksIn] },
  { file: 'home-design8.htm', titleIn: 'h3', mobile: true, outside: [picksIn] },
];

let site, server, browser;
const visits = new Map();

before(async () => {
  site = await writeSite();
  server = await serveFolder(site.webFolder);
  browser = await launchBrowser();
  const shots = process.env.QB_BROWSER_SCREENSHOTS;
  // The pages load side by side; what the later checks read is taken at load.
  await inParallel(pages, async (row) => {
    const v = await visit(browser.context, server, row.file,
      { screenshot: shots && path.join(shots, row.file.replace(/\.htm$/, '.png')) });
    v.shown = await v.page.evaluate(shownText, { namesSelector: row.names ?? null, titleSelector: row.titleIn ?? 'h1' });
    visits.set(row.file, v);
  }, pageLoadsAtOnce);
});

// What the page shows, as rendered text: the H1 lines, the elements that hold
// names, the preformatted blocks' lines, and the links; and the encoding the
// page declares and the one the browser read it in.
function shownText({ namesSelector, titleSelector }) {
  const texts = (selector) => [...document.querySelectorAll(selector)].map((e) => e.innerText);
  const contentType = document.querySelector('meta[http-equiv="Content-Type" i]')?.content ?? '';
  return {
    declared: document.querySelector('meta[charset]')?.getAttribute('charset') ?? /charset=([^;\s]+)/i.exec(contentType)?.[1],
    read: document.characterSet,
    titles: texts(titleSelector).flatMap((t) => t.split('\n')),
    names: namesSelector ? texts(namesSelector) : [],
    preLines: texts('pre').join('\n').split('\n'),
    links: [...document.querySelectorAll('a[href], area[href]')].map((a) => ({ raw: a.getAttribute('href'), href: a.href })),
    anchors: [...document.querySelectorAll('[id], [name]')].flatMap((e) => [e.id, e.getAttribute('name')]).filter(Boolean),
    address: location.href,
  };
}

after(async () => {
  await browser?.close();
  await server?.close();
  if (site) await rm(site.root, { recursive: true, force: true });
});

// Runs check(row, visit) over every row it applies to and reports every
// problem it returns, by page.
async function eachPage(applies, check) {
  const problems = [];
  for (const row of pages.filter(applies)) {
    for (const p of await check(row, visits.get(row.file))) problems.push(`${row.file}: ${p}`);
  }
  assert.deepEqual(problems, []);
}

test('every page written has a row and every row a page', () => {
  assert.deepEqual([...site.pages].sort(), pages.map((r) => r.file).sort());
});

test('pages load with no script error, console error, dialog, pop-up or outside request', async () => {
  await eachPage(() => true, (row, v) => [
    ...v.pageErrors.map((e) => `script error: ${e}`),
    ...v.consoleErrors.map((e) => `console error: ${e}`),
    ...v.dialogs.map((d) => `${d.type} dialog: ${d.message}`),
    ...v.popups.map((p) => `pop-up: ${p.url()}`),
    ...v.outside.map((u) => `outside request: ${u}`),
    ...v.failedLoads.map((u) => `not loaded: ${u}`),
  ]);
  // Only the pages a later check works with stay open.
  await inParallel(pages.filter((r) => !r.jump && !r.mobile), (r) => visits.get(r.file).page.close());
});

// The server sends no character set, as many hosts do: the page must name
// its own, or accents depend on the reader's browser.
test('pages declare the single-byte encoding they are written in', async () => {
  await eachPage(() => true, (row, v) => [
    ...(v.shown.declared?.toLowerCase() === 'windows-1252' ? [] : [`declares ${v.shown.declared ?? 'no encoding'}`]),
    ...(v.shown.read.toLowerCase() === 'windows-1252' ? [] : [`read as ${v.shown.read}`]),
  ]);
});

test('the pool title and the members names show literally where the page puts them', async () => {
  await eachPage(() => true, async (row, v) => {
    const problems = [];
    const titles = v.shown.titles;
    if (!row.noTitle && !titles.some((t) => t.trim() === site.poolTitle)) problems.push(`title not in ${row.titleIn ?? 'h1'}: ${JSON.stringify(titles)}`);
    if (row.names) {
      const texts = v.shown.names;
      for (const m of (row.members ?? site.members.map((_, i) => i)).map((i) => site.members[i])) {
        if (!texts.some((t) => t.includes(m.stored))) problems.push(`${JSON.stringify(m.stored)} not shown in ${row.names}`);
      }
    }
    return problems;
  });
});

// The columns where the numbers of a line end, and where any of its words
// end, from column `from` on. A word is a run of letters, digits and points
// or a run of other marks, so that a mark beside a number ("4*", "21-14")
// stands apart from it.
function columnEnds(line, from) {
  const numbers = [];
  const words = new Set();
  for (const m of line.slice(from).matchAll(/[A-Za-z0-9.]+|[^\sA-Za-z0-9.]+/g)) {
    const end = from + m.index + m[0].length;
    words.add(end);
    if (/^\d+(\.\d+)?$/.test(m[0])) numbers.push(end);
  }
  return { numbers, words };
}

// Numbers in fixed-width columns are right-aligned: where a number ends in one
// line, a word ends in every other line (a placeholder such as "**" or "--"
// counts).
test('fixed-width columns line up in the rendered text', async () => {
  await eachPage((row) => row.columns, async (row, v) => {
    const lines = v.shown.preLines;
    const rows = [];
    if (row.columns === 'members') {
      for (const m of site.members) {
        const line = lines.find((l) => l.includes(m.stored));
        if (line) rows.push({ line, start: line.indexOf(m.stored), from: line.indexOf(m.stored) + site.nameWidth });
      }
    } else {
      for (const line of lines.filter((l) => row.columns.test(l))) rows.push({ line, start: 0, from: 0 });
    }
    if (rows.length < 2) return [`fewer than two lines to compare (${rows.length})`];
    const problems = [];
    if (new Set(rows.map((r) => r.start)).size !== 1) problems.push('names start in different columns');
    const ends = rows.map((r) => columnEnds(r.line, r.from));
    if (ends.every((e) => e.numbers.length === 0)) problems.push('no number columns found');
    rows.forEach((r, i) => {
      const other = rows.findIndex((_, j) => ends[i].numbers.some((e) => !ends[j].words.has(e)));
      if (other >= 0) problems.push(`${JSON.stringify(r.line)} does not line up with ${JSON.stringify(rows[other].line)}`);
    });
    return problems;
  });
});

test('links lead to pages and anchors that exist', async () => {
  await eachPage(() => true, async (row, v) => {
    const problems = [];
    const found = v.shown.links;
    for (const want of row.links ?? []) {
      if (!found.some((l) => l.raw === want)) problems.push(`no link to ${want}`);
    }
    for (const l of found) {
      const url = new URL(l.href);
      if (!['http:', 'https:', 'file:'].includes(url.protocol)) continue;   // mailto:, javascript: and the like
      if ((row.outside ?? []).includes(l.raw)) continue;
      const here = new URL(v.shown.address);
      if (url.origin === here.origin && url.pathname === here.pathname) {
        const target = decodeURIComponent(url.hash.slice(1));
        if (target && !v.shown.anchors.includes(target))
          problems.push(`link ${l.raw} names no anchor of the page`);
      } else if (!(await servedFileExists(site.webFolder, server, l.href))) {
        problems.push(`link ${l.raw} leads to no file of the web folder`);
      }
    }
    return problems;
  });
});

// Every choice names a section of the page; the first and the last are tried
// with the button as a reader would.
test('the jump lists take the reader to the section chosen', async () => {
  await eachPage((row) => row.jump, async (row, v) => {
    const problems = [];
    const values = await v.page.locator(`${row.jump.list} option`).evaluateAll((os) => os.map((o) => o.value));
    if (values.length === 0) return ['the list is empty'];
    const sections = await v.page.evaluate((vs) => vs.filter((x) => document.getElementsByName(x.slice(1)).length === 0), values);
    problems.push(...sections.map((x) => `${x} names no section of the page`));
    await v.page.bringToFront();
    for (const value of new Set([values[0], values.at(-1)])) {
      await v.page.selectOption(row.jump.list, value);
      await v.page.click(row.jump.button);
      await v.page.waitForFunction((h) => location.hash === h, value, { polling: 50 }).catch(() => {});
      const hash = await v.page.evaluate(() => location.hash);
      if (hash !== value) problems.push(`choosing ${value} went to ${JSON.stringify(hash)}`);
    }
    return [...problems, ...v.pageErrors.map((e) => `script error: ${e}`)];
  });
});

test('small screens are sent to the mobile home page', async () => {
  await eachPage((row) => row.mobile, async (row) => {
    const small = await visit(browser.context, server, row.file, { viewport: { width: 800, height: 600 } });
    await small.page.waitForURL(/\/mobindex\.htm$/).catch(() => {});
    const problems = small.page.url().endsWith('/mobindex.htm') ? [] : [`an 800 pixel screen stayed on ${small.page.url()}`];
    const wide = await visits.get(row.file).page.evaluate(() => location.pathname);
    if (!wide.endsWith(`/${row.file}`)) problems.push(`a wide screen was sent to ${wide}`);
    await small.page.close();
    return problems;
  });
});
