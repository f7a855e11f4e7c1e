// A browser with a profile on disk that a test can kill like a crash: launchPersistentContext over a
// folder, SIGKILL of the browser's main process (found by its --user-data-dir), and a relaunch over
// the same folder. Also reads the save the game loaded, decrypted here with the device's key.
import { createDecipheriv } from 'node:crypto';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  chromiumPath,
  CONSENT_GIVEN,
  CONSENT_KEY,
  node,
  storeLessonsDone,
  waitFor,
  waitForGame,
  waitForHidden,
  waitForShown,
} from './support.mjs';

const require = createRequire(new URL('../../platform/web/shell/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const SAVE_KEY = 'VGhvcm52YWxl';
export const DEVICE_KEY = 'thornvale.deviceId';

export function newProfileDir(name = 'profile') {
  return mkdtempSync(join(tmpdir(), `thornvale-${name}-`));
}

export function removeProfileDir(dir) {
  rmSync(dir, { recursive: true, force: true });
}

/**
 * Opens the profile in a phone-sized window. The player gave the privacy consent at an earlier
 * visit unless { consented: false }. A new profile holds a player who has met the lessons and not
 * chosen a faction (support.mjs's storeLessonsDone) unless { lessonsDone: false }; a relaunch over
 * a used profile starts from what the game kept there. errors collects console and page errors.
 */
export async function launchProfile(dir, { consented = true, lessonsDone = true, initScripts = [] } = {}) {
  // Before the browser writes its own files into the folder.
  const fresh = readdirSync(dir).length === 0;
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath(),
    args,
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
  });
  if (consented) {
    await context.addInitScript(
      ([key, value]) => {
        if (!localStorage.getItem(key)) localStorage.setItem(key, value);
      },
      [CONSENT_KEY, CONSENT_GIVEN],
    );
  }
  if (lessonsDone && fresh) await storeLessonsDone(context);
  for (const script of initScripts) await context.addInitScript(script);
  const page = context.pages()[0] ?? (await context.newPage());
  const errors = [];
  watchErrors(page, errors);
  return { context, page, errors };
}

export function watchErrors(page, errors) {
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
}

/** The pids of the browser running over the profile folder: its main process first. */
export function browserPids(dir) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let cmdline;
    try {
      cmdline = readFileSync(`/proc/${entry}/cmdline`, 'utf8').split('\0');
    } catch {
      continue;
    }
    if (!cmdline.some((a) => a === `--user-data-dir=${dir}`)) continue;
    found.push({ pid: Number(entry), main: !cmdline.some((a) => a.startsWith('--type=')) });
  }
  return found.sort((a, b) => Number(b.main) - Number(a.main)).map((p) => p.pid);
}

/** A crash: SIGKILL of the browser's main process, then of anything of it that is left. */
export async function killBrowser(context, dir) {
  const pids = browserPids(dir);
  if (pids.length === 0) throw new Error(`no browser runs over ${dir}`);
  // The whole tree at once: a renderer left alive could still finish a write.
  for (const pid of pids) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // Already gone.
    }
  }
  await waitFor(() => browserPids(dir).length === 0, { timeout: 10000, what: 'the killed browser to be gone' });
  // Playwright learns it from the closed pipe; whatever it says then is of no interest.
  await context.close().catch(() => {});
}

/** Hides the page as a phone does when the player leaves for another app: the game saves then. */
export async function setVisibility(page, state) {
  await page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

/** The store's figures: generation of the values, of the last durable commit, and so on. */
export function storeStats(page) {
  return page.evaluate(() => ({ ...window.thornvale.store.stats }));
}

/**
 * The record the game holds in its store, decrypted with the device's key (the save format is
 * tests/vectors/saveFormat.mjs's): { json, record } or { error }.
 */
export async function storedRecord(page) {
  const { save, id } = await page.evaluate(
    ([saveKey, deviceKey]) => ({ save: window.thornvale.store.get(saveKey), id: window.thornvale.store.get(deviceKey) }),
    [SAVE_KEY, DEVICE_KEY],
  );
  return decryptRecord(save, id);
}

export function decryptRecord(save, id) {
  if (!save || !id) return { error: 'nothing stored' };
  const bytes = Buffer.from(save, 'base64');
  const key = Buffer.alloc(32);
  Buffer.from(id, 'utf8').copy(key, 0, 0, 32);
  try {
    const decipher = createDecipheriv('aes-256-cbc', key, bytes.subarray(0, 16));
    const json = Buffer.concat([decipher.update(bytes.subarray(16)), decipher.final()]).toString('utf8');
    return { json, record: JSON.parse(json) };
  } catch (e) {
    return { error: String(e) };
  }
}

/** The value of a named counter of the record ("tapCount"), as a number. */
export function flagValue(record, name) {
  const flag = record.Flags.find((f) => f.flagName === name);
  if (!flag) return 0;
  return flag.bigValue.reduce((sum, group, i) => sum + group * 1000 ** i, 0);
}

const FACTIONS = 'UI/Windows/FactionSelectWindow';
const LOADING = 'UI/Windows/LoadingWindow';

/** A first start: the faction choice, then the chosen faction's world. */
export async function chooseFaction(page, button = 2) {
  await waitForShown(page, FACTIONS, 20000);
  await page.tap(node(`${FACTIONS}/factions/FactionButton[${button}]`));
  await waitForShown(page, 'UI/Windows/AskWindow');
  await page.tap(node('UI/Windows/AskWindow/acceptButton'));
  await waitForHidden(page, FACTIONS, 20000);
  await waitForHidden(page, LOADING, 20000);
}

/** Opens the game and waits until the loading screen has gone. */
export async function openAndLoad(page, url) {
  await page.goto(url);
  await waitForGame(page);
  await waitForHidden(page, LOADING, 20000);
}

/** Taps the world n times and waits until the engine counted them. */
export async function tapWorld(page, n) {
  for (let i = 0; i < n; i++) await page.touchscreen.tap(120 + (i % 7) * 25, 380 + (i % 2) * 40);
  // Input is applied at the start of the next frame.
  const after = await page.evaluate(() => window.thornvale.host.frames);
  await waitFor(() => page.evaluate(() => window.thornvale.host.frames), { until: (f) => f >= after + 2, what: 'the taps to be applied' });
}

/** Hides the page and waits until the save it makes has been written (Save() returned). */
export async function saveByHiding(page) {
  const { generation } = await storeStats(page);
  await setVisibility(page, 'hidden');
  const after = await waitFor(() => storeStats(page), {
    until: (s) => s.generation > generation,
    what: 'the save made when the page was hidden',
  });
  return { generation: after.generation, at: Date.now() };
}
