// What the idle main screen costs the browser: the renderer's main thread busy share (the time
// its tasks took, from chromium's own Performance metrics, over the wall time) and the CPU of all
// the browser's processes together, while the main screen at the Japanese Forest plays for 10 s
// untouched: with the scenery moving and with "Disable animations" on, each paced and unpaced
// (every display frame run, as before the pacing). Headless chromium without a GPU, phone-sized.
//   node bench/web/idle.mjs [SITE]       (after: cmake --build --preset web)
import fs from 'node:fs';
import path from 'node:path';
import { launch, phone, serve, sourceDir } from '../../tests/web/browser_common.mjs';

const site = path.resolve(process.argv[2] || path.join(sourceDir, 'build/web/site'));
const seconds = 10;

// CPU seconds used so far by the process `root` and everything it started (Linux's /proc).
function cpuSeconds(root) {
  const parent = new Map(), ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(f[1]));
      ticks.set(Number(pid), Number(f[11]) + Number(f[12]));
    } catch { /* gone */ }
  }
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = pid; p > 1; p = parent.get(p)) if (p === root) { total += t; break; }
  }
  return total / 100; // clock ticks of 10 ms
}

const server = await serve(site);
const browser = await launch();
try {
  // The browser is the one child of this process that runs chromium (the other serves the site).
  const root = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map(Number).find((pid) => {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === process.pid &&
        fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('chrom');
    } catch { return false; }
  });
  // `unpaced`: every display frame run, as before the frames were paced.
  const measure = async (still, unpaced) => {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(server.url + '?seed=1');
    await page.waitForFunction(() => document.body.dataset.frames === 'first');
    const tap = async (p) => {
      await page.waitForFunction((p) => wwPage.describe(p)?.shown && !wwPage.describe('Loading')?.shown, p);
      const o = await page.evaluate((p) => wwPage.describe(p), p);
      await page.touchscreen.tap(o.x + o.w / 2, o.y + o.h / 2);
      await page.waitForTimeout(400);
    };
    await tap('notification-ok-button');
    if (still) {
      await tap('options-icon');
      await tap('disable-animations');
      await page.keyboard.press('Escape');
    }
    if (unpaced) await page.evaluate(() => { Module._ww_next_frame_seconds = () => 0; });
    await page.waitForTimeout(2000); // past the input's second of fast frames and any closing menu
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metric = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      const get = (n) => metrics.find((m) => m.name === n).value;
      return { task: get('TaskDuration'), at: get('Timestamp'), cpu: cpuSeconds(root) };
    };
    const drawn = async () => { const f = await page.evaluate(() => wwPage.framesDrawn()); return f.whole + f.partly; };
    const before = await metric(), framesBefore = await drawn();
    await page.waitForTimeout(seconds * 1000);
    const after = await metric(), framesAfter = await drawn();
    await context.close();
    const wall = after.at - before.at;
    return { busy: (after.task - before.task) / wall, cpu: (after.cpu - before.cpu) / wall,
      drawn: (framesAfter - framesBefore) / wall };
  };
  for (const [name, still, budget] of [['scenery moving', false, 5], ['animations disabled', true, 1]]) {
    for (const unpaced of [false, true]) {
      const m = await measure(still, unpaced);
      console.log(`idle main screen, ${name}${unpaced ? ', unpaced' : ''}: ` +
        `renderer main thread ${(m.busy * 100).toFixed(1)} % busy${unpaced ? '' : ` (budget ${budget} %)`}, ` +
        `browser ${(m.cpu * 100).toFixed(0)} % of a core, ${m.drawn.toFixed(1)} frames drawn a second`);
    }
  }
} finally {
  await browser.close();
  server.stop();
}
