// Keeps the game's files in the browser, so that it starts and plays offline once it
// has been opened. scripts/web.sh writes the build's own name in place of @VERSION@,
// so that a new build replaces the files kept for the old one.
const CACHE = 'crust-rush-@VERSION@';
// The page is kept once, under its folder's address ('./', where the home screen opens
// it), and answers every visit to the page, whichever of its two addresses is asked for.
const PAGE = './';
const FILES = [
  PAGE, 'crust-rush.js', 'crust-rush.wasm', 'crust-rush.data', 'manifest.webmanifest', 'icon.svg',
];
const PAGE_PATHS = [PAGE, 'index.html'].map(function (name) {
  return new URL(name, self.location).pathname;
});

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
  const page = event.request.mode === 'navigate' &&
    PAGE_PATHS.includes(new URL(event.request.url).pathname);
  const request = page ? PAGE : event.request;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
