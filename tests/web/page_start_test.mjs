// The page's own care of the game, in chromium at a phone's size: the first touch is heard (the
// page had no activation before it), one page plays at a time and "Play here" hands over without
// losing progress, a start that fails says so and "Try again" starts it, an import too large is
// refused unread, the storage line where the browser does not keep the save, and the service
// worker's set: a deployment cut halfway leaves the old build starting, online and offline, and a
// whole new one is offered as "New version ready".
//   node page_start_test.mjs SITE
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, phone, serve, sourceDir, until } from './browser_common.mjs';
import { gameOn } from './game_on_page.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
// The site is served from a copy of its own, so that the service worker's test can deploy builds.
const live = fs.mkdtempSync(path.join(os.tmpdir(), 'wildwend-site-'));
const deploy = (from, leaveOut = []) => {
  for (const f of fs.readdirSync(live)) fs.rmSync(path.join(live, f));
  for (const f of fs.readdirSync(from)) if (!leaveOut.includes(f)) fs.copyFileSync(path.join(from, f), path.join(live, f));
};
deploy(site);
const server = await serve(live);
const browser = await launch();

function game(page) {
  const state = () => page.evaluate(() => document.body.dataset.game);
  return {
    ...gameOn((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y)),
    state,
    started: () => until('the game to start', async () => (await page.evaluate(() => document.body.dataset.frames)) === 'first'),
    inState: (s) => until('the page to be ' + s, async () => (await state()) === s),
    // The tutorial's first food: 500 coins become 430.
    async buyFirstFood() {
      await this.tap('notification-ok-button');
      await this.tap('food-icon');
      await this.tap('Leaves/Buy-Button');
      await until('the wallet to show 430', async () => (await this.wallet()) === '430');
      await page.evaluate(() => Module.wwStore.flushed());
    },
  };
}
const text = (page, id) => page.evaluate((id) => document.getElementById(id).textContent.trim(), id);
const visible = (page, id) => page.evaluate((id) => !document.getElementById(id).hidden, id);

try {
  // ---- The first touch is heard. Playwright's evaluate and locators give the page an activation,
  // so nothing of them runs before the tap: the DOM is read through the browser's own protocol.
  {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      window.addEventListener('pointerdown', () => {
        if (window.wwActiveAtFirstTouch === undefined) window.wwActiveAtFirstTouch = navigator.userActivation.hasBeenActive;
      }, { capture: true });
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(server.url + '?seed=1');
    await until('the first frame', async () => {
      const { root } = await cdp.send('DOM.getDocument');
      return (await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: 'body[data-frames="first"]' })).nodeId > 0;
    });
    await page.waitForTimeout(2500); // past the loading screen: the tap lands on the game
    await page.touchscreen.tap(195, 300);
    assert.equal(await page.evaluate(() => window.wwActiveAtFirstTouch), false, 'no activation before the first tap');
    await until('the first touch to start the sound', async () =>
      (await page.evaluate(() => wwPage.sound.state().context)) === 'running');
    await context.close();
  }

  // ---- Two pages: the second is refused, "Play here" hands over, no progress is lost.
  {
    const context = await browser.newContext(phone);
    const a = await context.newPage();
    const ga = game(a);
    await a.goto(server.url + '?seed=1');
    await ga.started();
    await ga.buyFirstFood();
    const b = await context.newPage();
    const gb = game(b);
    await b.goto(server.url + '?seed=1');
    await gb.inState('elsewhere');
    assert.match(await text(b, 'notice-text'), /open in another tab or window/);
    assert.equal(await text(b, 'notice-action'), 'Play here');
    assert.ok(await b.evaluate(() => document.getElementById('import-save').disabled), 'a page that does not play imports nothing');
    await b.click('#notice-action');
    await gb.started();
    await gb.inState('playing');
    // The first page's purchase is there (the tutorial's food has lain long enough: its visit is paid).
    const kept = await gb.wallet();
    assert.ok(Number(kept) >= 430 && kept !== '500', `the second page plays on from the first one's purchase (${kept})`);
    assert.ok(!(await gb.shown('Notification-Wrapper')) || (await gb.describe('notification-header-text')).text !== 'Welcome!',
      'no new game');
    await ga.inState('handed-over');
    assert.match(await text(a, 'notice-text'), /has stopped and saves nothing more/);
    // The stopped page draws and takes nothing any more.
    const drawn = await a.evaluate(() => Module._ww_frames_whole() + Module._ww_frames_partly());
    await a.touchscreen.tap(195, 400);
    await a.waitForTimeout(500);
    assert.equal(await a.evaluate(() => Module._ww_frames_whole() + Module._ww_frames_partly()), drawn, 'a stopped page draws no frame');
    // And back: the first page plays again with the game as it is now.
    await a.click('#notice-action');
    await ga.started();
    await ga.inState('playing');
    await gb.inState('handed-over');
    assert.equal(await ga.wallet(), kept);
    // Once the playing page closes, a waiting one plays.
    await a.close();
    await b.reload();
    await gb.started();
    assert.equal(await gb.wallet(), kept);
    await context.close();
  }

  // ---- A start that fails says so, in words, until "Try again" is pressed.
  for (const [file, answer, words] of [
    ['game.data', { status: 404, body: 'missing' }, /a file of it is missing or damaged/],
    ['game.wasm', { status: 200, contentType: 'application/wasm', body: 'not a module' }, /missing or damaged/],
    ['game.js', { status: 404, body: 'missing' }, /could not be loaded/],
    ['game.data', { status: 200, body: Buffer.alloc(4096, 7) }, /its content is damaged/],
  ]) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await context.route('**/' + file, (route) => route.fulfill(answer));
    await page.goto(server.url + '?seed=1');
    const g = game(page);
    await g.inState('failed');
    assert.match(await text(page, 'notice-text'), words, file);
    assert.equal(await text(page, 'notice-action'), 'Try again');
    assert.ok(await visible(page, 'notice-details') && (await text(page, 'notice-detail-text')).length > 0, 'details are there');
    await page.waitForTimeout(5000);
    assert.equal(await g.state(), 'failed', 'the message stays');
    await context.unroute('**/' + file);
    await page.click('#notice-action');
    await g.started();
    await context.close();
  }
  // A start that takes too long: the content never arrives.
  {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.clock.install();
    await context.route('**/game.data', () => {});
    await page.goto(server.url + '?seed=1');
    await page.waitForTimeout(1000);
    await page.clock.runFor(21000);
    await game(page).inState('failed');
    assert.match(await text(page, 'notice-text'), /taking too long to start/);
    await context.close();
  }

  // ---- An import too large for a save is refused by its size, unread; and where the browser
  // does not keep the storage, the menu says so once a food is placed and offers the export.
  {
    const context = await browser.newContext({ ...phone, acceptDownloads: true });
    await context.addInitScript(() => {
      window.wwReads = 0;
      const read = Blob.prototype.arrayBuffer;
      Blob.prototype.arrayBuffer = function () { window.wwReads++; return read.call(this); };
      window.wwPersistAsked = 0;
      navigator.storage.persisted = () => Promise.resolve(false);
      navigator.storage.persist = () => { window.wwPersistAsked++; return Promise.resolve(false); };
    });
    const page = await context.newPage();
    const g = game(page);
    await page.goto(server.url + '?seed=1');
    await g.started();
    assert.equal(await page.evaluate(() => window.wwPersistAsked), 0, 'nothing is asked at load');
    assert.ok(!(await visible(page, 'storage-note')));
    await g.buyFirstFood();
    await until('the storage line', () => visible(page, 'storage-note'));
    assert.equal(await page.evaluate(() => window.wwPersistAsked), 1);
    // At the next start too, though the food may have been eaten by then.
    await page.reload();
    await g.started();
    await until('the storage line after a reload', () => visible(page, 'storage-note'));
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#storage-export')]);
    assert.equal(download.suggestedFilename(), 'wldw.wnd');

    const walletBefore = await g.wallet();
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), page.click('#import-save')]);
    await chooser.setFiles({ name: 'huge.wnd', mimeType: 'application/octet-stream', buffer: Buffer.alloc((4 << 20) + 1, 1) });
    await until('the refusal', () => visible(page, 'message'));
    assert.match(await text(page, 'message'),
      /^Not imported, the save is unchanged: save file offset 0: the file is 4194305 bytes, more than a save file can be/);
    assert.equal(await page.evaluate(() => window.wwReads), 0, 'the file was not read');
    assert.equal(await g.wallet(), walletBefore);
    assert.equal(await g.state(), 'playing');
    await context.close();
  }

  // ---- The service worker's set.
  {
    const other = fs.mkdtempSync(path.join(os.tmpdir(), 'wildwend-next-'));
    for (const f of fs.readdirSync(site)) fs.copyFileSync(path.join(site, f), path.join(other, f));
    fs.appendFileSync(path.join(other, 'game-page.js'), '\n// the next build\n');
    const set = fs.readFileSync(path.join(sourceDir, 'cmake/WebSite.cmake'), 'utf8').match(/set\(WW_SET "([^"]*)"\)/)[1];
    execFileSync('cmake', [`-DSITE=${other}`, `-DTEMPLATE=${path.join(sourceDir, 'src/platform/web/page/sw.js')}`,
      `-DFILES=${set};icon-192.png;icon-512.png;icon-maskable-512.png`, '-P', path.join(sourceDir, 'cmake/ServiceWorkerSet.cmake')]);
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const g = game(page);
    const next = () => page.evaluate(() => fetch('game-page.js').then((r) => r.text()).then((t) => t.includes('the next build')));
    const update = () => page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    await page.goto(server.url + '?seed=1');
    await g.started();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until('the page to be served by the worker', () => page.evaluate(() => !!navigator.serviceWorker.controller));
    // The next build's deployment is cut before its module arrived: the old set starts.
    deploy(other, ['game.wasm']);
    await update();
    await page.waitForTimeout(1000);
    for (const offline of [false, true]) {
      await context.setOffline(offline);
      await page.reload();
      await g.started();
      assert.equal(await next(), false, 'the old build, whole');
      assert.ok(!(await visible(page, 'update-note')), 'no new version offered');
    }
    await context.setOffline(false);
    // The whole of it: offered while playing, used after the tap.
    deploy(other);
    await update();
    await until('"New version ready"', () => visible(page, 'update-note'));
    assert.equal(await next(), false, 'the page plays on with its own build');
    await Promise.all([page.waitForNavigation(), page.click('#update-restart')]);
    await g.started();
    assert.equal(await next(), true, 'the new build after the tap');
    await context.close();
    fs.rmSync(other, { recursive: true });
  }
  console.log('page start test passed');
} finally {
  await browser.close();
  server.stop();
  fs.rmSync(live, { recursive: true });
}
