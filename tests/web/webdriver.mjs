// A small W3C WebDriver client over HTTP, for WebKit's driver (WebKitWebDriver, which speaks the
// classic protocol only): a session, its windows, scripts, pointer actions and screenshots.
import { spawn } from 'node:child_process';
import net from 'node:net';

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

export class WebDriver {
  // Starts the driver program and a session in its browser.
  static async start(program, capabilities = {}) {
    const port = await freePort();
    const driver = spawn(program, [`--port=${port}`], { stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    driver.stderr.on('data', (d) => { said += d; });
    const base = `http://127.0.0.1:${port}`;
    const end = Date.now() + 20000;
    for (;;) {
      if (driver.exitCode !== null) throw new Error(`${program} ended (${driver.exitCode}): ${said}`);
      try {
        if ((await fetch(base + '/status')).ok) break;
      } catch { /* not listening yet */ }
      if (Date.now() > end) throw new Error(`${program} did not answer on port ${port}: ${said}`);
      await new Promise((r) => setTimeout(r, 100));
    }
    const wd = new WebDriver(base, driver);
    const { sessionId } = await wd.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    wd.session = `/session/${sessionId}`;
    return wd;
  }

  constructor(base, driver) { this.base = base; this.driver = driver; this.session = ''; }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
      const v = answer.value || {};
      throw new Error(`WebDriver ${method} ${path.replace(this.session, '')}: ${v.error}: ${v.message}`);
    }
    return answer.value;
  }

  command(method, path, body) { return this.send(method, this.session + path, body); }

  async stop() {
    try { await this.send('DELETE', this.session); } catch { /* the browser is gone already */ }
    this.driver.kill();
  }
}
