// The game's service worker: it keeps every file of the site in a cache of its own version, so
// that once the page has been opened the game starts and plays with no network, and serves the
// site's files from there. A new version of the site brings a new worker (the version is the
// files' content): it fetches only the files that changed, takes over at once, so the next visit
// plays the new version, and drops the caches of older versions.
'use strict';

// The version and every file of the site (path beside this worker: its content's hash), written
// in when the site is made (site/SiteSeal.js).
const Site = { version: 'unsealed', files: {} };

const Scope = self.registration.scope;
// Versions of the game at other places of the same host keep caches of their own.
const CachePrefix = 'gapjack ' + Scope + ' ';
const CacheName = CachePrefix + Site.version;
// The header a kept file carries its content's hash in, so a later version can take it over.
const HashHeader = 'X-Gapjack-Content';

function addressOf(path) {
  return new URL(path, Scope).href;
}

// A file of an older version with the same content, or a fresh one from the network.
async function fileFor(path, hash) {
  const older = await caches.match(addressOf(path));
  if (older && older.headers.get(HashHeader) === hash) return older;
  const response = await fetch(addressOf(path), { cache: 'no-cache' });
  if (!response.ok) throw new Error(path + ': ' + response.status);
  const headers = new Headers(response.headers);
  headers.set(HashHeader, hash);
  return new Response(await response.blob(), { status: response.status, statusText: response.statusText, headers });
}

async function keepSite() {
  const cache = await caches.open(CacheName);
  await Promise.all(Object.entries(Site.files).map(async ([path, hash]) => {
    await cache.put(addressOf(path), await fileFor(path, hash));
  }));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepSite().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(CachePrefix) && name !== CacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The site's path of an address in its scope: the page for the folder itself.
function sitePath(request) {
  if (!request.url.startsWith(Scope)) return null;
  const path = decodeURIComponent(new URL(request.url).pathname.slice(new URL(Scope).pathname.length));
  return path === '' && request.mode === 'navigate' ? 'index.html' : path;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const path = sitePath(event.request);
  if (path === null || !(path in Site.files)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CacheName);
    return (await cache.match(addressOf(path))) || fetch(event.request);
  })());
});
