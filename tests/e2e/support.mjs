// What the browser tests share: Debian's Chromium through playwright-core, a phone-sized page with
// touch, the address of the built game, and the console errors a page produced.
import { execFileSync } from 'node:child_process';
import { createCipheriv, createDecipheriv, randomBytes } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { serve } from '../../scripts/serve.mjs';
import { saveFormat } from '../vectors/saveFormat.mjs';

// playwright-core is installed with the web shell's packages.
const require = createRequire(new URL('../../platform/web/shell/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const DIST = fileURLToPath(new URL('../../platform/web/shell/dist', import.meta.url));
// Where the web build puts the modules (THORNVALE_MODULE_DIR names another build, as for Vite).
export const MODULE_DIR = process.env.THORNVALE_MODULE_DIR ?? fileURLToPath(new URL('../../build/web/platform/web', import.meta.url));

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('No chromium found: install Debian\'s "chromium" package or set CHROMIUM.');
  }
}

export async function launch() {
  const args = [
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ];
  // Chromium's sandbox cannot run as root (the build machines and CI are root).
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), args });
}

/**
 * The game's address: the server tests/e2e/run started, or one of this process's own when a test
 * file runs alone. Returns { url, close }.
 */
export async function gameServer() {
  if (process.env.E2E_BASE_URL) return { url: process.env.E2E_BASE_URL, close: async () => {} };
  if (!existsSync(`${DIST}/index.html`)) {
    throw new Error(`${DIST} has no built game: run "cd platform/web/shell && npx vite build" first.`);
  }
  const { server, url } = await serve(DIST, 0);
  return { url, close: () => new Promise((done) => server.close(done)) };
}

// The privacy consent the game stores once the player has accepted its dialog (advertising
// declined), under the save key followed by "_Privacy".
export const CONSENT_KEY = 'VGhvcm52YWxl_Privacy';
export const CONSENT_GIVEN = '{"advertising":2,"wasConsentShown":true}';

// The save of a player who has met every lesson and not chosen a faction yet: the faction choice
// opens with no tutorial over it. For tests of a start that are not about the lessons; the first
// start itself is the tutorial's test. Stored once per tab (a reload keeps what the game wrote).
const LESSON_FLAGS = JSON.parse(readFileSync(new URL('../../data/tutorial.json', import.meta.url), 'utf8')).lessons.map((l) => l.flag);
const E2E_DEVICE_ID = 'e2e0lessons0done0000000000000000';
export async function storeLessonsDone(context) {
  const hundred = [100, ...Array(12).fill(0)];
  const record = { Faction: 0, Flags: LESSON_FLAGS.map((flagName) => ({ flagName, bigValue: hundred })) };
  const iv = randomBytes(16);
  const cipher = createCipheriv('aes-256-cbc', Buffer.from(E2E_DEVICE_ID, 'utf8'), iv);
  const body = Buffer.concat([cipher.update(JSON.stringify(record), 'utf8'), cipher.final()]);
  const save = Buffer.concat([iv, body]).toString('base64');
  await context.addInitScript(
    ([deviceKey, deviceId, saveKey, value]) => {
      if (sessionStorage.getItem('e2e-lessons-done')) return;
      sessionStorage.setItem('e2e-lessons-done', '1');
      if (localStorage.getItem(saveKey)) return;
      localStorage.setItem(deviceKey, deviceId);
      localStorage.setItem(saveKey, value);
    },
    ['thornvale.deviceId', E2E_DEVICE_ID, 'VGhvcm52YWxl', save],
  );
}

// The same game built as a development build, with its debug console (scripts/deps.sh's build_web
// makes it beside the release site).
export const DEVELOPMENT_DIST = fileURLToPath(new URL('../../build/web-development', import.meta.url));

/** A server of the development build, of this process's own. Returns { url, close }. */
export async function developmentGameServer() {
  if (!existsSync(`${DEVELOPMENT_DIST}/index.html`)) {
    throw new Error(`${DEVELOPMENT_DIST} has no development build: run "cd platform/web/shell && ` +
      'VITE_DEVELOPMENT_BUILD=true npx vite build --outDir ../../../build/web-development --emptyOutDir" first.');
  }
  const { server, url } = await serve(DEVELOPMENT_DIST, 0);
  return { url, close: () => new Promise((done) => server.close(done)) };
}

/**
 * The game's server and a browser for the tests of the enclosing describe, both closed after them.
 * Returns { browser, server }, filled in before the first test. { development: true } serves the
 * development build.
 */
export function useGame({ development = false } = {}) {
  const game = { browser: null, server: null };
  before(async () => {
    game.server = development ? await developmentGameServer() : await gameServer();
    game.browser = await launch();
  });
  after(async () => {
    await game.browser?.close();
    await game.server?.close();
  });
  return game;
}

/**
 * A phone-sized page with touch. errors collects console errors and page errors as text; console
 * holds every console line as "type: text". The player has given the privacy consent at an earlier
 * visit unless { consented: false }: then the game's first start shows its consent dialog. With
 * { lessonsDone: true } the player has met the lessons and not chosen a faction (storeLessonsDone).
 */
export async function newPhonePage(browser, { consented = true, lessonsDone = false } = {}) {
  const context = await browser.newContext({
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
  if (lessonsDone) await storeLessonsDone(context);
  const page = await context.newPage();
  const errors = [];
  const lines = [];
  page.on('console', (msg) => {
    lines.push(`${msg.type()}: ${msg.text()}`);
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  page.on('pageerror', (e) => errors.push(`page: ${e.message}`));
  return { context, page, errors, console: lines };
}

/**
 * The one way these tests wait: for a state, never for a time. Calls probe() (without waiting
 * inside it) until until(value) holds, and returns that value; past the deadline it fails with what
 * it waited for and the last value it saw.
 */
export async function waitFor(probe, { until = Boolean, timeout = 5000, what = 'the expected state' } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (until(value)) return value;
    if (Date.now() > deadline) throw new Error(`waited ${timeout} ms for ${what}; last saw ${JSON.stringify(value)}`);
    await new Promise((resume) => setTimeout(resume, 20));
  }
}

/** Opens the game and waits until its frame loop runs. */
export async function openGame(page, url) {
  await page.goto(url);
  await waitForGame(page);
}

export async function waitForGame(page) {
  const state = await waitFor(() => page.evaluate(() => document.documentElement.dataset.thornvale ?? ''), {
    until: (s) => ['running', 'failed', 'stopped'].includes(s),
    timeout: 15000,
    what: 'the game to start',
  });
  if (state !== 'running') throw new Error(`the game did not start (state ${state})`);
}

/** The selector of a node by its path. */
export function node(path) {
  return `[data-path="${path}"]`;
}

/** The text a node shows (its own label). */
export async function textAt(page, path) {
  return page.locator(`${node(path)} > .tv-label`).textContent();
}

/** Whether the node is on screen now (it and its parents active, with a size). */
export function visible(page, path) {
  return page.locator(node(path)).isVisible();
}

/** Waits until the node shows the text. */
export async function waitForText(page, path, text, timeout = 5000) {
  const label = `${node(path)} > .tv-label`;
  await waitFor(() => page.evaluate((sel) => document.querySelector(sel)?.textContent ?? null, label), {
    until: (shown) => shown === text,
    timeout,
    what: `${path} to show ${JSON.stringify(text)}`,
  });
}

/** Waits until the node is on screen. */
export async function waitForShown(page, path, timeout = 15000) {
  await waitFor(() => visible(page, path), { timeout, what: `${path} to show` });
}

/** Waits until the node is not on screen (inactive, removed or without a size). */
export async function waitForHidden(page, path, timeout = 15000) {
  await waitFor(async () => !(await visible(page, path)), { timeout, what: `${path} to hide` });
}

/**
 * Waits until the engine has run more frames, at least frames of them and seconds of frame time:
 * it has then applied whatever was sent to it, and had that long to act on it.
 */
export async function enginePasses(page, { frames = 2, seconds = 0 } = {}) {
  const host = () => page.evaluate(() => ({ frames: window.thornvale.host.frames, elapsed: window.thornvale.host.elapsed }));
  const start = await host();
  await waitFor(host, {
    until: (h) => h.frames >= start.frames + frames && h.elapsed >= start.elapsed + seconds,
    timeout: 5000 + seconds * 3000,
    what: `${frames} frames and ${seconds} s of the engine`,
  });
}

/**
 * Waits until every clip the node plays has run to its end in the page, and the engine has run two
 * frames past that, so its own wait for the clip's length is over too (a window takes no close
 * before its opening clip has ended). Returns the clip's name.
 */
export async function waitForClipEnd(page, path, timeout = 5000) {
  const clip = () =>
    page.evaluate((sel) => {
      const el = document.querySelector(sel);
      if (!el) return null;
      return {
        name: getComputedStyle(el).animationName,
        running: el.getAnimations().filter((a) => a.playState !== 'finished').length,
      };
    }, node(path));
  const { name } = await waitFor(clip, { until: (c) => c?.running === 0, timeout, what: `the clip of ${path} to end` });
  await enginePasses(page, { frames: 2 });
  return name;
}

// The save's format in node, for tests that write a player's save before the page starts or read
// what the game stored: the game's cipher and Base64.
export const { encryptSave, decryptSave } = saveFormat({
  encrypt(key, iv, plain) {
    const c = createCipheriv('aes-256-cbc', key, iv);
    return new Uint8Array(Buffer.concat([c.update(plain), c.final()]));
  },
  decrypt(key, iv, cipher) {
    try {
      const d = createDecipheriv('aes-256-cbc', key, iv);
      return new Uint8Array(Buffer.concat([d.update(cipher), d.final()]));
    } catch {
      return null;
    }
  },
  randomBytes: (n) => new Uint8Array(randomBytes(n)),
  base64Encode: (bytes) => Buffer.from(bytes).toString('base64'),
  base64Decode: (text) => new Uint8Array(Buffer.from(text, 'base64')),
});

// A big number as the save writes it: 13 groups of three digits, the units first.
export function groups(n) {
  const out = [];
  for (let i = 0; i < 13; i++, n = Math.floor(n / 1000)) out.push(n % 1000);
  return out;
}
