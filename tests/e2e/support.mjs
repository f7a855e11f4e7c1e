// What the browser tests share: Debian's Chromium through playwright-core, a phone-sized page with
// touch, the address of the built game, and the console errors a page produced.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { serve } from './serve.mjs';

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

/**
 * The game's server and a browser for the tests of the enclosing describe, both closed after them.
 * Returns { browser, server }, filled in before the first test.
 */
export function useGame() {
  const game = { browser: null, server: null };
  before(async () => {
    game.server = await gameServer();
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
 * visit unless { consented: false }: then the game's first start shows its consent dialog.
 */
export async function newPhonePage(browser, { consented = true } = {}) {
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

/** Opens the game and waits until its frame loop runs. */
export async function openGame(page, url) {
  await page.goto(url);
  await waitForGame(page);
}

export async function waitForGame(page) {
  await page.waitForFunction(
    () => ['running', 'failed', 'stopped'].includes(document.documentElement.dataset.thornvale ?? ''),
    null,
    { timeout: 15000 },
  );
  const state = await page.evaluate(() => document.documentElement.dataset.thornvale);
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

/** Waits until the node shows the text; fails with what it showed last. */
export async function waitForText(page, path, text, timeout = 5000) {
  try {
    await page.waitForFunction(
      ([sel, want]) => document.querySelector(sel)?.textContent === want,
      [`${node(path)} > .tv-label`, text],
      { timeout },
    );
  } catch {
    throw new Error(`${path} shows ${JSON.stringify(await textAt(page, path).catch(() => null))}, not ${JSON.stringify(text)}`);
  }
}
