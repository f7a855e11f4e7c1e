// Thornvale's service worker, written by the build (scripts/delivery.mjs) with the version and the
// shell filled in. It keeps the game's shell (page, code, module, styles, fonts, manifest) from the
// first start, so later starts load without the network and without asking it anything. Sprites
// are kept as they are first shown, those the first start showed before this worker served it
// included (the page lists them, see "keep"). Anything else, and every request that is not a plain
// GET of this site, goes to the network untouched: the game's own storage never passes through
// here.
//
// An update is a new build: its worker installs beside the running one and takes over when no page
// of the old one is open any more, so a running game never mixes two builds. Its first page then
// finds the mark "updated" and says so.
const VERSION = __VERSION__;
const SHELL = __SHELL__;
const SHELL_CACHE = `thornvale-shell-${VERSION}`;
const SPRITE_CACHE = `thornvale-sprites-${VERSION}`;
const UPDATED_MARK = 'thornvale-updated';
// Data the server may change without a new build: asked for first, kept for offline starts.
const NETWORK_FIRST = new Set(['remote-settings.json']);
const scope = new URL(self.registration.scope);
const shellUrls = new Set(SHELL.map((path) => new URL(path, scope).href));
const networkFirst = new Set([...NETWORK_FIRST].map((path) => new URL(path, scope).href));
// The page itself, however it is addressed.
const PAGE = new URL('index.html', scope).href;

self.addEventListener('install', (event) => {
  // Requests through the HTTP cache: files the first start just loaded are not fetched again.
  event.waitUntil(caches.open(SHELL_CACHE).then((cache) => cache.addAll([...shellUrls])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const names = await caches.keys();
      const old = names.filter((n) => n.startsWith('thornvale-') && n !== SHELL_CACHE && n !== SPRITE_CACHE);
      for (const name of old) await caches.delete(name);
      if (old.some((n) => n.startsWith('thornvale-shell-'))) {
        const cache = await caches.open(SHELL_CACHE);
        await cache.put(new URL(UPDATED_MARK, scope).href, new Response(VERSION));
      } else {
        // The first worker of this site: the page that installed it has no other build to mix
        // with, so it is served from here on (the world it then shows is kept for offline starts).
        await self.clients.claim();
      }
    })(),
  );
});

// The sprites a page loaded before this worker served it: kept as if they had passed through here
// (read through the HTTP cache, so nothing is fetched again).
self.addEventListener('message', (event) => {
  const keep = event.data?.keep;
  if (!Array.isArray(keep)) return;
  const sprites = new URL('sprites/', scope).href;
  const wanted = keep.filter((href) => typeof href === 'string' && href.startsWith(sprites) && !href.includes('?'));
  event.waitUntil(
    (async () => {
      const cache = await caches.open(SPRITE_CACHE);
      for (const href of wanted) {
        if (await cache.match(href)) continue;
        try {
          const response = await fetch(href);
          if (response.ok) await cache.put(href, response);
        } catch {
          // Offline or gone: kept the next time it is shown.
        }
      }
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  url.search = '';
  url.hash = '';
  const href = request.mode === 'navigate' && url.href === scope.href ? PAGE : url.href;
  if (networkFirst.has(href)) {
    event.respondWith(fromNetwork(href, request));
  } else if (shellUrls.has(href)) {
    event.respondWith(fromShell(href, request));
  } else if (href.startsWith(new URL('sprites/', scope).href)) {
    event.respondWith(fromSprites(href, request));
  }
});

async function fromShell(href, request) {
  const cached = await caches.match(href, { cacheName: SHELL_CACHE });
  return cached ?? fetch(request);
}

async function fromNetwork(href, request) {
  try {
    const response = await fetch(request);
    if (response.ok) await (await caches.open(SHELL_CACHE)).put(href, response.clone());
    return response;
  } catch (e) {
    const cached = await caches.match(href, { cacheName: SHELL_CACHE });
    if (cached) return cached;
    throw e;
  }
}

async function fromSprites(href, request) {
  const cache = await caches.open(SPRITE_CACHE);
  const cached = await cache.match(href);
  if (cached) return cached;
  const response = await fetch(request);
  if (response.ok) await cache.put(href, response.clone());
  return response;
}
