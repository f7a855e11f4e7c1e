// The installed game: the service worker that keeps it for offline starts (a build's sw.js), the
// browser's offer to install it, and the short notice on the first start of a new version.

const UPDATED_MARK = 'thornvale-updated';
const NOTICE_MS = 4000;

export interface OfflineState {
  /** The browser offered to install the game (it meets every condition of an installed app). */
  installable: boolean;
  /** The worker registration, once made. */
  registration: ServiceWorkerRegistration | null;
  /** The notice shown on this start, if any. */
  notice: string;
}

export function startOffline(): OfflineState {
  const state: OfflineState = { installable: false, registration: null, notice: '' };
  // The browser's own offer to install stays as it is; the game only notes that it was made.
  window.addEventListener('beforeinstallprompt', () => {
    state.installable = true;
    document.documentElement.dataset.installable = 'true';
  });
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return state;
  navigator.serviceWorker
    .register('sw.js')
    .then((r) => (state.registration = r))
    .catch((e) => console.warn('Thornvale: the game cannot be kept for offline starts.', e));
  if (!navigator.serviceWorker.controller) keepSpritesLoadedWithoutWorker();
  void announceUpdate(state);
  return state;
}

// The worker keeps sprites as they pass through it. On the first start it serves the page only once
// it is ready, so the sprites shown before that (the top bar, the task bar, the faction choice) are
// handed to it by name; it reads them through the HTTP cache, so nothing is fetched twice.
function keepSpritesLoadedWithoutWorker(): void {
  const sprites = new URL('sprites/', document.baseURI).href;
  let pending: string[] = [];
  const send = () => {
    const worker = navigator.serviceWorker.controller;
    if (!worker || pending.length === 0) return;
    worker.postMessage({ keep: pending });
    pending = [];
  };
  const note = (entries: PerformanceEntryList) => {
    for (const e of entries as PerformanceResourceTiming[]) {
      if (e.workerStart === 0 && e.name.startsWith(sprites)) pending.push(e.name);
    }
    send();
  };
  note(performance.getEntriesByType('resource'));
  new PerformanceObserver((list) => note(list.getEntries())).observe({ type: 'resource' });
  navigator.serviceWorker.addEventListener('controllerchange', send);
}

// The new worker left a mark in its cache when it replaced an older one: this start is the new
// version's first.
async function announceUpdate(state: OfflineState): Promise<void> {
  if (!('caches' in window)) return;
  const mark = new URL(UPDATED_MARK, document.baseURI).href;
  for (const name of await caches.keys()) {
    if (!name.startsWith('thornvale-shell-')) continue;
    const cache = await caches.open(name);
    if (!(await cache.match(mark))) continue;
    await cache.delete(mark);
    state.notice = 'Thornvale was updated to its newest version.';
    showNotice(state.notice);
  }
}

function showNotice(text: string): void {
  const el = document.createElement('div');
  el.className = 'tv-update-notice';
  el.setAttribute('role', 'status');
  el.textContent = text;
  document.body.appendChild(el);
  setTimeout(() => el.remove(), NOTICE_MS);
}
