// The browser build's budgets, measured in Debian's chromium at a phone's size on localhost:
// what the first visit downloads (compressed, as served), the time from navigation to the first
// frame (a first visit and a visit with the service worker), and the time of a frame with the
// shop open, as it stands and drawn anew, with the canvas's drawing flushed.
//   node bench/web/budgets.mjs [SITE]       (after: cmake --build --preset web)
import path from 'node:path';
import { launch, phone, serve, sourceDir } from '../../tests/web/browser_common.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
const runs = 7;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
let counting = null;
const server = await serve(site, (file, bytes) => { if (counting) counting.push([file, bytes]); });
const browser = await launch();
try {
  const cold = [], warm = [], downloads = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    counting = [];
    await page.goto(server.url);
    await page.waitForFunction(() => window.wwFirstFrame);
    cold.push(await page.evaluate(() => wwFirstFrame));
    // The first visit is over once the service worker holds everything.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(500);
    downloads.push(counting.reduce((n, [, b]) => n + b, 0));
    counting = null;
    await page.reload();
    await page.waitForFunction(() => window.wwFirstFrame);
    warm.push(await page.evaluate(() => wwFirstFrame));
    await context.close();
  }

  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(server.url + '?seed=1');
  await page.waitForFunction(() => window.wwFirstFrame);
  const shown = async (p) => !!(await page.evaluate((p) => wwPage.describe(p), p))?.shown;
  const until = async (check) => {
    for (const end = Date.now() + 10000; !(await check()) && Date.now() < end;) await page.waitForTimeout(50);
  };
  // A touch before the loading screen lifts is the loading screen's.
  const tap = async (p, opens) => {
    await until(async () => !(await shown('Loading')) && (await shown(p)));
    const o = await page.evaluate((p) => wwPage.describe(p), p);
    await page.touchscreen.tap(o.x + o.w / 2, o.y + o.h / 2);
    await until(opens);
  };
  await tap('notification-ok-button', async () => !(await shown('Notification-Wrapper')));
  await tap('food-icon', () => shown('Food-Store'));
  await page.waitForTimeout(1000); // the shop's opening
  const frames = await page.evaluate(() => {
    const canvas = document.getElementById('game').getContext('2d');
    const time = (whole) => {
      const ms = [];
      for (let i = 0; i < 300; i++) {
        if (whole) Module._ww_redraw_whole();
        const t = performance.now();
        Module._ww_frame(1 / 60);
        canvas.getImageData(0, 0, 1, 1); // waits for the drawing to reach the canvas's pixels
        ms.push(performance.now() - t);
      }
      ms.sort((a, b) => a - b);
      return ms[150];
    };
    return { asItStands: time(false), anew: time(true), shopOpen: wwPage.describe('Food-Store')?.shown };
  });
  await context.close();

  const kb = (b) => (b / 1024).toFixed(0) + ' KiB';
  console.log(`first visit downloads (median of ${runs}): ${kb(median(downloads))} (budget 1024 KiB)`);
  console.log(`navigation to first frame, first visit (median): ${median(cold).toFixed(0)} ms (budget 1000 ms)`);
  console.log(`navigation to first frame, with the service worker (median): ${median(warm).toFixed(0)} ms`);
  console.log(`frame with the shop open${frames.shopOpen ? '' : ' (the shop did not open!)'}, median of 300: ` +
    `${frames.asItStands.toFixed(2)} ms as it stands, ${frames.anew.toFixed(2)} ms drawn anew (budget 4 ms)`);
} finally {
  await browser.close();
  server.stop();
}
