// The browser build's first journey in one engine (chromium, firefox or webkit), with real taps:
// the first touch heard (no activation before it), the first run through the first visit, a
// reload keeping the progress, a start with the network cut (and a picture of the screen then), a
// new build cut halfway by the network (the old one starts), the save exported and imported
// again, and two pages at once (the second refused, then taking over with nothing lost).
//   node engine_test.mjs ENGINE [SITE] [SCREENSHOT.png]     (webkit needs a display: xvfb-run -a)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir, until } from './browser_common.mjs';
import { openEngine } from './engines.mjs';
import { gameOn } from './game_on_page.mjs';
import { openSite } from './test_site.mjs';

const engine = process.argv[2];
const site = path.resolve(process.argv[3] || path.join(sourceDir, 'build/web/site'));
const shot = path.resolve(process.argv[4] || path.join(sourceDir, `build/web/${engine}-test.png`));
const start = new Date('2026-01-01T10:00:00').getTime();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `wildwend-${engine}-`));

const server = await openSite(site, start);
const browser = await openEngine(engine);
let step = 'starting';
// Each step said as it starts, so that a run that stops says where.
const begin = (name) => { step = name; console.log(`${engine}: ${name}`); };
try {
  const page = await browser.newPage();
  const game = (page) => ({
    page, ...gameOn(page.run, page.tap),
    // The page's own buttons, tapped where they are.
    async tapButton(id) {
      const r = await page.run((id) => {
        const b = document.getElementById(id).getBoundingClientRect();
        return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
      }, id);
      await page.tap(r.x, r.y);
    },
    state: () => page.run(() => document.body.dataset.game),
  });
  const { describe, shown, wallet, expectWallet, tap, tapButton } = game(page);
  const load = async (how) => {
    await how();
    await until('the game to start', () => page.run(() => !!document.body.dataset.frames), 30000)
      .catch(async (e) => { throw new Error(e.message + `; the page is ${await page.run(() => document.body.dataset.game)}`); });
    const frames = await page.run(() => document.body.dataset.frames);
    const said = await page.run(() => document.getElementById('message')?.textContent);
    assert.equal(frames, 'first', `the game started (the page says: ${said})`);
  };
  const saved = () => page.run(() => Module.wwStore.flushed());

  begin('the first run');
  await load(() => page.goto(server.url + '?seed=1'));
  await expectWallet(500);
  assert.equal((await describe('notification-header-text'))?.text, 'Welcome!');
  // The first touch is heard: the page had no activation before it, and its tune plays after it.
  begin('the first touch');
  assert.equal(await page.run(() => navigator.userActivation?.hasBeenActive ?? false), false, 'no activation before the first tap');
  // Making the audio context would block the start: it is made at the first touch, the tune waits.
  const before = await page.run(() => wwPage.sound.state());
  assert.equal(before.context, 'none', 'no audio context before the first tap');
  assert.ok(before.volumes.some((v) => v > 0), `the tune waits for the first tap (${JSON.stringify(before)})`);
  await tap('notification-ok-button');
  await until('the welcome to close', async () => !(await shown('Notification-Wrapper')));
  // Headless firefox has no sound output here: its audio never runs, even after a tap. There the
  // tap is to give the page its activation, and the tune to be playing.
  const silent = engine === 'firefox';
  await until('the first touch to start the tune', async () => {
    const s = await page.run(() => ({ ...wwPage.sound.state(), active: navigator.userActivation?.hasBeenActive ?? true }));
    return (silent ? s.active : s.context === 'running') && s.volumes.some((v) => v > 0) && s.sounding > 0;
  }).catch(async (e) => { throw new Error(e.message + `; the sound is ${JSON.stringify(await page.run(() => wwPage.sound.state()))}`); });
  begin('the first run');
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await expectWallet(430);
  assert.ok(await shown('Level-Foods/Leaves'), 'the leaves lie at the forest');
  await saved();

  begin('the first visit, after a reload');
  await page.run((ms) => wwTestClock.forward(ms), 20 * 60 * 1000);
  await load(() => page.reload());
  await expectWallet(1030);
  assert.ok(await shown('Level-Animals/SikaDeer'), 'the visitor is at the forest');
  assert.ok(!(await shown('Level-Foods/Leaves')), 'the leaves are eaten');
  await tap('New-Photo-Alert');
  await until('the alert to close', async () => !(await shown('New-Photo-Alert')));
  await saved();

  begin('a start with the network cut');
  await until('the service worker to hold the site', () => page.run(() =>
    navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)));
  server.offline(true);
  await load(() => page.reload());
  await expectWallet(1030);
  await until('the forest to load offline', async () => !(await shown('Loading')));
  server.offline(false);

  // Before the export: WebKit's browser shows its downloads below the page.
  begin('the picture');
  await page.screenshot(shot);
  const size = await page.run(() => `${innerWidth}x${innerHeight} at ${devicePixelRatio}x`);

  // A new build whose files stop coming halfway: the worker's new set is not installed, and the
  // old one still starts, online and offline.
  begin('a deployment cut by the network');
  server.changes = { '/game-page.js': (text) => text + '\nwindow.wwBuild = "next";\n' };
  server.worker = (text) => text.replace(/const SET = 'wildwend-(\w+)'/, "const SET = 'wildwend-$1next'");
  server.offline(/\/game\.wasm$/);
  const update = await page.run(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const w = registration.installing;
    if (w) {
      await new Promise((settled) => {
        const look = () => { if (w.state === 'redundant' || w.state === 'installed') settled(); };
        w.addEventListener('statechange', look);
        look();
      });
    }
    return { sets: await caches.keys(), waiting: !!registration.waiting };
  });
  assert.equal(update.waiting, false, 'no new worker waits with a part of the new build');
  assert.equal(update.sets.filter((n) => n.startsWith('wildwend')).length, 1, 'one set kept: ' + update.sets.join(', '));
  assert.ok(!update.sets.some((n) => n.endsWith('next')), 'the cut set is gone: ' + update.sets.join(', '));
  const oldBuild = async () => assert.equal(await page.run(() => window.wwBuild ?? 'old'), 'old', 'the old build\'s page script runs');
  await load(() => page.reload());
  await expectWallet(1030);
  await oldBuild();
  server.offline(true);
  await load(() => page.reload());
  await expectWallet(1030);
  await oldBuild();
  server.offline(false);
  server.worker = null;
  server.changes = {};

  begin('export');
  // What the page hands the browser to download, kept where the test can read it.
  await page.run(() => {
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.wwExported = blob; return make.call(URL, blob); };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () { window.wwExportName = this.download; return click.call(this); };
  });
  await tapButton('export-save');
  await until('the page to offer the save', () => page.run(() => !!window.wwExported));
  assert.equal(await page.run(() => wwExportName), 'wldw.wnd');
  const bytes = Buffer.from(await page.run(async () => [...new Uint8Array(await wwExported.arrayBuffer())]));
  assert.deepEqual([...bytes.subarray(0, 5)], [0, 1, 0, 0, 0], 'an MS-NRBF stream begins with its header');
  const exported = path.join(scratch, 'wldw.wnd');
  fs.writeFileSync(exported, bytes);
  const reader = path.join(sourceDir, 'build/dev/app/wildwend-save');
  if (fs.existsSync(reader)) {
    const dump = JSON.parse(execFileSync(reader, ['dump', exported], { encoding: 'utf8' }));
    assert.equal(dump._wallet, 1030, 'the desktop reads the exported wallet');
  }

  begin('import');
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await expectWallet(960);
  await saved();
  await page.run(() => { document.getElementById('message').hidden = true; });
  await page.chooseFile('#import-file', exported);
  await until('the page to answer', () => page.run(() => !document.getElementById('message').hidden));
  assert.match(await page.run(() => document.getElementById('message').textContent), /^Save imported/);
  await expectWallet(1030);
  assert.ok(!(await shown('Level-Foods/Leaves')), 'the imported game has no food lying');
  await saved();
  await load(() => page.reload());
  await expectWallet(1030);

  // A second page is refused while the first plays; "Play here" hands the game over with nothing
  // lost, and the first, stopped, writes nothing over what the second then saves.
  begin('two pages at once');
  const other = game(await browser.newPage());
  await other.page.goto(server.url + '?seed=1');
  await until('the second page to be refused', async () => (await other.state()) === 'elsewhere', 15000);
  assert.equal(await other.page.run(() => document.getElementById('notice-action').textContent), 'Play here');
  assert.equal(await game(page).state(), 'playing', 'the first page plays on');
  await other.tapButton('notice-action');
  await until('the second page to play', async () => (await other.state()) === 'playing', 15000);
  await until('the first page to stop', async () => (await game(page).state()) === 'handed-over', 15000);
  await other.expectWallet(1030);
  await other.tap('food-icon');
  await until('the shop to open', () => other.shown('Food-Store'));
  await other.tap('Leaves/Buy-Button');
  await other.expectWallet(960);
  await other.page.run(() => Module.wwStore.flushed());
  await other.page.reload();
  await until('the second page to play again', async () => (await other.state()) === 'playing', 30000);
  await other.expectWallet(960);
  console.log(`${engine}: the browser test passed; the screen (${size}) is in ${shot}`);
} catch (e) {
  e.message = `${engine}, ${step}: ${e.message}`;
  throw e;
} finally {
  await browser.close();
  server.stop();
}
