// Light on a phone: at rest the game asks the browser for no frames while the world still pays
// each second, the music pauses with the page, and the installed game starts a second time with
// the network off and picks up a new version at the next start.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { serve } from '../../scripts/serve.mjs';
import {
  chromiumPath,
  DIST,
  newPhonePage,
  node,
  openGame,
  textAt,
  useGame,
  waitFor,
  waitForClipEnd,
  waitForHidden,
  waitForShown,
} from './support.mjs';

const FACTIONS = 'UI/Windows/FactionSelectWindow';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const BUILDINGS = 'UI/Windows/BuildingsWindow';

/** A player who has met the lessons chooses the Humans, taps ten gold together and buys the first
 * building. Every task-bar button shows. */
async function playUntilTheWorldPays(page) {
  await waitForShown(page, FACTIONS, 20000);
  await page.tap(node(`${FACTIONS}/factions/FactionButton[1]`));
  await waitForShown(page, 'UI/Windows/AskWindow');
  await page.tap(node('UI/Windows/AskWindow/acceptButton'));
  await waitForHidden(page, FACTIONS, 20000);
  const gold = async () => Number(await textAt(page, GOLD));
  for (let i = 0; i < 30 && (await gold()) < 12; i++) await page.touchscreen.tap(200, 420);
  await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
  const buy = node(`${BUILDINGS}/scroll/listContener/BuildingItem[0]/buyButton`);
  await waitFor(() => page.locator(buy).isVisible(), { what: 'the first building to be on offer' });
  await page.tap(buy);
  await waitFor(async () => (await textAt(page, 'UI/TopBar/totalValue')) !== 'Total: 0/s', { what: 'production' });
  await page.tap(node(`${BUILDINGS}/closeButton`));
  await waitForHidden(page, BUILDINGS);
}

// playwright-core is installed with the web shell's packages.
const { chromium } = createRequire(new URL('../../platform/web/shell/package.json', import.meta.url))('playwright-core');

function launchProfile(dir) {
  return chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: { width: 390, height: 844 },
    hasTouch: true,
    isMobile: true,
  });
}

const counters = (page) =>
  page.evaluate(() => {
    const h = window.thornvale.host;
    return { frames: h.frames, framesRun: h.framesRun, animationFrames: h.animationFrames, elapsed: h.elapsed };
  });

/** Lets every playing clip end, then watches the page at rest for `seconds`: the animation frames
 * asked for, the frames the engine ran and the seconds it counted, and the gold texts shown. */
async function rest(page, seconds) {
  await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'), null, { timeout: 5000 });
  const before = await counters(page);
  const shown = new Set();
  const start = Date.now();
  while (Date.now() - start < seconds * 1000) {
    shown.add(await textAt(page, GOLD));
    await new Promise((resume) => setTimeout(resume, 100));
  }
  const after = await counters(page);
  return {
    animationFrames: after.animationFrames - before.animationFrames,
    ran: after.framesRun - before.framesRun,
    counted: after.elapsed - before.elapsed,
    wall: (Date.now() - start) / 1000,
    shown,
  };
}

// The task bar's windows, each with its own periodic refresh.
const WINDOWS = [
  ['buildingBtn', BUILDINGS],
  ['upgradeBtn', 'UI/Windows/UpgradeWindow'],
  ['unitsBtn', 'UI/Windows/UnitWindow'],
  ['spellBtn', 'UI/Windows/SkillWindow'],
  ['artifactsBtn', 'UI/Windows/ArtefactWindow'],
  ['itemshopBtn', 'UI/Windows/ShopWindow'],
  ['achievBtn', 'UI/Windows/AchievementWindow'],
  ['soulBtn', 'UI/Windows/SoulWindow'],
];

const setVisibility = (page, state) =>
  page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);

describe('light on a phone', () => {
  const game = useGame();

  test('at rest the engine asks for no frames for 5 s while the gold still changes each second', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      await playUntilTheWorldPays(page);
      const { animationFrames, ran, counted, wall, shown } = await rest(page, 5);
      assert.equal(animationFrames, 0, 'no animation frame was asked for');
      assert.ok(shown.size >= 4, `the gold changed each second: ${[...shown].join(' ')}`);
      // The engine woke for what was due, and its clock kept up with the wall clock.
      assert.ok(ran >= 4 && ran <= 20, `${ran} frames run in 5 s`);
      assert.ok(Math.abs(counted - wall) < 1.2, `the engine counted ${counted.toFixed(2)} s in ${wall.toFixed(2)} s`);
      // The taps sounded; once they were over the effects' context stopped rendering silence.
      assert.equal(await page.evaluate(() => window.thornvale.services.audio.effectsState()), 'suspended');
      // A tap wakes it at once.
      const gold = Number(await textAt(page, GOLD));
      await page.touchscreen.tap(200, 420);
      await waitFor(async () => Number(await textAt(page, GOLD)) > gold, { timeout: 500, what: 'the tap to pay' });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('every window of the task bar lets the page sleep, open and after closing', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      await playUntilTheWorldPays(page);
      for (const [button, window] of WINDOWS) {
        await page.tap(node(`UI/Taskbar/buttons/${button}`));
        await waitForShown(page, window);
        // The engine's own wait for the opening clip ends a frame or two after the page's.
        await waitForClipEnd(page, window);
        const open = await rest(page, 2);
        assert.equal(open.animationFrames, 0, `${window} open: no animation frame`);
        assert.ok(open.shown.size >= 2, `${window} open: the gold still pays`);
        await page.tap(node(`${window}/closeButton`));
        await waitForHidden(page, window);
      }
      const closed = await rest(page, 5);
      assert.equal(closed.animationFrames, 0, 'all closed again: no animation frame');
      assert.ok(closed.ran <= 20, `${closed.ran} frames run in 5 s`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('hiding the page pauses the music and showing it plays on; the music waits for a touch', async () => {
    const { context, page, errors } = await newPhonePage(game.browser);
    try {
      await openGame(page, game.server.url);
      await waitForShown(page, FACTIONS, 20000);
      const music = () => page.evaluate(() => window.thornvale.services.audio.musicState());
      const fetched = () => page.evaluate(() => performance.getEntriesByType('resource').some((e) => e.name.includes('/audio/')));
      assert.equal(await music(), null, 'no music before a touch');
      assert.equal(await fetched(), false, 'the music is not fetched before a touch');
      await page.touchscreen.tap(20, 200);
      const playing = await waitFor(music, { until: (m) => m?.playing, what: 'the music to play' });
      assert.match(playing.src, /audio\/theme\.opus$/, 'Opus where the browser plays it');
      assert.ok(playing.loop, 'the music loops');
      await setVisibility(page, 'hidden');
      await waitFor(music, { until: (m) => !m.playing, what: 'hidden: the music to pause' });
      await setVisibility(page, 'visible');
      await waitFor(music, { until: (m) => m.playing, what: 'the music to play on' });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('the manifest and the service worker are found and the game is installable', async () => {
    // A profile of its own: a browser does not offer to install from a private window.
    const profile = mkdtempSync(join(tmpdir(), 'thornvale-profile-'));
    const context = await launchProfile(profile);
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
      page.on('console', (m) => m.type() === 'error' && errors.push(`console: ${m.text()}`));
      await openGame(page, game.server.url);
      const scope = await page.evaluate(async () => (await navigator.serviceWorker.ready).scope);
      assert.equal(scope, game.server.url);
      const cdp = await context.newCDPSession(page);
      const { url, errors: manifestErrors, data } = await cdp.send('Page.getAppManifest');
      assert.equal(url, new URL('manifest.webmanifest', game.server.url).href);
      assert.deepEqual(manifestErrors, []);
      const parsed = JSON.parse(data);
      assert.deepEqual([parsed.name, parsed.display, parsed.orientation], ['Thornvale', 'standalone', 'portrait']);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'the browser finds nothing missing to install it');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test('the second start works offline, and a new version is picked up at the next start with a notice', async () => {
    // A copy of the site of its own: the test puts a new version on it.
    const root = mkdtempSync(join(tmpdir(), 'thornvale-site-'));
    cpSync(DIST, root, { recursive: true });
    const { server, url } = await serve(root, 0);
    const { context, page, errors } = await newPhonePage(game.browser);
    try {
      await openGame(page, url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await waitFor(() => page.evaluate(() => navigator.serviceWorker.controller !== null), { what: 'the worker to serve the page' });
      await waitForShown(page, FACTIONS, 20000);
      await page.close();

      await context.setOffline(true);
      const offline = await context.newPage();
      offline.on('pageerror', (e) => errors.push(`page: ${e.message}`));
      await openGame(offline, url);
      await waitForShown(offline, FACTIONS, 20000);
      const sprites = await offline.evaluate(() =>
        [...document.querySelectorAll('.tv-sprite')].filter((el) => el.getClientRects().length > 0).length,
      );
      assert.ok(sprites >= 3, `the interface's pictures show offline (${sprites})`);
      assert.equal(await offline.evaluate(() => window.thornvale.offline.notice), '');
      await offline.close();
      await context.setOffline(false);

      // A new build on the server: a worker of another version.
      const sw = readFileSync(join(root, 'sw.js'), 'utf8').replace(/const VERSION = "([0-9a-f]+)";/, 'const VERSION = "$1next";');
      writeFileSync(join(root, 'sw.js'), sw);
      rmSync(join(root, 'sw.js.br'), { force: true });
      rmSync(join(root, 'sw.js.gz'), { force: true });
      const during = await context.newPage();
      await openGame(during, url);
      await waitFor(() => during.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting)), {
        timeout: 15000,
        what: 'the new version to be ready',
      });
      assert.equal(await during.evaluate(() => window.thornvale.offline.notice), '', 'the running start goes on as it is');
      await during.close();

      const next = await context.newPage();
      await openGame(next, url);
      const notice = next.locator('.tv-update-notice');
      await waitFor(() => notice.count(), { what: 'the update notice' });
      assert.equal(await notice.textContent(), 'Thornvale was updated to its newest version.');
      const caches = await next.evaluate(() => caches.keys());
      assert.equal(caches.filter((n) => n.startsWith('thornvale-shell-')).length, 1, `old versions are dropped: ${caches}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
      await new Promise((done) => server.close(done));
      rmSync(root, { recursive: true, force: true });
    }
  });
});
