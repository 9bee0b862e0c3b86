// The game on a page as the browser tests see it, through the page's wwPage: its objects by path
// (their rectangles in CSS pixels), the wallet, and a finger's tap on an object.
//   const { describe, shown, wallet, expectWallet, tap } = gameOn(evaluate, tapAt);
// evaluate(fn, arg) runs fn in the page and gives back its JSON result; tapAt(x, y) taps there.
import { until } from './browser_common.mjs';

export function gameOn(evaluate, tapAt) {
  const describe = (p) => evaluate((p) => window.wwPage?.describe(p) ?? null, p);
  const shown = async (p) => !!(await describe(p))?.shown;
  const wallet = async () => (await describe('Money/Canvas/wallet'))?.text;
  return {
    describe, shown, wallet,
    expectWallet: (n) => until(`the wallet to show ${n}`, async () => (await wallet()) === String(n), 15000)
      .catch(async (e) => { throw new Error(e.message + `; it shows ${await wallet()}`); }),
    // On the middle of the object. The loading screen stays up a moment after a destination
    // loads, and a tap then only skips it.
    async tap(p) {
      await until('the loading screen to go', async () => !(await shown('Loading')), 15000);
      await until(p + ' to be shown', () => shown(p), 15000);
      const o = await describe(p);
      await tapAt(o.x + o.w / 2, o.y + o.h / 2);
    },
  };
}
