// Keeps the build as one set, so that after one visit the game starts with the network off and a
// page never runs one build's script with another's module or content. The set is named by a hash
// of its files and lists each file's SHA-256, both written in at build time. A new set is fetched
// afresh, each file checked against its hash, and only a whole one is ever installed: a deployment
// cut halfway leaves the old set in use, online and offline. The new set serves from the next
// start (or at once when the page asks, after the player's tap on "New version ready").
const SET = 'wildwend-@WW_SET_HASH@';
const FILES = @WW_SET_FILES@;

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      // 'no-cache': the server is asked every time (unchanged files cost a "not modified").
      const fetched = await Promise.all(Object.entries(FILES).map(async ([name, hash]) => {
        const response = await fetch(name, { cache: 'no-cache' });
        if (!response.ok) throw new Error(`${name}: ${response.status}`);
        const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
        if (digest !== hash) throw new Error(`${name} is not the file of this build`);
        return [name, response];
      }));
      const cache = await caches.open(SET);
      await Promise.all(fetched.map(([name, response]) => cache.put(name, response)));
    } catch (e) {
      await caches.delete(SET);
      throw e; // the install fails; the set in use stays
    }
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== SET && name.startsWith('wildwend')) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || './';
  if (!Object.prototype.hasOwnProperty.call(FILES, name)) return; // not the game's: the network's
  event.respondWith(caches.open(SET).then((c) => c.match(name)).then((kept) => kept || fetch(request)));
});
