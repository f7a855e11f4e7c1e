// Boots the game: services, the module, the renderer, input, then the frame loop.
import './styles/base.css';
import './styles/theme.css';
import './styles/soul.css';
import './styles/achievements.css';
import './styles/debug.css';
import './styles/army.css';
import './styles/upgrades.css';
import './styles/demo.css';
import './styles/artefacts.css';
import './styles/skills.css';
import './styles/shop.css';
import './styles/screens.css';
import './styles/saves.css';
import './styles/offline.css';
import './styles/tutorial.css';
import { ElsewhereNotice } from './host/ElsewhereNotice';
import { Host } from './host/Host';
import { Input } from './input/Input';
import { loadModule } from './module';
import { startOffline } from './offline';
import { Renderer } from './render/Renderer';
import { createServices } from './services';
import { GameLock } from './services/gameLock';
import { IndexedDbBackend } from './services/indexedDbBackend';
import { pageLocalStorage, SaveStore, type StoreStats } from './services/saveStore';
import { settings } from './settings';

// Asks the browser not to evict the save under storage pressure; the answer is only recorded.
function askForPersistentStorage(stats: StoreStats): void {
  const storage = navigator.storage;
  if (!storage?.persist) return;
  storage
    .persisted()
    .then((already) => already || storage.persist())
    .then((granted) => {
      stats.persisted = granted;
      if (!granted) console.info('Thornvale: the browser may clear this site\'s storage under pressure.');
    })
    .catch(() => {});
}

async function main(): Promise<void> {
  const stage = document.getElementById('stage');
  const overlays = document.getElementById('overlays');
  if (!stage || !overlays) throw new Error('the page has no #stage or #overlays');
  document.documentElement.dataset.thornvale = 'booting';

  const offline = startOffline();
  // The style sheets load without holding up the page's first paint; the game shows on them.
  await Promise.all(
    [...document.querySelectorAll<HTMLLinkElement>('link[rel="stylesheet"]')].map((link) =>
      link.sheet ? undefined : new Promise((done) => link.addEventListener('load', done, { once: true })),
    ),
  );
  // The module loads while the game's lock is taken and the save's store opens; the services it
  // calls are handed to it once the store is open, before it boots. Once loaded, it runs the
  // save's load path once on a small record of its own (tv_prepare_load), so the browser compiles
  // that path during the store's wait and not during the load of the stored save.
  const loading = loadModule({
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  }).then((m) => {
    m._tv_prepare_load();
    return m;
  });
  // Awaited below; a failure meanwhile is not an unhandled one.
  loading.catch(() => undefined);
  // One tab plays at a time: this one waits until the game is free or moves here.
  const lock = new GameLock();
  let host: Host | null = null;
  let store: SaveStore | null = null;
  const notice = new ElsewhereNotice(overlays, () => (host ? GameLock.reloadToPlayHere() : lock.takeOver()));
  const giveWay = () => {
    store?.close();
    host?.giveWay();
    notice.show();
  };
  lock.onLost = giveWay;
  lock.onHandOver = async () => {
    // Saved as when the page is left; the other tab starts from it once it is on disk.
    host?.call((m) => m._tv_quit());
    await store?.whenSettled();
    giveWay();
  };
  await lock.acquire(() => notice.show());
  notice.hide();
  document.documentElement.dataset.thornvale = 'booting';

  store = await SaveStore.open(pageLocalStorage(), new IndexedDbBackend());
  if (!lock.isHeld()) return giveWay();
  askForPersistentStorage(store.stats);
  const services = createServices(settings, overlays, store);
  const module = await loading;
  module.services = services;
  if (!lock.isHeld()) return giveWay();
  const renderer = new Renderer(stage, { spriteFolder: settings.spriteFolder });
  const game = new Host(module, renderer);
  host = game;
  // Diagnosis from the browser console and the browser tests.
  Object.assign(window, { thornvale: { host: game, services, renderer, store, lock, offline } });

  game.boot();
  if (game.getState() !== 'running') return;
  new Input(stage, game).attach();
  game.onVisibilityChanged((visible) => services.socialSdk.visibilityChanged(visible));
  services.delivery.connect((fn) => game.call(fn));
}

main().catch((e) => {
  document.documentElement.dataset.thornvale = 'failed';
  console.error('Thornvale could not start.', e);
  const stage = document.getElementById('stage');
  document.getElementById('boot')?.remove();
  if (stage) stage.textContent = 'The game could not start. Reload the page to try again.';
});
