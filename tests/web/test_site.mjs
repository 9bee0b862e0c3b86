// The site as the engines' test sees it: scripts/web_server.py behind a switchable network (cut,
// every open connection dropped, as when a phone loses its signal), and a clock the test can move
// on: each page begins at the same fixed time, and wwTestClock.forward(ms) (kept in the page's
// storage) moves every later reading on. The clock is written into the page as it is sent, so
// that it runs before anything else and is kept with the page wherever the page is kept.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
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

// Resolves to { url, offline(cut), worker, changes, stop() }. offline(true) cuts every
// connection, offline(/regexp/) those for the paths it matches, offline(false) none. `worker`,
// when set, is handed the service worker's script and gives back the one to send; `changes` maps
// a path to a function that changes its text as sent (a new build's, say), and the worker's list
// of the build's files then names the changed file.
export async function openSite(site, start) {
  const inner = await serve(site);
  const target = new URL(inner.url);
  let cut = () => false;
  const open = new Set();
  const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
  // The page as built and as sent, and so their hashes: the worker's list of the build's files
  // names the page it sends.
  const pages = () => {
    const built = fs.readFileSync(path.join(site, 'index.html'));
    const sent = Buffer.from(built.toString().replace('<head>', '<head>\n' + clockScript(start)));
    return { sent, built: sha256(built), hash: sha256(sent) };
  };
  const answer = (res, type, body) => {
    res.writeHead(200, { 'content-type': type, 'cache-control': 'no-cache', 'content-length': body.length });
    res.end(body);
  };
  const self = { url: '', worker: null, changes: {} };
  const proxy = http.createServer((req, res) => {
    const where = new URL(req.url, inner.url).pathname;
    if (cut(where)) { req.socket.destroy(); return; }
    if (/^\/(index\.html)?$/.test(where)) { answer(res, 'text/html; charset=utf-8', pages().sent); return; }
    const script = where === '/sw.js';
    const change = self.changes[where];
    const headers = { ...req.headers };
    if (script || change) { delete headers['accept-encoding']; delete headers['if-modified-since']; }
    const up = http.request({ host: target.hostname, port: target.port, path: req.url, method: req.method, headers }, (r) => {
      if (!(script || change) || r.statusCode !== 200) { res.writeHead(r.statusCode, r.headers); r.pipe(res); return; }
      const parts = [];
      r.on('data', (p) => parts.push(p));
      r.on('end', () => {
        let text = Buffer.concat(parts).toString();
        if (change) { answer(res, r.headers['content-type'], Buffer.from(change(text))); return; }
        const { built, hash } = pages();
        text = text.replaceAll(built, hash);
        // A changed file is listed with its new hash.
        for (const [file, f] of Object.entries(self.changes)) {
          const original = fs.readFileSync(path.join(site, file));
          text = text.replaceAll(sha256(original), sha256(Buffer.from(f(original.toString()))));
        }
        if (self.worker) text = self.worker(text);
        answer(res, 'text/javascript; charset=utf-8', Buffer.from(text));
      });
    });
    up.on('error', () => res.destroy());
    req.pipe(up);
  });
  proxy.on('connection', (s) => { open.add(s); s.on('close', () => open.delete(s)); });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  return Object.assign(self, {
    url: `http://127.0.0.1:${proxy.address().port}/`,
    offline(now) {
      cut = now === true ? () => true : now ? (p) => now.test(p) : () => false;
      if (now === true) for (const s of open) s.destroy();
    },
    stop() { proxy.close(); for (const s of open) s.destroy(); inner.stop(); },
  });
}
