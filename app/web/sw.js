// Keeps the game's files in the browser, so that it starts and plays offline once it
// has been opened. scripts/web.sh writes the build's own name in place of @VERSION@,
// so that a new build replaces the files kept for the old one.
const CACHE = 'crust-rush-@VERSION@';
const FILES = [
  './', 'index.html', 'crust-rush.js', 'crust-rush.wasm', 'crust-rush.data',
  'manifest.webmanifest', 'icon.svg',
];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('crust-rush-') && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

// The kept copy first; anything else (the home-screen icons) from the network.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
