// The three browser engines behind one small interface, each from Debian's packages: chromium
// (playwright-core over CDP), firefox-esr (puppeteer-core over WebDriver BiDi) and WebKit
// (WebKitWebDriver, classic WebDriver; it needs a display, e.g. xvfb-run).
//   const browser = await openEngine('firefox');  const page = await browser.newPage();
// A page: goto(url), reload(), run(fn, arg) (fn runs in the page with a JSON argument and gives
// back a JSON value, without granting the page a user activation), tap(x, y) (a real touch, in
// CSS pixels), chooseFile(selector, path), screenshot(path), close().
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';
import { launch, phone } from './browser_common.mjs';
import { WebDriver } from './webdriver.mjs';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// The function's source and argument as one expression that resolves to the result in JSON.
function call(fn, arg) {
  return `Promise.resolve((${fn})(${JSON.stringify(arg ?? null)}))` +
    '.then((v) => JSON.stringify(v === undefined ? null : v))';
}

async function chromium() {
  const browser = await launch();
  const context = await browser.newContext(phone);
  return {
    name: 'chromium',
    async newPage() {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        // Playwright's own evaluate counts as a user gesture: plain CDP does not.
        async run(fn, arg) {
          const r = await cdp.send('Runtime.evaluate', { expression: call(fn, arg), awaitPromise: true, returnByValue: true });
          if (r.exceptionDetails) throw new Error('in the page: ' + (r.exceptionDetails.exception?.description ?? r.exceptionDetails.text));
          return JSON.parse(r.result.value);
        },
        tap: (x, y) => page.touchscreen.tap(x, y),
        chooseFile: (selector, file) => page.setInputFiles(selector, file),
        screenshot: (file) => page.screenshot({ path: file, scale: 'css' }),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function firefox() {
  const executablePath = process.env.WW_FIREFOX || '/usr/bin/firefox-esr';
  if (!fs.existsSync(executablePath)) throw new Error(`no firefox at ${executablePath} (scripts/deps web installs firefox-esr)`);
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath, headless: true,
    // The closed network here refuses the browser's own background connections: turned off.
    extraPrefsFirefox: { 'app.update.enabled': false, 'browser.safebrowsing.update.enabled': false,
      'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false },
  });
  return {
    name: 'firefox',
    async newPage() {
      const page = await browser.newPage();
      await page.setViewport({ width: phone.viewport.width, height: phone.viewport.height,
        deviceScaleFactor: phone.deviceScaleFactor, isMobile: true, hasTouch: true });
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        // puppeteer's evaluate asks BiDi for a user activation: the realm is called without one.
        async run(fn, arg) {
          const r = await page.mainFrame().mainRealm().realm.callFunction(
            `() => ${call(fn, arg)}`, true, { resultOwnership: 'none', userActivation: false });
          if (r.type === 'exception') throw new Error('in the page: ' + r.exceptionDetails.text);
          return JSON.parse(r.result.value);
        },
        tap: (x, y) => page.touchscreen.tap(x, y),
        chooseFile: async (selector, file) => (await page.$(selector)).uploadFile(file),
        screenshot: (file) => page.screenshot({ path: file }),
        close: () => page.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function webkit() {
  const program = process.env.WW_WEBKIT_DRIVER || 'WebKitWebDriver';
  const wd = await WebDriver.start(program);
  let current = await wd.command('GET', '/window');
  let first = true;
  let touch = true;
  return {
    name: 'webkit',
    async newPage() {
      let handle = current;
      if (first) first = false;
      // A window, not a tab: WebKitGTK's driver never finishes input actions in a tab behind
      // another (and then ends), and a page in a tab behind is hidden, which pauses the game.
      else handle = (await wd.command('POST', '/window/new', { type: 'window' })).handle;
      const here = async () => {
        if (current !== handle) { await wd.command('POST', '/window', { handle }); current = handle; }
      };
      await here();
      // The window is sized so that the page inside it has a phone's size.
      const inner = async () => JSON.parse((await wd.command('POST', '/execute/sync',
        { script: 'return JSON.stringify([innerWidth, innerHeight])', args: [] })));
      const { width, height } = phone.viewport;
      await wd.command('POST', '/window/rect', { width, height });
      const [w, h] = await inner();
      await wd.command('POST', '/window/rect', { width: 2 * width - w, height: 2 * height - h });
      const pointer = async (type, x, y) => {
        await here();
        await wd.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: type },
          actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
            { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 50 }, { type: 'pointerUp', button: 0 }] }] });
        await wd.command('DELETE', '/actions');
      };
      return {
        goto: async (url) => { await here(); await wd.command('POST', '/url', { url }); },
        reload: async () => { await here(); await wd.command('POST', '/refresh', {}); },
        async run(fn, arg) {
          await here();
          const r = await wd.command('POST', '/execute/async', {
            script: `const done = arguments[0]; ${call(fn, arg)}.then((v) => done({ v }), (e) => done({ e: String(e && e.stack || e) }));`,
            args: [],
          });
          if (r.e) throw new Error('in the page: ' + r.e);
          return JSON.parse(r.v);
        },
        // An older WebKitGTK driver has no touch pointer: the mouse's, real input events all the same.
        tap: async (x, y) => pointer(touch ? 'touch' : 'mouse', x, y).catch(async (e) => {
          if (!touch || !/unsupported|invalid argument/i.test(e.message)) throw e;
          touch = false;
          console.log('webkit: no touch pointer in this driver; taps are the mouse\'s');
          await pointer('mouse', x, y);
        }),
        async chooseFile(selector, file) {
          await here();
          const found = await wd.command('POST', '/element', { using: 'css selector', value: selector });
          await wd.command('POST', `/element/${Object.values(found)[0]}/value`, { text: file });
        },
        async screenshot(file) {
          await here();
          fs.writeFileSync(file, Buffer.from(await wd.command('GET', '/screenshot'), 'base64'));
        },
        async close() { await here(); await wd.command('DELETE', '/window'); current = null; },
      };
    },
    close: () => wd.stop(),
  };
}

export function openEngine(name) {
  const open = { chromium, firefox, webkit }[name];
  if (!open) throw new Error(`unknown engine '${name}' (${engineNames.join(', ')})`);
  return open();
}
