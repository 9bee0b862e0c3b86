// The browser build played in chromium at a phone's size (390x844, touch, device scale 3): a first
// run through the tutorial's first visit, the progress kept across a reload and across a reload
// with the network off, the save exported and imported, and a picture of the screen.
//   node browser_test.mjs SITE [SCREENSHOT.png]   (the screen with the first visitor, at 390x844)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, phone, serve, sourceDir, until } from './browser_common.mjs';
import { gameOn } from './game_on_page.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
const shot = path.resolve(process.argv[3] || path.join(sourceDir, 'build/web/browser-test.png'));
const start = new Date('2026-01-01T10:00:00');

const server = await serve(site);
const browser = await launch();
const failures = [];
try {
  const context = await browser.newContext({ ...phone, acceptDownloads: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') failures.push('console error: ' + m.text()); });
  await page.clock.install({ time: start });
  // The browser's notifications, recorded: the page is to ask for them when the first food is
  // placed (never at load) and show them when they are due.
  await context.addInitScript(() => {
    let permission = 'default';
    window.wwNotes = { asked: 0, shown: [] };
    window.Notification = class {
      constructor(title) { window.wwNotes.shown.push(title); }
      static get permission() { return permission; }
      static requestPermission() { window.wwNotes.asked++; permission = 'granted'; return Promise.resolve(permission); }
    };
    ServiceWorkerRegistration.prototype.showNotification = function (title) {
      window.wwNotes.shown.push(title);
      return Promise.resolve();
    };
  });
  const notes = () => page.evaluate(() => window.wwNotes);

  // A finger's tap on an object, as a phone's touch screen gives it.
  const { describe, shown, wallet, expectWallet, tap } =
    gameOn((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y));
  const load = async (how) => {
    await how();
    await page.waitForFunction(() => document.body.dataset.frames === 'first' || document.body.dataset.frames === 'stopped');
    assert.equal(await page.evaluate(() => document.body.dataset.frames), 'first', 'the game started');
  };
  const saved = () => page.evaluate(() => Module.wwStore.flushed());

  // First run: the welcome, the first food bought.
  // A fixed seed: the jobs on the board, and so the coins a visit pays, are the same every run.
  await load(() => page.goto(server.url + '?seed=1'));
  await expectWallet(500);
  assert.ok(await shown('Notification-Wrapper'), 'the welcome notice is up');
  assert.equal((await describe('notification-header-text')).text, 'Welcome!');
  await tap('notification-ok-button');
  await until('the welcome to close', async () => !(await shown('Notification-Wrapper')));
  // The first touch starts the sound: the forest's tune plays, heard.
  await until('the tune to play', async () => {
    const s = await page.evaluate(() => wwPage.sound.state());
    return s.context === 'running' && s.volumes.some((v) => v > 0) && s.sounding > 0;
  });
  const limiter = (await page.evaluate(() => wwPage.sound.state())).limiter;
  assert.ok(Math.abs(limiter - -0.9) < 1e-3, `the mix goes through the limiter (${limiter})`);
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  assert.equal((await notes()).asked, 0, 'no notification permission is asked for before a food is placed');
  await tap('Leaves/Buy-Button');
  await expectWallet(430);
  // The tutorial's food has lain long enough already: nothing to be told about, nothing asked.
  assert.equal((await notes()).asked, 0, 'the tutorial\'s food asks for nothing');
  assert.ok(await shown('Level-Foods/Leaves'), 'the leaves lie at the forest');
  await saved();

  // Twenty minutes later the page is opened again: the first visit is paid and the visitor shown.
  await page.clock.fastForward('20:00');
  await load(() => page.reload());
  await expectWallet(1030);
  assert.ok(await shown('Level-Animals/SikaDeer'), 'the visitor is at the forest');
  assert.ok(!(await shown('Level-Foods/Leaves')), 'the leaves are eaten');
  await saved();

  // The new-animal alert is closed with a tap, and the job-finished bubble goes by itself.
  await tap('New-Photo-Alert');
  await until('the alert to close', async () => !(await shown('New-Photo-Alert')));
  await until('the job bubble to go', async () => !(await shown('Job-Finish-Noti')), 15000);
  await page.waitForTimeout(300);
  // The picture: drawn, and the wallet's number drawn in the wallet's place.
  await page.screenshot({ path: shot, scale: 'css' });
  const w = await describe('Money/Canvas/wallet');
  const inside = await page.evaluate(({ x, y, w, h }) => {
    const c = document.getElementById('game');
    const g = c.getContext('2d');
    const scale = c.width / c.getBoundingClientRect().width;
    const all = g.getImageData(0, 0, c.width, c.height).data;
    const part = g.getImageData(Math.round(x * scale), Math.round(y * scale), Math.round(w * scale), Math.round(h * scale)).data;
    const colours = (d) => { const s = new Set(); for (let i = 0; i < d.length; i += 16) s.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]); return s.size; };
    // The number is dark on the light wallet: count its dark pixels.
    let dark = 0;
    for (let i = 0; i < part.length; i += 4) if (part[i] + part[i + 1] + part[i + 2] < 200) dark++;
    return { colours: colours(all), dark, size: part.length / 4 };
  }, w);
  assert.ok(inside.colours > 50, `the screen is drawn (${inside.colours} colours)`);
  assert.ok(inside.dark > inside.size * 0.02, `the wallet's number is drawn in the wallet (${inside.dark} dark pixels)`);

  // The scenery moving, each frame drawn only where it changed: the picture kept is the one drawn
  // whole, but for the edges of round shapes, which the canvas smooths a little differently where
  // a clip cuts them.
  const drawnBefore = await page.evaluate(() => wwPage.framesDrawn().partly);
  await page.waitForTimeout(1500);
  const parts = await page.evaluate(() => {
    const c = document.getElementById('game');
    const g = c.getContext('2d');
    const partly = wwPage.framesDrawn().partly;
    Module._ww_frame(0);
    const kept = g.getImageData(0, 0, c.width, c.height).data;
    Module._ww_redraw_whole();
    Module._ww_frame(0);
    const whole = g.getImageData(0, 0, c.width, c.height).data;
    let differ = 0, most = 0;
    for (let i = 0; i < kept.length; i++) {
      const d = Math.abs(kept[i] - whole[i]);
      if (d) { differ++; most = Math.max(most, d); }
    }
    return { partly, differ: differ / kept.length, most };
  });
  assert.ok(parts.partly > drawnBefore + 10, `the scenery is drawn in parts (${parts.partly - drawnBefore} frames)`);
  assert.ok(parts.differ < 0.001 && parts.most <= 40,
    `a picture drawn in parts is the one drawn whole (${(parts.differ * 100).toFixed(3)} % of the values differ, by up to ${parts.most})`);

  // Offline: the service worker serves everything, and the progress is there.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await load(() => page.reload());
  await expectWallet(1030);
  await until('the forest to load offline', async () => !(await shown('Loading')));
  await context.setOffline(false);

  // Export: the file is the desktop's save file.
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#export-save')]);
  assert.equal(download.suggestedFilename(), 'wldw.wnd');
  const exported = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'wildwend-web-')), 'wldw.wnd');
  await download.saveAs(exported);
  const bytes = fs.readFileSync(exported);
  assert.deepEqual([...bytes.subarray(0, 5)], [0, 1, 0, 0, 0], 'an MS-NRBF stream begins with its header');
  const reader = path.join(sourceDir, 'build/dev/app/wildwend-save');
  if (fs.existsSync(reader)) {
    const dump = JSON.parse(execFileSync(reader, ['dump', exported], { encoding: 'utf8' }));
    assert.equal(dump._wallet, 1030, 'the desktop reads the exported wallet');
  }

  // Play on, then import the exported file: the game goes back to it.
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await expectWallet(960);
  await saved();
  const importFile = async (file) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#import-save')]);
    await chooser.setFiles(file);
    await until('the page to answer', () => page.evaluate(() => !document.getElementById('message').hidden));
    return page.evaluate(() => document.getElementById('message').textContent);
  };
  assert.match(await importFile(exported), /^Save imported/);
  await page.evaluate(() => document.getElementById('message').hidden = true);
  await expectWallet(1030);
  assert.ok(!(await shown('Level-Foods/Leaves')), 'the imported game has no food lying');

  // The stand-ins and the back key: a free-coins advert is the page's demonstration advert, which
  // Escape skips (nothing paid); the browser's back gesture closes the shop, and the page stays.
  await tap('store-icon');
  await until('the store to open', () => shown('Store'));
  await tap('Store-Promos/Area/Free-Coins/Button');
  await until('the advert to show', () => shown('Advertisement-Canvas'));
  await page.keyboard.press('Escape');
  await until('the advert to be skipped', async () => !(await shown('Advertisement-Canvas')));
  await expectWallet(1030);
  // A coin pack goes to the test purchase sheet; confirmed, its coins are paid.
  await tap('store-icon');
  await until('the store to open', () => shown('Store'));
  await tap('Store-Coins/Button');
  await tap('Store-Coins/Area/5,000');
  await until('the purchase sheet', async () => !!(await describe('stand-in/Confirm')));
  await tap('stand-in/Confirm');
  await expectWallet(6030);
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  const address = page.url();
  await page.goBack();
  await until('the back gesture to close the shop', async () => !(await shown('Food-Store')));
  assert.equal(page.url(), address, 'the back gesture stays on the page');
  assert.equal(await page.evaluate(() => document.body.dataset.frames), 'first', 'the game runs on');

  // The contact link opens in a new tab (the maker's host answered here: the network is closed).
  await context.route(/\/contact\//, (route) => route.fulfill({ contentType: 'text/plain', body: 'contact' }));
  await tap('options-icon');
  await until('the settings to open', () => shown('Settings'));
  const [tab] = await Promise.all([context.waitForEvent('page'), tap('Support-Button')]);
  await tab.waitForURL(/contact/, { waitUntil: 'commit' }).catch(() => {});
  assert.match(tab.url(), /\/contact\/\?topic=wildwend$/);
  await tab.close();
  // The settings mute the tune, and unmute it.
  const tune = () => page.evaluate(() => wwPage.sound.state().volumes);
  await tap('mute-music');
  await until('the tune to be muted', async () => (await tune()).every((v) => v === 0));
  await tap('mute-music');
  await until('the tune to be heard again', async () => (await tune()).some((v) => v > 0));
  await page.keyboard.press('Escape');
  await until('the settings to close', async () => !(await shown('Settings')));

  // A damaged file is refused and changes nothing.
  const damaged = exported.replace(/wldw\.wnd$/, 'damaged.wnd');
  fs.writeFileSync(damaged, bytes.subarray(0, Math.floor(bytes.length / 2)));
  assert.match(await importFile(damaged), /^Not imported, the save is unchanged: /);
  await expectWallet(6030);
  await saved();
  await load(() => page.reload());
  await expectWallet(6030);

  // A save damaged in the browser's storage is handled as on the desktop: kept aside under its own
  // name, the game recovered from the backup of the session's start, and the player told.
  await saved();
  const keys = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const get = files.get('/data/wldw.wnd');
      get.onsuccess = () => {
        const entry = get.result;
        entry.contents = new Uint8Array(entry.contents.subarray(0, 40));
        files.put(entry, '/data/wldw.wnd').onsuccess = () => {
          const all = files.getAllKeys();
          all.onsuccess = () => resolve(all.result);
        };
      };
    };
  }));
  assert.ok(keys.includes('/data/wldw.wnd.bak'), 'the session keeps a backup: ' + keys.join(', '));
  await load(() => page.reload());
  await expectWallet(6030);
  assert.ok(await shown('Notification-Wrapper'), 'the player is told');
  await saved();
  const after = await page.evaluate(() => new Promise((resolve) => {
    indexedDB.open('/data').onsuccess = (e) => {
      const all = e.target.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      all.onsuccess = () => resolve(all.result);
    };
  }));
  assert.ok(after.some((k) => /^\/data\/wldw\.wnd\.unreadable-/.test(k)), 'the damaged file is kept: ' + after.join(', '));

  // Hidden and shown again: the game pauses (its sound too), and coming back checks for visits.
  await tap('notification-ok-button');
  await until('the notice to close', async () => !(await shown('Notification-Wrapper')));
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await expectWallet(5960);
  const visibility = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  await until('the sound to pause', async () => (await page.evaluate(() => wwPage.sound.state().context)) === 'suspended');
  await page.clock.fastForward('20:00');
  await page.waitForTimeout(300);
  assert.equal(await wallet(), '5960', 'nothing happens while the page is hidden');
  await visibility(false);
  await until('a visit on coming back', async () => !(await shown('Level-Foods/Leaves')));
  assert.ok(Number(await wallet()) >= 6160, `the visit is paid (${await wallet()})`);
  await until('the sound to go on', async () => (await page.evaluate(() => wwPage.sound.state().context)) === 'running');

  // A food's notification is shown when it is due, also while the page is open in the background.
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await until('the shop to close', async () => !(await shown('Food-Store')));
  assert.equal((await notes()).asked, 1, 'the first food to be told about asks for notifications');
  assert.deepEqual((await notes()).shown, []);
  await page.clock.fastForward('31:00');

  await until('the notification', async () => (await notes()).shown.length === 1);

  // Turned to landscape the game keeps a portrait screen in the middle of the page; turned back,
  // everything is where it was.
  const upright = await describe('Money/Canvas/wallet');
  await page.setViewportSize({ width: 844, height: 390 });
  await until('the screen to be laid out sideways', async () => (await describe('Money/Canvas/wallet')).x > 250);
  await page.setViewportSize({ width: 390, height: 844 });
  await until('the screen to be upright again', async () => {
    const w = await describe('Money/Canvas/wallet');
    return ['x', 'y', 'w', 'h'].every((k) => Math.abs(w[k] - upright[k]) < 0.5);
  });

  // A notch: the page's top safe-area inset keeps the wallet below it after the screen is laid
  // out again (a phone's insets, given here by the page's style).
  const top = (await describe('Money/Canvas/wallet')).y;
  await page.addStyleTag({ content: '#safe-probe { padding-top: 47px !important; }' });
  await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await until('the wallet to move below the notch', async () => (await describe('Money/Canvas/wallet')).y >= top + 46);

  // A mirrored picture (an animal turned round) is drawn mirrored: the same picture drawn both
  // ways, compared column for column. Last, as it draws over the game's picture.
  const deer = fs.readFileSync(path.join(sourceDir, 'content/art/1f98c.svg'), 'utf8');
  const mirror = await page.evaluate(async (deer) => {
    const g = document.getElementById('game').getContext('2d');
    const x = 20, y = 20, w = 120, h = 100;
    const grab = (flip) => {
      wwPage.canvas.begin(x, y, w, h);
      const drawn = wwPage.canvas.picture('/content/art/1f98c.svg', () => deer, x, y, w, h, 1, 1, 1, 1, flip);
      wwPage.canvas.end();
      return drawn && g.getImageData(x, y, w, h).data;
    };
    for (let tries = 0; !grab(false) && tries < 100; tries++) await new Promise((r) => setTimeout(r, 50));
    const plain = grab(false), flipped = grab(true);
    let mirrored = 0, differ = 0;
    const px = (d, i) => (d[i] << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3];
    for (let row = 0; row < h; row++) {
      for (let col = 0; col < w; col++) {
        const i = (row * w + col) * 4, j = (row * w + (w - 1 - col)) * 4;
        if (px(plain, i) === px(flipped, j)) mirrored++;
        if (px(plain, i) !== px(flipped, i)) differ++;
      }
    }
    return { mirrored, differ, size: w * h };
  }, deer);
  assert.ok(mirror.differ > mirror.size * 0.05, `the turned picture looks different (${mirror.differ} pixels)`);
  assert.ok(mirror.mirrored > mirror.size * 0.99, `the turned picture is the mirror image (${mirror.mirrored} of ${mirror.size})`);

  assert.deepEqual(failures, []);
  console.log(`browser test passed; the screen is in ${shot}`);
} finally {
  await browser.close();
  server.stop();
}
