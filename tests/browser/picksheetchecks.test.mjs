// The checks behind "Submit Picks" and the Quick Picks buttons of the pick
// page, in every form the writers give them: the four variants in each
// games-to-play mode, with and without the tiebreaker and partial
// submissions (site.pickCheckPages, written by browser_site). A sheet the
// rules accept is posted; each kind of hole is refused with its alert and
// nothing is posted.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { rm } from 'node:fs/promises';
import { availableParallelism } from 'node:os';
import { launchBrowser, serveFolder, visit, writeSite } from './harness.mjs';

const site = await writeSite();
// QB_PICK_FORMS limits the run to the forms whose variant starts with one of
// its comma-separated names ("cpts", "straight"); all forms when unset.
const kinds = (process.env.QB_PICK_FORMS ?? '').split(',').filter(Boolean);
const forms = site.pickCheckPages.filter((c) => kinds.length === 0 || kinds.some((k) => c.variant.startsWith(k)));
let server, browser;

before(async () => {
  server = await serveFolder(site.webFolder);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  await rm(site.root, { recursive: true, force: true });
});

const NAME_ALERT = '\nWHOOPS!!\nThe Quillbrook might need your name!';
const TB_NUMBER = '\nPlease enter a Tiebreaker NUMBER between 0-99.';
const TB_ABOVE = '\n Tiebreaker entered is > 99';
const forgot = (a, b) => `\nWHOOPS!!\nYou forgot to select: \n\n${a} @ ${b}`;
const noPoints = (r) => `\nYou forgot to enter a point value for:\n\n${r.first} @ ${r.second}`;
const duplicate = (a, b) => `\nWHOOPS!!\nDuplicate Confidence Points At: \n\n${a.first} @ ${a.second}\n${b.first} @ ${b.second}`;
const plays = (n, m) => `You Are Required to Play ${n} Games.\n\nYou Have Played ${m} Games`;

function noErrors(v) {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads], []);
}

// The game rows in page order, found as the scripts find them: each "None"
// button of a Gamenn group, the teams before it (and the points list on
// confidence pages).
function rowsOf(v) {
  return v.page.evaluate(() => {
    const el = [...document.PickForm.elements];
    const rows = [];
    el.forEach((e, i) => {
      if (e.type !== 'radio' || e.value !== ' ' || !/^Game\d\d$/.test(e.name)) return;
      const conf = el[i - 1].tagName === 'SELECT';
      const f = document.PickForm[`OU${e.name}`];
      rows.push({
        name: e.name, first: el[i - (conf ? 3 : 2)].value, second: el[i - (conf ? 2 : 1)].value,
        none: e.checked, team: el[i - (conf ? 3 : 2)].checked ? 0 : el[i - (conf ? 2 : 1)].checked ? 1 : null,
        points: conf ? el[i - 1].name : null, pts: conf ? el[i - 1].selectedIndex : null,
        options: conf ? el[i - 1].options.length - 1 : 0,
        ou: f ? [...f].findIndex((b) => b.checked) : null,
      });
    });
    return rows;
  });
}

// Sets the rows: team 0 or 1 or null ("None"), points as an option index, ou
// 0 Over, 1 Under, 2 neutral. The entrant fields and the tiebreaker follow
// the options.
async function fill(v, cfg, plan, { name = true, tiebreaker = '12', novalidate = false } = {}) {
  await v.page.evaluate(({ plan, name, tiebreaker, novalidate, password }) => {
    const f = document.PickForm;
    f.reset();
    const el = [...f.elements];
    const nones = el.map((e, i) => (e.type === 'radio' && e.value === ' ' && /^Game\d\d$/.test(e.name) ? i : -1))
      .filter((i) => i >= 0);
    plan.forEach((p, r) => {
      const i = nones[r];
      const conf = el[i - 1].tagName === 'SELECT';
      if (p.team === null) el[i].checked = true;
      else el[i - (conf ? 3 : 2) + p.team].checked = true;
      if (conf) el[i - 1].selectedIndex = p.pts ?? 0;
      const ou = f[`OU${el[i].name}`];
      if (ou && p.ou !== undefined) ou[p.ou].checked = true;
    });
    if (name) f.Name.selectedIndex = 1;
    if (password && f.Password) f.Password.value = 'pw';
    f.from.value = 'me@example.invalid';
    if (f.Tiebreaker) f.Tiebreaker.value = tiebreaker;
    if (f.novalidate) f.novalidate.checked = novalidate;
  }, { plan, name, tiebreaker, novalidate, password: cfg.password });
}

// Presses "Submit Picks" with the form's submit recorded instead of posted.
// Returns the alerts shown and whether the form was submitted.
async function trySubmit(v) {
  await v.page.evaluate(() => {
    window.posted = 0;
    document.PickForm.submit = () => { window.posted++; };
  });
  const before = v.dialogs.length;
  await v.page.evaluate(() => document.querySelector('input[value="Submit Picks"]').click());
  return { alerts: v.dialogs.slice(before).map((d) => d.message), posted: await v.page.evaluate(() => window.posted) };
}

const refused = (alert) => ({ alerts: [alert], posted: 0 });
const passes = { alerts: [], posted: 1 };

// A sheet the rules accept: every game, or the first `count` games, picked
// with points 1, 2, .. and Over on every over/under row (they are no games
// played).
function goodPlan(rows, count = rows.length) {
  return rows.map((_, r) => (r < count ? { team: r % 2, pts: r + 1, ou: 0 } : { team: null, pts: 0, ou: 0 }));
}

function picksNeeded(cfg, rows) {
  return cfg.mode === 0 ? rows.length : cfg.mode === 2 ? cfg.gamesRequired : 3;
}

async function open(cfg) {
  const v = await visit(browser.context, server, cfg.file);
  noErrors(v);
  // The picks service stands on the loopback server.
  await v.page.evaluate(() => { document.PickForm.action = '/cgi-bin/picks.cgi'; });
  return v;
}

const confidence = (cfg) => cfg.variant.startsWith('cpts');
const withBox = (cfg) => cfg.tiebreaker && ['TotalPoints', 'WinningMargin'].includes(cfg.tiebreakerRule);
const emptyChain = (cfg) => !confidence(cfg) && !withBox(cfg) && cfg.mode === 1;

describe('submit checks and quick picks in every form of the pick page', { concurrency: Math.max(4, availableParallelism()) }, () => {
  for (const cfg of forms) {
    test(cfg.file, async () => {
      const v = await open(cfg);
      const rows = await rowsOf(v);
      assert.equal(rows.length, 8);
      const n = picksNeeded(cfg, rows);
      const good = goodPlan(rows, n);

      // The page carries the box and the Quick Picks where it should.
      assert.equal(await v.page.locator('[name=Tiebreaker]').count(), withBox(cfg) ? 1 : 0);
      assert.equal(await v.page.locator('[name=novalidate]').count(), cfg.partial ? 1 : 0);
      const quick = await v.page.evaluate(() => ['RandomPicks', 'AwayPicks', 'HomePicks', 'MD_random']
        .filter((f) => typeof window[f] === 'function'));
      assert.equal(await v.page.locator('input[value="Random Picks"]').count(), cfg.mode === 1 ? 0 : 1);
      if (cfg.mode === 1) assert.deepEqual(quick, []);

      // A good sheet passes; None clicked by hand on a row to spare keeps it.
      await fill(v, cfg, good);
      if (cfg.mode === 1) await v.page.locator(`input[name=${rows[7].name}][value=" "]`).dispatchEvent('click');
      assert.deepEqual(await trySubmit(v), passes);

      // The entrant check comes first, also with the partial box ticked.
      await fill(v, cfg, good, { name: false, novalidate: cfg.partial });
      assert.deepEqual(await trySubmit(v), refused(NAME_ALERT));

      // Holes in the sheet: the first offending row is named.
      const holes = [];
      if (cfg.mode === 0) {
        const plan = goodPlan(rows);
        plan[1] = { team: null, pts: 0, ou: 0 };
        plan[4] = { team: null, pts: 0, ou: 0 };
        holes.push([plan, forgot(rows[1].first, rows[1].second)]);
        if (!confidence(cfg)) {
          const ou = goodPlan(rows);
          ou[2].ou = 2;
          holes.push([ou, forgot('Over', 'Under')]);
        }
      }
      if (cfg.mode === 2) {
        holes.push([goodPlan(rows, 4), plays(5, 4)]);
        holes.push([goodPlan(rows, 6), plays(5, 6)]);
      }
      if (confidence(cfg)) {
        const plan = goodPlan(rows, n);
        plan[1].pts = 0;
        plan[2].pts = 0;
        holes.push([plan, noPoints(rows[1])]);
        const dup = goodPlan(rows, n);
        dup[2].pts = dup[0].pts;
        holes.push([dup, cfg.duplicatesAllowed ? null : duplicate(rows[0], rows[2])]);
      }
      if (withBox(cfg)) {
        // The whole table of tiebreaker texts on one page of each kind; the
        // function is the same text on every page.
        const all = !cfg.partial && cfg.mode === (confidence(cfg) ? 0 : 2);
        for (const tb of all ? ['abc', '7.', ' 5', '-5', ''] : ['']) holes.push([good, TB_NUMBER, tb]);
        holes.push([good, TB_ABOVE, '100']);
        for (const tb of all ? ['0', '99', '099'] : ['099']) holes.push([good, null, tb]);
      }
      let partialTried = false;
      for (const [plan, alert, tiebreaker = '12'] of holes) {
        await fill(v, cfg, plan, { tiebreaker });
        assert.deepEqual(await trySubmit(v), alert ? refused(alert) : passes, `${alert} ${tiebreaker}`);
        // Ticked partial submission posts the sheet as it stands.
        if (cfg.partial && alert && !partialTried) {
          partialTried = true;
          await fill(v, cfg, plan, { tiebreaker, novalidate: true });
          assert.deepEqual(await trySubmit(v), passes);
        }
      }

      // Nothing picked: refused unless the mode lets a member pick any number.
      await fill(v, cfg, rows.map(() => ({ team: null, pts: 0, ou: 2 })));
      const nothing = await trySubmit(v);
      if (cfg.mode === 1) assert.deepEqual(nothing, passes);
      else assert.deepEqual(nothing.posted, 0);
      if (cfg.partial && cfg.mode !== 1) {
        await fill(v, cfg, rows.map(() => ({ team: null, pts: 0, ou: 2 })), { tiebreaker: '', novalidate: true });
        assert.deepEqual(await trySubmit(v), passes);
      }

      // Quick picks: every button fills a sheet that passes at once.
      if (cfg.mode !== 1) {
        // The confidence "ALL" form fires the lists' change event through jQuery.
        if (await v.page.evaluate(() => typeof window.jQuery === 'undefined'))
          await v.page.addScriptTag({ url: server.url('jquery-2.1.3.min.js') });
        for (const button of await v.page.locator('input[onclick*="Picks(this.form)"]').all()) {
          const label = await button.getAttribute('value');
          await fill(v, cfg, rows.map(() => ({ team: 0, pts: 3, ou: 0 })));
          await button.dispatchEvent('click');
          const after = await rowsOf(v);
          const picked = after.filter((r) => !r.none);
          assert.equal(picked.length, n, label);
          if (/Away|Favorites/.test(label)) assert.ok(picked.every((r) => r.team === 0), label);
          if (/Home|Underdogs/.test(label)) assert.ok(picked.every((r) => r.team === 1), label);
          if (confidence(cfg)) {
            assert.deepEqual(picked.map((r) => r.pts).sort((a, b) => a - b), [...Array(n).keys()].map((k) => k + 1), label);
            assert.ok(after.filter((r) => r.none).every((r) => r.pts === 0), label);
          } else if (cfg.mode === 0) {
            const ou = after.map((r) => r.ou);
            if (/Away|Favorites/.test(label)) assert.ok(ou.every((o) => o === 0), label);
            else if (/Home|Underdogs/.test(label)) assert.ok(ou.every((o) => o === 1), label);
            else assert.ok(ou.every((o) => o === 0 || o === 1), label);
          }
          await v.page.evaluate(() => { document.PickForm.Name.selectedIndex = 1; document.PickForm.from.value = 'me@example.invalid'; if (document.PickForm.Password) document.PickForm.Password.value = 'pw'; if (document.PickForm.Tiebreaker) document.PickForm.Tiebreaker.value = '7'; });
          assert.deepEqual(await trySubmit(v), passes, label);
        }
      }

      // The good sheet really posted: the form's field set.
      await fill(v, cfg, good);
      await v.page.evaluate(() => { delete document.PickForm.submit; });
      const posted = v.page.waitForRequest((r) => r.method() === 'POST');
      await v.page.click('input[value="Submit Picks"]');
      const request = await posted;
      await v.page.waitForLoadState('load');
      noErrors(v);
      // What the loopback recorder received from this page.
      const sent = request.postData();
      assert.ok(server.posts.some((p) => p.path === '/cgi-bin/picks.cgi' && p.body === sent));
      const body = new URLSearchParams(sent);
      assert.equal(body.get('subject'), `Week ${cfg.week}`);
      assert.equal(body.get('sheet'), 'r');
      assert.equal(body.get('required_fields'), '');
      assert.equal(body.get('Name'), site.members[0].stored);
      assert.equal(body.get('from'), 'me@example.invalid');
      assert.equal(body.get('Password'), cfg.password ? 'pw' : null);
      assert.equal(body.get('Tiebreaker'), withBox(cfg) ? '12' : null);
      for (const f of ['Survivor', 'SurvivorII', 'Margin']) assert.equal(body.get(f), 'None');
      assert.equal(body.get('Comments'), '');
      assert.equal(body.get('Total'), '');
      assert.equal(body.get('novalidate'), null);
      const games = [...body.keys()].filter((k) => /^Game\d\d$/.test(k));
      assert.deepEqual(games, rows.map((r) => r.name));
      assert.equal(games[0], 'Game02');   // the week's first game left out
      rows.forEach((r, i) => {
        const value = good[i].team === null ? ' ' : good[i].team === 0 ? r.first : r.second;
        assert.equal(body.get(r.name), value);
        const nn = r.name.slice(4);
        if (confidence(cfg)) assert.notEqual(body.get(`CPts${nn}`), null);
        else assert.equal(body.get(`OUGame${nn}`), 'Over');
      });
      // The games with a spread post it with the team.
      const spreads = games.filter((g) => / [-+]\d+(\.\d)?$/.test(body.get(g)));
      assert.equal(spreads.length > 0, cfg.variant.endsWith('lines'));
      if (confidence(cfg)) {
        const points = rows.map((r) => body.get(r.points));
        assert.ok(points.slice(0, n).every((p) => /^\d+$/.test(p)));
        assert.ok(points.slice(n).every((p) => p === ''));
      }
      assert.ok([...body.keys()].some((k) => /^Pick\d+$/.test(k)));
    });
  }
});

test('every form of the page was written', () => {
  assert.ok(forms.length > 0, `no form of the page is a ${kinds.join(' or ')} form`);
  const written = new Set(site.pickCheckPages.map((c) => `${c.variant} ${c.mode} ${c.tiebreaker} ${c.partial}`));
  for (const variant of ['cpts', 'cptslines', 'straight', 'straightlines'])
    for (const mode of [0, 1, 2])
      for (const tb of [false, true])
        for (const partial of [false, true]) assert.ok(written.has(`${variant} ${mode} ${tb} ${partial}`));
});
