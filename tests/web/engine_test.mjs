// The browser build's first journey in one engine (chromium, firefox or webkit), with real taps:
// the first run through the first visit, a reload keeping the progress, a start with the network
// cut (and a picture of the screen then), and the save exported and imported again.
//   node engine_test.mjs ENGINE [SITE] [SCREENSHOT.png]     (webkit needs a display: xvfb-run -a)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { sourceDir } from './browser_common.mjs';
import { openEngine } from './engines.mjs';
import { openSite } from './test_site.mjs';

const engine = process.argv[2];
const site = path.resolve(process.argv[3] || path.join(sourceDir, 'build/web/site'));
const shot = path.resolve(process.argv[4] || path.join(sourceDir, `build/web/${engine}-test.png`));
const start = new Date('2026-01-01T10:00:00').getTime();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `wildwend-${engine}-`));

const server = await openSite(site, start);
const browser = await openEngine(engine);
let step = 'starting';
try {
  const page = await browser.newPage();
  const describe = (p) => page.run((p) => window.wwPage?.describe(p) ?? null, p);
  const shown = async (p) => !!(await describe(p))?.shown;
  const until = async (what, check, timeout = 15000) => {
    const end = Date.now() + timeout;
    for (;;) {
      if (await check()) return;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await new Promise((r) => setTimeout(r, 100));
    }
  };
  const wallet = async () => (await describe('Money/Canvas/wallet'))?.text;
  const expectWallet = (n) => until(`the wallet to show ${n}`, async () => (await wallet()) === String(n))
    .catch(async (e) => { throw new Error(e.message + `; it shows ${await wallet()}`); });
  // The loading screen stays up a moment after a destination loads, and a tap then only skips it.
  const tap = async (p) => {
    await until('the loading screen to go', async () => !(await shown('Loading')));
    await until(p + ' to be shown', () => shown(p));
    const o = await describe(p);
    await page.tap(o.x + o.w / 2, o.y + o.h / 2);
  };
  // The page's own buttons, tapped where they are.
  const tapButton = async (id) => {
    const r = await page.run((id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
    }, id);
    await page.tap(r.x, r.y);
  };
  const load = async (how) => {
    await how();
    await until('the game to start', () => page.run(() => !!document.body.dataset.frames), 30000);
    const frames = await page.run(() => document.body.dataset.frames);
    const said = await page.run(() => document.getElementById('message')?.textContent);
    assert.equal(frames, 'first', `the game started (the page says: ${said})`);
  };
  const saved = () => page.run(() => Module.wwStore.flushed());

  step = 'the first run';
  await load(() => page.goto(server.url + '?seed=1'));
  await expectWallet(500);
  assert.equal((await describe('notification-header-text'))?.text, 'Welcome!');
  await tap('notification-ok-button');
  await until('the welcome to close', async () => !(await shown('Notification-Wrapper')));
  await tap('food-icon');
  await until('the shop to open', () => shown('Food-Store'));
  await tap('Leaves/Buy-Button');
  await expectWallet(430);
  assert.ok(await shown('Level-Foods/Leaves'), 'the leaves lie at the forest');
  await saved();

  step = 'the first visit, after a reload';
  await page.run((ms) => wwTestClock.forward(ms), 20 * 60 * 1000);
  await load(() => page.reload());
  await expectWallet(1030);
  assert.ok(await shown('Level-Animals/SikaDeer'), 'the visitor is at the forest');
  assert.ok(!(await shown('Level-Foods/Leaves')), 'the leaves are eaten');
  await tap('New-Photo-Alert');
  await until('the alert to close', async () => !(await shown('New-Photo-Alert')));
  await saved();

  step = 'a start with the network cut';
  await until('the service worker to hold the site', () => page.run(() =>
    navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)));
  server.offline(true);
  await load(() => page.reload());
  await expectWallet(1030);
  await until('the forest to load offline', async () => !(await shown('Loading')));
  server.offline(false);

  // Before the export: WebKit's browser shows its downloads below the page.
  step = 'the picture';
  await page.screenshot(shot);
  const size = await page.run(() => `${innerWidth}x${innerHeight} at ${devicePixelRatio}x`);

  step = 'export';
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

  step = 'import';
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

  console.log(`${engine}: the browser test passed; the screen (${size}) is in ${shot}`);
} catch (e) {
  e.message = `${engine}, ${step}: ${e.message}`;
  throw e;
} finally {
  await browser.close();
  server.stop();
}
