// Keeps this build of the game in the browser's cache, so it starts with no network after the first visit.
// The build's files are named the same in every build: a new build is a new cache (its id and its files are
// written in at build time), fetched whole before it takes over, and the old one is dropped.
'use strict';
const cacheName = 'sandbag-@SANDBAG_BUILD_ID@';
const files = [@SANDBAG_OFFLINE_FILES@];  // written in by cmake/web.cmake's list

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('sandbag-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cached copy first (the page's query string is the game's command line, not another page).
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
