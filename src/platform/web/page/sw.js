// Keeps everything the game needs, so that after one visit it starts with the network off. The
// network comes first while there is one (a new build is seen at once); the kept copy serves
// when it fails.
const CACHE = 'wildwend';
const FILES = ['./', 'index.html', 'game-page.js', 'access.js', 'page.css', 'game.js', 'game.wasm', 'game.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((c) => c.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true })
        .then((kept) => kept || Response.error())));
});
