// The site as the engines' test sees it: scripts/web_server.py behind a switchable network (cut,
// every open connection dropped, as when a phone loses its signal), and a clock the test can move
// on: each page begins at the same fixed time, and wwTestClock.forward(ms) (kept in the page's
// storage) moves every later reading on. The clock is written into each HTML page as it passes,
// so that it runs before anything else and is kept with the page wherever the page is kept.
import http from 'node:http';
import { serve } from './browser_common.mjs';

function clockScript(start) {
  const clock = (start) => {
    const Real = Date, key = 'wwTestClock';
    const s = JSON.parse(localStorage.getItem(key) || 'null') || { start, real: Real.now(), ahead: 0 };
    localStorage.setItem(key, JSON.stringify(s));
    const now = () => s.start + s.ahead + (Real.now() - s.real);
    window.Date = class extends Real {
      constructor(...a) { if (a.length) super(...a); else super(now()); }
      static now() { return now(); }
    };
    window.wwTestClock = { forward(ms) { s.ahead += ms; localStorage.setItem(key, JSON.stringify(s)); } };
  };
  return `<script>(${clock})(${start});</script>`;
}

// Resolves to { url, offline(cut), stop() }.
export async function openSite(site, start) {
  const inner = await serve(site);
  const target = new URL(inner.url);
  let cut = false;
  const open = new Set();
  const proxy = http.createServer((req, res) => {
    if (cut) { req.socket.destroy(); return; }
    const html = /(\/|\.html)$/.test(new URL(req.url, inner.url).pathname);
    const headers = { ...req.headers };
    // A page is always sent whole, so that the clock can be written into it.
    if (html) { delete headers['accept-encoding']; delete headers['if-modified-since']; }
    const up = http.request({ host: target.hostname, port: target.port, path: req.url, method: req.method, headers }, (r) => {
      if (!html || r.statusCode !== 200) { res.writeHead(r.statusCode, r.headers); r.pipe(res); return; }
      const parts = [];
      r.on('data', (p) => parts.push(p));
      r.on('end', () => {
        const body = Buffer.from(Buffer.concat(parts).toString().replace('<head>', '<head>\n' + clockScript(start)));
        const answer = { ...r.headers, 'content-length': body.length };
        delete answer['last-modified'];
        res.writeHead(200, answer);
        res.end(body);
      });
    });
    up.on('error', () => res.destroy());
    req.pipe(up);
  });
  proxy.on('connection', (s) => { open.add(s); s.on('close', () => open.delete(s)); });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${proxy.address().port}/`,
    offline(now) {
      cut = now;
      if (cut) for (const s of open) s.destroy();
    },
    stop() { proxy.close(); for (const s of open) s.destroy(); inner.stop(); },
  };
}
