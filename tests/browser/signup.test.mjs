// The signup page as a new member uses it: the checks refuse bad entries with
// their alerts in order, the fees add up, a valid signup posts the host's
// fields to the maker's signup script, and the playing name and e-mail
// address come back from cookies. The page posts to the maker's host; here
// those posts are carried to the loopback host stand-in, which records them.
import { before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { visit, sharedSite, until } from './harness.mjs';

const makerScript = 'http://www.quillbrook.invalid/cgi-bin/VaskSignup2017.cgi';

let site, server, browser;

sharedSite((shared) => ({ site, server, browser } = shared));

beforeEach(async () => {
  await browser.context.clearCookies();
});

// Opens a signup page; its posts to the maker's script go to the stand-in.
async function open(file) {
  const v = await visit(browser.context, server, file);
  await v.page.route(makerScript, async (route) => {
    const response = await route.fetch({ url: `${server.origin}/cgi-bin/VaskSignup2017.cgi` });
    await route.fulfill({ response });
  });
  return v;
}


// Presses "Submit Signup" and returns the alert it raised.
async function alertOnSubmit(v) {
  const before = v.dialogs.length;
  await v.page.click('input[value="Submit Signup"]');
  await until(() => v.dialogs.length > before, 'an alert');
  assert.equal(v.dialogs.length, before + 1);
  assert.equal(v.dialogs.at(-1).type, 'alert');
  return v.dialogs.at(-1).message;
}

// Presses "Submit Signup" and returns the request it posted.
async function postOnSubmit(v) {
  const posted = v.page.waitForRequest((r) => r.method() === 'POST');
  await v.page.click('input[value="Submit Signup"]');
  const request = await posted;
  await until(() => server.posts.length > 0, 'the stand-in to receive the post');
  return request;
}

async function fill(v, values) {
  for (const [name, value] of Object.entries(values)) await v.page.fill(`[name="${name}"]`, value);
}

// A form body in the page's single-byte encoding, as ordered pairs.
function formPairs(body) {
  const decode = (s) => s.replace(/\+/g, ' ').replace(/%([0-9A-Fa-f]{2})/g, (_, h) => String.fromCharCode(parseInt(h, 16)));
  return body.split('&').filter((p) => p).map((p) => p.split('=').map(decode));
}

const whoops = (text) => `\nWHOOPS!!\n${text}`;
const invalid = (text) => `\nINVALID ENTRY\n\nPlease remove ${text}`;

const validEntries = {
  Name: 'Ann', Real_Name: 'Ann Lee', Password: 'pw1', from: 'ann@x.com',
  Phone: '555-1212', Referred_By: 'Bo', Address: '1 Main St',
};

test('each check of the entries refuses with its alert, in order', async () => {
  const cases = [
    [{ Name: '' }, whoops('The Quillbrook might need your playing name!')],
    [{ Name: ' ' }, whoops('The Quillbrook might need your playing name!')],
    [{ Name: 'A,"n' }, invalid('commas in the Pool Player name field.')],
    [{ Name: 'A"n' }, invalid('quotes in the Pool Player name field.')],
    [{ Real_Name: 'A,"L' }, invalid('quotes in the Real Name field.')],
    [{ Real_Name: 'A,L' }, invalid('commas in the Real Name field.')],
    [{ Phone: '5,5', Address: '1,Main' }, invalid('commas in the Phone field.')],
    [{ Address: '1,Main', Referred_By: 'B,o' }, invalid('commas in the postal address field.')],
    [{ Referred_By: 'B,o', Password: 'p,w' }, invalid('commas in the referred by field.')],
    [{ Password: 'p,w' }, invalid('commas in the Password field.')],
    [{ Password: '' }, '\nPlease supply a Password.'],
    [{ Password: ' ' }, '\nPlease supply a Password.'],
    [{ from: '' }, '\nPlease enter an email address.'],
    [{ from: ' ' }, '\nPlease enter a valid email address containing the @ symbol.'],
    [{ from: 'ann.x.com' }, '\nPlease enter a valid email address containing the @ symbol.'],
    [{ from: 'a@x.com,b@y.com' }, '\nINVALID ENTRY\n\nOnly 1 Email address allowed'],
    [{}, whoops('You forgot to check any pools you want to play \n\n')],
  ];
  const v = await open('signup2017.htm');
  const problems = [];
  for (const [change, alert] of cases) {
    await fill(v, { ...validEntries, ...change });
    const shown = await alertOnSubmit(v);
    if (shown !== alert) problems.push(`${JSON.stringify(change)}: ${JSON.stringify(shown)}, not ${JSON.stringify(alert)}`);
  }
  assert.deepEqual(problems, []);
  assert.equal(server.posts.length, 0);
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('every required item is asked for in order; required text accepts a single space', async () => {
  const v = await open('signup-required.htm');
  await fill(v, { Name: 'Ann', Password: 'pw1', from: 'ann@x.com' });
  assert.equal(await alertOnSubmit(v), whoops('You forgot to check any pools you want to play \n\n'));
  await v.page.check('[name="Custom3"]');
  const steps = [
    ['Address', 'You didn\'t enter your postal address!'],
    ['Referred_By', 'You didn\'t enter who referred you!'],
    ['Real_Name', 'You didn\'t enter your required Real Name!'],
    ['Phone', 'You didn\'t enter your required Phone # !'],
    ['Season', 'You didn\'t check the required Season box!'],
    ['Weekly', 'You didn\'t check the required Weekly box!'],
    ['Bracket', 'You didn\'t check the required Bracket box!'],
    ['Survivor', 'You didn\'t check the required Survivor box!'],
    ['SurvivorII', 'You didn\'t check the required Survivor II box!'],
    ['High5', 'You didn\'t check the required High 5 box!'],
    ['Margin', 'You didn\'t check the required Margin box!'],
    ['Conference', 'You didn\'t check the Conference box!'],
    ['Digit', 'You didn\'t check the required Digit box!'],
    ['LowPosition', 'You didn\'t check the required Low Position box!'],
    ['Custom1', 'You didn\'t check a required Custom selection !'],
    ['Custom2', 'You didn\'t check a required Custom selection !'],
  ];
  const problems = [];
  for (const [item, text] of steps) {
    const shown = await alertOnSubmit(v);
    if (shown !== whoops(text)) problems.push(`before ${item}: ${JSON.stringify(shown)}`);
    const box = await v.page.getAttribute(`[name="${item}"]`, 'type');
    if (box === 'checkbox') await v.page.check(`[name="${item}"]`);
    else await v.page.fill(`[name="${item}"]`, ' ');
  }
  await v.page.uncheck('[name="Custom3"]');
  const shown = await alertOnSubmit(v);
  if (shown !== whoops('You didn\'t check a required Custom selection !')) problems.push(`before Custom3: ${JSON.stringify(shown)}`);
  assert.deepEqual(problems, []);
  assert.equal(server.posts.length, 0);

  await v.page.check('[name="Custom3"]');
  server.posts.length = 0;
  const request = await postOnSubmit(v);
  assert.equal(request.url(), makerScript);
  const pairs = new Map(formPairs(server.posts.at(-1).body));
  assert.equal(pairs.get('Address'), ' ');
  assert.equal(pairs.get('Custom3'), 'Gamma');
  assert.equal(pairs.get('Season'), 'Sign Me Up');
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('the total adds the fees of the ticked pools', async () => {
  const v = await open('signup2017.htm');
  const total = () => v.page.inputValue('[name="Total"]');
  await v.page.check('[name="Season"]');
  await v.page.check('[name="Weekly"]');
  assert.equal(await total(), '$15.5');
  await v.page.check('[name="Custom3"]');
  assert.equal(await total(), '$16');
  await v.page.uncheck('[name="Season"]');
  assert.equal(await total(), '$6');
  await v.page.check('[name="High5"]');   // typed "010": ten dollars
  assert.equal(await total(), '$16');
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('a valid signup posts exactly the host fields, and the cookies bring name and address back', async () => {
  const name = '\'><i>Ann</i>';
  const email = 'x\'><img src=x onerror=alert(1)>@a.b';
  const v = await open('signup2017.htm');
  assert.deepEqual(v.dialogs, []);
  assert.equal(await v.page.evaluate(() => document.PickForm.action), makerScript);
  await fill(v, { ...validEntries, Name: name, from: email, Comments: 'Go team' });
  for (const box of ['Season', 'Weekly', 'Custom1', 'Custom3']) await v.page.check(`[name="${box}"]`);
  await v.page.selectOption('[name="favteam"]', 'Green Bay');
  server.posts.length = 0;
  const request = await postOnSubmit(v);
  assert.equal(request.url(), makerScript);
  assert.equal(server.posts.length, 1);
  assert.equal(server.posts[0].path, '/cgi-bin/VaskSignup2017.cgi');
  assert.deepEqual(formPairs(server.posts[0].body), [
    ['to', '<b>boss</b>@pool.example'],
    ['first_line', 'You have Submitted The Following Information'],
    ['body', 'Good Luck With The Season'],
    ['separator', '='],
    ['Poolname', site.poolTitle],
    ['body_bgcolor', 'black'],
    ['subject', '2017 Pool Signup'],
    ['Name', name],
    ['Real_Name', 'Ann Lee'],
    ['Password', 'pw1'],
    ['from', email],
    ['Phone', '555-1212'],
    ['Referred_By', 'Bo'],
    ['Address', '1 Main St'],
    ['Season', 'Sign Me Up'],
    ['Weekly', 'Sign Me Up'],
    ['Custom1', '<script>alert(2)</script>'],
    ['Custom3', 'Jos\u00e9\'s Side'],
    ['favteam', 'Green Bay'],
    ['Total', '$36'],
    ['Comments', 'Go team'],
  ]);

  await v.page.goto(server.url('signup2017.htm'), { waitUntil: 'load' });
  assert.equal(await v.page.inputValue('[name="Name"]'), name);
  assert.equal(await v.page.inputValue('[name="from"]'), email);
  assert.equal(await v.page.inputValue('[name="Real_Name"]'), '');
  assert.equal(await v.page.locator('form i, form img').count(), 0);
  assert.deepEqual(v.dialogs, []);
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('the administrator\'s texts show literally and nothing of them runs', async () => {
  const v = await open('signup2017.htm');
  const shown = await v.page.evaluate(() => ({
    heading: document.querySelector('h1').innerText,
    captions: [...document.querySelectorAll('form b')].map((b) => b.textContent),
  }));
  assert.equal(shown.heading.trim(), `${site.poolTitle}\nPlayer Signup 2017`);
  assert.ok(shown.captions.includes('<script>alert(2)</script>'), JSON.stringify(shown.captions));
  assert.ok(shown.captions.includes(' Pick\'em "Deluxe" & more'), JSON.stringify(shown.captions));
  assert.ok(shown.captions.includes('Jos\u00e9\'s Side'), JSON.stringify(shown.captions));
  assert.deepEqual(v.dialogs, []);
  assert.deepEqual(v.pageErrors, []);
  await v.page.close();
});

test('a page with every line left out offers name, e-mail and team only and can never be sent', async () => {
  const v = await open('signup-nothing.htm');
  const postsBefore = server.posts.length;
  const names = await v.page.evaluate(() => [...document.PickForm.elements].map((e) => e.name).filter((n) => n));
  assert.deepEqual(names, ['to', 'first_line', 'body', 'separator', 'Poolname', 'body_bgcolor', 'subject', 'Name', 'from', 'favteam']);
  await fill(v, { Name: 'Ann', from: 'ann@x.com' });
  assert.equal(await alertOnSubmit(v), whoops('You forgot to check any pools you want to play \n\n'));
  assert.equal(server.posts.length, postsBefore);
  await v.page.close();
});

test('the "?" beside the playing name shows its hint while the mouse is over it', async () => {
  const v = await open('signup2017.htm');
  const hint = v.page.locator('#hintbox');
  await v.page.hover('a.hintanchor >> nth=0');
  assert.equal(await hint.evaluate((e) => getComputedStyle(e).visibility), 'visible');
  assert.equal(await hint.locator('b').innerText(), 'Nickname');
  await v.page.mouse.move(0, 0);
  assert.equal(await hint.evaluate((e) => getComputedStyle(e).visibility), 'hidden');
  await v.page.close();
});
