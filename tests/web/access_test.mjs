// The browser build played with the keyboard alone and read as a screen reader reads it, in
// chromium at a phone's size: the front screen's pressable objects are real buttons in the
// accessibility tree (Accessibility.getFullAXTree), named by their words, Tab and the arrows move
// over them and the game's focus ring with them, Enter and Space press, and the notices and the
// visitor are said through a live region; the advert's and the purchase's stand-ins are played
// the same way. Also: the page follows prefers-reduced-motion.
//   node access_test.mjs SITE [SCREENSHOT.png]   (the focus ring on the shop's Leaves)
import assert from 'node:assert/strict';
import path from 'node:path';
import { launch, phone, serve, sourceDir } from './browser_common.mjs';
import { gameOn } from './game_on_page.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
const shot = path.resolve(process.argv[3] || path.join(sourceDir, 'build/web/access-test.png'));

const server = await serve(site);
const browser = await launch();
const failures = [];
try {
  const context = await browser.newContext({ ...phone });
  const page = await context.newPage();
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') failures.push('console error: ' + m.text()); });
  await page.clock.install({ time: new Date('2026-01-01T10:00:00') });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Accessibility.enable');

  const until = async (what, check, timeout = 10000) => {
    const end = Date.now() + timeout;
    for (;;) {
      const got = await check();
      if (got) return got;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  const { describe, shown, wallet } = gameOn((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y));
  const load = async (how) => {
    await how();
    await page.waitForFunction(() => document.body.dataset.frames === 'first');
    await until('the loading screen to go', async () => !(await shown('Loading')));
  };
  // The tree a screen reader reads: its buttons' names, and what the live region holds.
  const tree = async () => {
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    // The page's own menu (the save's export and import) aside.
    const buttons = nodes.filter((n) => n.role?.value === 'button' && !n.ignored).map((n) => n.name?.value)
      .filter((name) => name !== 'Export save' && name !== 'Import save');
    const live = nodes.find((n) => n.properties?.some((p) => p.name === 'live' && p.value.value === 'polite'));
    const said = [];
    const walk = (n) => {
      if (n.role?.value === 'StaticText') said.push(n.name.value);
      for (const c of n.childIds || []) walk(byId.get(c));
    };
    if (live) walk(live);
    return { buttons, said, live: !!live };
  };
  const focused = () => page.evaluate(() => document.activeElement?.textContent ?? '');
  // Tab until the keyboard's focus is on the button named `name`.
  const tabTo = async (name) => {
    await until(`"${name}" to be a button`, async () => (await tree()).buttons.includes(name));
    for (let i = 0; i < 20; i++) {
      await page.keyboard.press('Tab');
      if ((await focused()) === name) return;
    }
    throw new Error(`Tab never reached "${name}"; the buttons: ${(await tree()).buttons.join(' | ')}`);
  };
  const saidSoon = (words) => until(`"${words}" to be said`, async () => (await tree()).said.some((s) => s.startsWith(words)));

  await load(() => page.goto(server.url + '?seed=1'));
  let t = await until('the welcome in the tree', async () => { const t = await tree(); return t.buttons.length ? t : null; });
  assert.ok(t.live, 'the page has a live region');
  // Only the welcome's button can be pressed: the screen under the notice is covered.
  assert.deepEqual(t.buttons, ["Let's Go!"]);
  await saidSoon('Welcome! Welcome to your first day');

  // Keys only from here on.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), "Let's Go!");
  await page.keyboard.press('Enter');
  await until('the welcome to close', async () => !(await shown('Notification-Wrapper')));
  t = await until('the main screen in the tree', async () => { const t = await tree(); return t.buttons.includes('Shop') ? t : null; });
  for (const name of ['Travel', 'Scrapbook', 'Job board', 'Shop', 'Store', 'Settings'])
    assert.ok(t.buttons.includes(name), `the main screen's "${name}" is a button: ${t.buttons.join(' | ')}`);
  // The arrows move as Tab does.
  await page.keyboard.press('Tab');
  const first = await focused();
  await page.keyboard.press('ArrowRight');
  assert.notEqual(await focused(), first, 'the right arrow moves the focus');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await focused(), first, 'the left arrow moves it back');
  await tabTo('Shop');
  await page.keyboard.press('Enter');
  await until('the shop to open', () => shown('Food-Store'));
  await tabTo('Leaves, 70');
  await page.waitForTimeout(200);
  await page.screenshot({ path: shot, scale: 'css' });
  await page.keyboard.press(' ');
  await until('the wallet to show 430', async () => (await wallet()) === '430');
  await saidSoon('Great!');
  await tabTo('Alright!');
  await page.keyboard.press('Enter');
  await until('the notice to close', async () => !(await shown('Notification-Wrapper')));

  // Twenty minutes later the visitor is said, and its alert is a button.
  await page.clock.fastForward('20:00');
  await load(() => page.reload());
  await saidSoon('A Sika Deer visited! +400 coins');
  await tabTo('New animal found! Sika Deer Added to your scrapbook Tap anywhere to continue');
  await page.keyboard.press('Enter');
  await until('the alert to close', async () => !(await shown('New-Photo-Alert')));
  await until('the wallet to show 1030', async () => (await wallet()) === '1030');

  // A screen reader presses a button without moving the keyboard's focus: the object is pressed.
  await until('the scrapbook button', async () => (await tree()).buttons.includes('Scrapbook'));
  await page.getByRole('button', { name: 'Scrapbook', exact: true }).evaluate((b) => b.click());
  await until('the scrapbook to open', () => shown('Scrapbook'));
  await page.keyboard.press('Escape');
  await until('the scrapbook to close', async () => !(await shown('Scrapbook')));

  // The advert's and the purchase's stand-ins: while one is up its buttons are the only ones,
  // reached and pressed with the keys.
  const layer = () => page.evaluate(() => [...document.querySelectorAll('#access-layer button')].map((b) => b.textContent));
  const onlyButtons = (names) => until(`only ${names.join(', ')} as buttons`, async () => {
    const b = (await tree()).buttons;
    return JSON.stringify(await layer()) === JSON.stringify(names) && names.every((n) => b.includes(n));
  });
  const focusedButton = () => page.evaluate(() => document.activeElement?.tagName === 'BUTTON' ? document.activeElement.textContent : '');
  await tabTo('Store');
  await page.keyboard.press('Enter');
  await until('the store to open', () => shown('Store'));
  await page.getByRole('button', { name: 'Watch Ad', exact: true }).last().focus();
  await page.keyboard.press('Enter');
  await onlyButtons(['Skip']);
  await saidSoon('Demonstration advert: Watch an advert for 200 coins');
  await until('the keyboard on Skip, where the ring is', async () => (await focusedButton()) === 'Skip');
  await page.keyboard.press('Enter');
  await until('the advert to go', async () => !(await describe('stand-in/Skip')));
  assert.equal(await wallet(), '1030', 'a skipped advert pays nothing');
  await tabTo('Store');
  await page.keyboard.press('Enter');
  await tabTo('Coins');
  await page.keyboard.press('Enter');
  await page.getByRole('button', { name: /^5,000/ }).focus();
  await page.keyboard.press('Enter');
  await onlyButtons(['Cancel', 'Confirm']);
  await saidSoon('Test purchase: 5,000 coins');
  await until('the keyboard on Cancel, the first', async () => (await focusedButton()) === 'Cancel');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focusedButton(), 'Confirm');
  await page.keyboard.press('Enter');
  await until('the wallet to show 6030', async () => (await wallet()) === '6030');

  // A browser that asks for less motion: a new game starts with "Disable animations" on, and a
  // screen reader hears the toggle as pressed.
  const still = await browser.newContext({ ...phone, reducedMotion: 'reduce' });
  const stillPage = await still.newPage();
  stillPage.on('pageerror', (e) => failures.push('page error (less motion): ' + e.message));
  await stillPage.goto(server.url + '?seed=1');
  await stillPage.waitForFunction(() => document.body.dataset.frames === 'first');
  const press = async (name) => {
    const b = stillPage.getByRole('button', { name, exact: true });
    await until(`"${name}" to be a button`, () => b.count());
    await b.evaluate((b) => b.click());
  };
  await press("Let's Go!");
  await press('Settings');
  const toggle = (page, pressed) => page.getByRole('button', { name: 'Disable animations', pressed, exact: true });
  await until('the animations shown off', () => toggle(stillPage, true).count());
  await still.close();
  // Without the wish they are on (and the toggle is heard as not pressed).
  await tabTo('Settings');
  await page.keyboard.press('Enter');
  await until('the animations shown on', () => toggle(page, false).count());

  assert.deepEqual(failures, []);
  console.log(`access test passed; the focus ring is in ${shot}`);
} finally {
  await browser.close();
  server.stop();
}
