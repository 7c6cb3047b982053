// The pick page and the side-pool-only page: the controls of each game row
// in form order (the page scripts find them by position), and the check of
// the entrant fields on the side page before it posts.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { settle, visit, sharedSite } from './harness.mjs';
import { pickPairs } from './pickpairs.mjs';

let site, server, browser;

sharedSite((shared) => ({ site, server, browser } = shared));

// The form's game controls in order, grouped by row: a row starts at the
// first control named Gamenn.
async function gameRows(v) {
  const controls = await v.page.evaluate(() => [...document.forms.PickForm.elements]
    .filter((e) => /^(Game|CPts|OUGame)\d\d$/.test(e.name))
    .map((e) => ({ name: e.name, type: e.type, value: e.value, checked: e.checked })));
  const rows = [];
  for (const c of controls) {
    if (c.name.startsWith('Game') && !rows.at(-1)?.some((x) => x.name === c.name)) rows.push([]);
    rows.at(-1).push(c);
  }
  return rows;
}

function noErrors(v) {
  assert.deepEqual([...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads], []);
}

test('each game row of the confidence page holds both teams, the points list and None', async () => {
  const v = await visit(browser.context, server, 'piksheet.htm');
  noErrors(v);
  const rows = await gameRows(v);
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const nn = row[0].name.slice(4);
    assert.deepEqual(row.map((c) => `${c.type} ${c.name}`),
      [`radio Game${nn}`, `radio Game${nn}`, `select-one CPts${nn}`, `radio Game${nn}`]);
    assert.equal(row[3].value, ' ');
    assert.equal(row[3].checked, true);
    assert.notEqual(row[0].value.trim(), '');
  }
  const numbers = rows.map((r) => Number(r[0].name.slice(4)));
  assert.deepEqual(numbers, numbers.map((_, i) => numbers[0] + i));
});

test('a straight page follows each row with Over, Under and a neutral button', async () => {
  const v = await visit(browser.context, server, 'straight-piksheet.htm');
  noErrors(v);
  const rows = await gameRows(v);
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const nn = row[0].name.slice(4);
    assert.deepEqual(row.map((c) => `${c.name}=${c.value}`).slice(2),
      [`Game${nn}= `, `OUGame${nn}=Over`, `OUGame${nn}=Under`, `OUGame${nn}= `]);
  }
});

test('the side page has no pick button, no partial box, and posts once the entrant fields pass', async () => {
  const v = await visit(browser.context, server, 'survmargonly.htm');
  noErrors(v);
  assert.equal(await v.page.locator('input[type=radio][name^=Game]').count(), 0);
  assert.equal(await v.page.locator('[name=novalidate]').count(), 0);
  // The picks service stands on the loopback server.
  await v.page.evaluate(() => { document.PickForm.action = '/cgi-bin/picks.cgi'; });
  const submit = async () => {
    const before = v.dialogs.length;
    await v.page.click('input[value="Submit Picks"]');
    await settle(v.page);
    return v.dialogs.slice(before).map((d) => d.message);
  };
  assert.deepEqual(await submit(), ['\nWHOOPS!!\nThe Quillbrook might need your name!']);
  await v.page.selectOption('select[name=Name]', { index: 1 });
  assert.deepEqual(await submit(), ['\nPlease supply a Password.']);
  await v.page.fill('input[name=Password]', ' ');
  assert.deepEqual(await submit(), ['\nPlease supply a Password.']);
  await v.page.fill('input[name=Password]', 'secret');
  assert.deepEqual(await submit(), ['\nPlease enter an email address.']);
  await v.page.fill('input[name=from]', 'nobody.example');
  assert.deepEqual(await submit(), ['\nPlease enter a valid email address containing the @ symbol.']);
  assert.equal(server.posts.length, 0);
  await v.page.fill('input[name=from]', 'me@example.invalid');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST').catch(() => null);
  assert.deepEqual(await submit(), []);
  await posted;
  const body = new URLSearchParams(server.posts.at(-1)?.body ?? '');
  assert.equal(body.get('sheet'), 'sm');
  assert.equal(body.get('from'), 'me@example.invalid');
  assert.equal(body.get('Name'), site.members[0].stored);
});

test('the cookie page remembers the name and address of a passing check', async () => {
  const v = await visit(browser.context, server, 'straight-survmargonly.htm');
  noErrors(v);
  await v.page.evaluate(() => { document.PickForm.action = '/cgi-bin/picks.cgi'; });
  await v.page.fill('input[name=Name]', '<b>x</b>');
  await v.page.fill('input[name=Password]', 'pw');
  await v.page.fill('input[name=from]', 'x@example.invalid');
  const posted = v.page.waitForRequest((r) => r.method() === 'POST').catch(() => null);
  await v.page.click('input[value="Submit Picks"]');
  await posted;
  const again = await visit(browser.context, server, 'straight-piksheet.htm');
  noErrors(again);
  assert.equal(await again.page.inputValue('input[name=Name]'), '<b>x</b>');
  assert.equal(await again.page.inputValue('input[name=from]'), 'x@example.invalid');
  assert.equal(await again.page.locator('form b').filter({ hasText: /^x$/ }).count(), 0);
});

// ---- Every writer in its forms (pickpairs.mjs) ------------------------------

const confidence = (p) => p.variant.startsWith('cpts');
const lines = (p) => p.variant.endsWith('lines');

// What a page holds, read in the browser: the game controls with the table
// row each sits in, the stat buttons with theirs, the side-pool lists, the
// name and password fields, the tiebreaker box and the headings.
function readForm() {
  const form = document.forms.PickForm;
  const rowsSeen = [];
  const rowOf = (e) => {
    const tr = e.closest('tr');
    let i = rowsSeen.indexOf(tr);
    if (i < 0) i = rowsSeen.push(tr) - 1;
    return i;
  };
  const controls = [...form.elements]
    .filter((e) => /^(Game|CPts|OUGame)\d\d$/.test(e.name))
    .map((e) => ({ name: e.name, type: e.type, value: e.value, checked: e.checked, row: rowOf(e) }));
  const stats = [...form.querySelectorAll('input[type=button][value=Stats]')]
    .map((e) => ({ row: rowOf(e), onclick: e.getAttribute('onclick') }));
  const lists = [...form.querySelectorAll('select')].filter((e) => /^(Survivor|SurvivorII|Margin)$/.test(e.name))
    .map((e) => ({ name: e.name, options: [...e.options].map((o) => ({ value: o.value, text: o.text, selected: o.selected })) }));
  const name = form.elements.Name;
  const tiebreak = form.elements.Tiebreaker;
  return {
    controls, stats, lists,
    name: name ? { type: name.type, options: name.options ? [...name.options].map((o) => o.text) : null } : null,
    password: form.elements.Password?.type ?? null,
    tiebreak: tiebreak ? { type: tiebreak.type, maxLength: tiebreak.maxLength } : null,
    novalidate: !!form.elements.novalidate,
    headings: [...document.querySelectorAll('h1')].map((h) => h.innerText),
    text: document.body.innerText,
  };
}

// The controls grouped by game row: a row starts at a new Gamenn name.
function byGame(controls) {
  const rows = [];
  for (const c of controls) {
    if (c.name.startsWith('Game') && !rows.at(-1)?.some((x) => x.name === c.name)) rows.push([]);
    rows.at(-1).push(c);
  }
  return rows;
}

// Problems of the parts both pages share: names, password, side-pool lists.
function entrantAndSidePoolProblems(p, f, rowCount) {
  const problems = [];
  if (p.names === 'list') {
    // The roster in its order, the members with hostile names first.
    const want = ['<------ SELECT NAME -------->', ...site.members.map((m) => m.stored)];
    if (f.name?.type !== 'select-one' || JSON.stringify(f.name.options.slice(0, want.length)) !== JSON.stringify(want))
      problems.push(`name list ${JSON.stringify(f.name)}`);
    if (f.password !== 'password') problems.push('no password box beside the name list');
  } else {
    if (f.name?.type !== 'text') problems.push(`name box ${JSON.stringify(f.name)}`);
    if (f.password !== null) problems.push('a password box the settings did not ask for');
  }
  const names = f.lists.map((l) => l.name);
  const wantLists = p.sides ? ['Survivor', 'SurvivorII', 'Margin'] : [];
  if (JSON.stringify(names) !== JSON.stringify(wantLists)) problems.push(`side-pool lists ${names}`);
  for (const l of f.lists) {
    const [none, empty, ...teams] = l.options;
    if (none?.value !== 'None' || !none.selected || !/^I am not in the .* Pool$/.test(none.text))
      problems.push(`${l.name}: first option ${JSON.stringify(none)}`);
    if (empty?.text !== '') problems.push(`${l.name}: no empty second option`);
    if (teams.some((t) => t.text === 'Over' || t.text === 'Under' || t.value !== t.text))
      problems.push(`${l.name}: team options ${JSON.stringify(teams)}`);
    if (teams.length !== 2 * rowCount) problems.push(`${l.name}: ${teams.length} teams for ${rowCount} games`);
  }
  return problems;
}

test('every writer: each game row holds its controls in form order, in one table row', async () => {
  const problems = [];
  for (const p of pickPairs) {
    const v = await visit(browser.context, server, `${p.name}-piksheet.htm`);
    const bad = (m) => problems.push(`${p.name}: ${m}`);
    for (const e of [...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads]) bad(e);
    const f = await v.page.evaluate(readForm);
    const rows = byGame(f.controls);
    if (rows.length === 0) bad('no game rows');
    rows.forEach((row, i) => {
      const nn = row[0].name.slice(4);
      const want = [`radio Game${nn}`, `radio Game${nn}`, ...(confidence(p) ? [`select-one CPts${nn}`] : []),
        `radio Game${nn}`, ...(p.ou ? [`radio OUGame${nn}`, `radio OUGame${nn}`, `radio OUGame${nn}`] : [])];
      const got = row.map((c) => `${c.type} ${c.name}`);
      if (JSON.stringify(got) !== JSON.stringify(want)) bad(`row ${nn}: ${got.join(', ')}`);
      const game = row.filter((c) => c.name.startsWith('Game') || c.name.startsWith('CPts'));
      const [first, second] = game;
      const none = game.at(-1);
      if (!first?.value.trim() || !second?.value.trim() || first.value === second.value) bad(`row ${nn}: team values`);
      // Spread text on both teams or (equal spreads) on neither, and only
      // on the pages with lines.
      const spread = [first, second].map((c) => /\s[+-][\d.]+$/.test(c?.value ?? ''));
      if (spread[0] !== spread[1] || (spread[0] && !lines(p))) bad(`row ${nn}: spread texts ${first?.value} / ${second?.value}`);
      if (none?.value !== ' ' || !none.checked) bad(`row ${nn}: None not a checked blank`);
      if (new Set(game.map((c) => c.row)).size !== 1) bad(`row ${nn}: its game controls span table rows`);
      const ou = row.filter((c) => c.name.startsWith('OUGame'));
      if (ou.length) {
        if (JSON.stringify(ou.map((c) => c.value)) !== JSON.stringify(['Over', 'Under', ' ']) || !ou[2].checked)
          bad(`row ${nn}: over/under ${JSON.stringify(ou)}`);
        if (new Set(ou.map((c) => c.row)).size !== 1 || ou[0].row === first.row) bad(`row ${nn}: over/under not a row of its own`);
      }
      if (Number(nn) !== Number(rows[0][0].name.slice(4)) + i) bad(`row ${nn}: numbered out of turn`);
    });
    const statRows = f.stats.map((s) => s.row);
    const gameRows = rows.map((r) => r[0].row);
    if (JSON.stringify(statRows) !== JSON.stringify(p.stats ? gameRows : []))
      bad(`stat buttons in rows ${statRows}, game rows ${gameRows}`);
    if (f.stats.some((s) => !/^StatWindow\('g\d+'\)$/.test(s.onclick))) bad('a stat button opens no game');
    if (p.tiebreak ? f.tiebreak?.type !== 'text' || f.tiebreak.maxLength !== 2 : f.tiebreak !== null)
      bad(`tiebreaker ${JSON.stringify(f.tiebreak)}`);
    if (f.novalidate !== !!p.partial) bad(`partial submission box ${f.novalidate}`);
    for (const m of entrantAndSidePoolProblems(p, f, rows.length)) bad(m);
    await v.page.close();
  }
  assert.deepEqual(problems, []);
});

test('every writer: the side page shows the same games and side pools without pick buttons', async () => {
  const problems = [];
  for (const p of pickPairs) {
    const pick = await visit(browser.context, server, `${p.name}-piksheet.htm`);
    const picked = await pick.page.evaluate(readForm);
    await pick.page.close();
    const v = await visit(browser.context, server, `${p.name}-survmargonly.htm`);
    const bad = (m) => problems.push(`${p.name}: ${m}`);
    for (const e of [...v.pageErrors, ...v.consoleErrors, ...v.outside, ...v.failedLoads]) bad(e);
    const f = await v.page.evaluate(readForm);
    if (f.controls.length) bad(`game controls ${f.controls.map((c) => c.name)}`);
    if (f.tiebreak || f.novalidate) bad('tiebreaker or partial box');
    const heading = picked.headings[0] + '\n' + (p.sides ? 'Survivor Only or Margin Only Players' : '');
    if (f.headings[0].trimEnd() !== heading.trimEnd()) bad(`heading ${JSON.stringify(f.headings)}`);
    const rows = byGame(picked.controls);
    for (const row of rows) {
      for (const team of row.slice(0, 2)) {
        const label = team.value.replace(/\s[+-][\d.]+$/, '');
        if (!f.text.includes(label)) bad(`team ${label} not shown`);
      }
    }
    if (f.stats.length !== (p.stats ? rows.length : 0)) bad(`${f.stats.length} stat buttons for ${rows.length} games`);
    if (new Set(f.stats.map((s) => s.row)).size !== f.stats.length) bad('two stat buttons in one row');
    for (const m of entrantAndSidePoolProblems(p, f, rows.length)) bad(m);
    await v.page.close();
  }
  assert.deepEqual(problems, []);
});

test('a stats button opens the handicapper page at its game', async () => {
  const p = pickPairs.find((x) => x.stats);
  const v = await visit(browser.context, server, `${p.name}-piksheet.htm`);
  const onclick = await v.page.locator('input[value=Stats]').first().getAttribute('onclick');
  const popup = v.page.waitForEvent('popup');
  await v.page.locator('input[value=Stats]').first().click();
  const opened = await popup;
  await opened.waitForLoadState('load');
  assert.equal(new URL(opened.url()).pathname, '/handicap.htm');
  assert.equal(new URL(opened.url()).hash, '#' + /'(g\d+)'/.exec(onclick)[1]);
  noErrors(v);
  await opened.close();
  await v.page.close();
});

test('every cookie page fills the name and address from the cookies, markup as text', async () => {
  const url = server.url('');
  await browser.context.addCookies([
    { name: 'player', value: encodeURIComponent('<b>x</b> & "y"'), url },
    { name: 'my_email', value: encodeURIComponent('x@example.invalid'), url },
  ]);
  const problems = [];
  for (const p of pickPairs.filter((x) => x.names === 'cookie')) {
    for (const page of ['piksheet', 'survmargonly']) {
      const v = await visit(browser.context, server, `${p.name}-${page}.htm`);
      const name = await v.page.inputValue('input[name=Name]');
      const from = await v.page.inputValue('input[name=from]');
      if (name !== '<b>x</b> & "y"' || from !== 'x@example.invalid') problems.push(`${p.name}-${page}: ${name} / ${from}`);
      if (v.pageErrors.length) problems.push(`${p.name}-${page}: ${v.pageErrors}`);
      await v.page.close();
    }
  }
  assert.deepEqual(problems, []);
});
