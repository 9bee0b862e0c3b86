// What the browser test and the budget measurement share: the site served on a free port, and
// Debian's chromium (or the one named by WW_CHROMIUM, or the first chromium on PATH) at a phone's size.
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { chromium } from 'playwright-core';

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export function findChromium() {
  if (process.env.WW_CHROMIUM) return process.env.WW_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  return null;
}

// Resolves to { url, stop() } once the server prints its address. With `sent`, each answer's path
// and bytes are handed to it.
export function serve(site, sent) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(sourceDir, 'scripts/web_server.py'), site, ...(sent ? ['--log'] : [])],
      { stdio: ['ignore', 'pipe', sent ? 'pipe' : 'inherit'] });
    if (sent) {
      createInterface({ input: server.stderr }).on('line', (line) => {
        const answer = /^(\S+) (\d+)$/.exec(line);
        if (answer) sent(answer[1], Number(answer[2]));
        else console.error(line);
      });
    }
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the site server ended (${code})`)));
    createInterface({ input: server.stdout }).once('line', (url) => resolve({ url, stop: () => server.kill() }));
  });
}

export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium found (scripts/deps web installs it; WW_CHROMIUM names another)');
  // The closed network here refuses the browser's own background connections: turned off.
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Resolves once `check()` is true, asked every 50 ms; throws naming `what` after `timeout` ms.
export async function until(what, check, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}
