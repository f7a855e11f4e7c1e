// A game played headless by the balance simulator and then opened in the browser: the save that
// `thornvale play --save` leaves behind shows the same gold and the same building levels.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, test } from 'node:test';
import { newPhonePage, node, openGame, textAt, useGame } from './support.mjs';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const LOADING = 'UI/Windows/LoadingWindow';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const LEVEL = (i) => `UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[${i}]/texts/buildingLevel`;
// The browser's device: its identifier is kept in the store under this key, and the save is sealed
// with it.
const DEVICE_KEY = 'thornvale.deviceId';
const DEVICE = '0123456789abcdef0123456789abcdef';
const SAVE_KEY = 'VGhvcm52YWxl';

// The native tool that ./test builds (the sanitizer build), or the release one of tools/thornvale.
function tool() {
  const candidates = [
    process.env.THORNVALE_TOOL,
    join(ROOT, 'build/native-asan/tools/thornvale-tool'),
    join(ROOT, 'build/native-release/tools/thornvale-tool'),
  ].filter(Boolean);
  const found = candidates.find((p) => existsSync(p));
  if (!found) throw new Error(`No thornvale-tool in ${candidates.join(', ')}: build the native tools first (./test does).`);
  return found;
}

// "42" or "7.28 K": the shown amount, and the step of its last shown digit.
const SUFFIXES = ['', 'K', 'M', 'B', 'T', 'Q'];
function amount(text) {
  const m = /^(\d+)(?:\.(\d\d))? ?([A-Z]?) ?$/.exec(text);
  assert.ok(m && SUFFIXES.includes(m[3]), `not an amount: ${JSON.stringify(text)}`);
  const unit = 1000 ** SUFFIXES.indexOf(m[3]);
  return { value: Number(`${m[1]}.${m[2] ?? '0'}`) * unit, step: m[2] ? unit / 100 : 1 };
}

describe('a save of the balance simulator in the browser', () => {
  const game = useGame();

  test('loads with the gold and building levels the run ended with', async () => {
    const dir = mkdtempSync(join(tmpdir(), 'thornvale-balance-'));
    try {
      const file = join(dir, 'human.save');
      const lines = execFileSync(tool(), ['play', '--faction', 'human', '--hours', '0.3', '--save', file, '--device-id', DEVICE], {
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'ignore'],
      }).trim().split('\n');
      const summary = JSON.parse(lines.at(-1));
      assert.equal(summary.type, 'summary');
      assert.ok(summary.levels[3] > 0, 'the run built something');
      const save = readFileSync(file, 'utf8').trim();
      const record = JSON.parse(execFileSync(tool(), ['save', 'decode', '--device-id', DEVICE], { input: save, encoding: 'utf8' }));

      const { context, page, errors } = await newPhonePage(game.browser);
      // The page's clock stands just after the player left, so no time away is paid on top.
      await context.addInitScript(
        ([saveKey, text, deviceKey, device, leftAt]) => {
          localStorage.setItem(saveKey, text);
          localStorage.setItem(deviceKey, device);
          const start = performance.now();
          Date.now = () => (leftAt + 10) * 1000 + (performance.now() - start);
        },
        [SAVE_KEY, save, DEVICE_KEY, DEVICE, record.LastPlayedTime],
      );
      await openGame(page, game.server.url);

      // The world pays nothing while the loading screen shows: the gold is read then.
      const shown = await page.waitForFunction(
        ([gold, loading]) => {
          const text = document.querySelector(`${gold} > .tv-label`)?.textContent ?? '';
          const screen = document.querySelector(loading);
          const loadingShows = screen && !screen.classList.contains('tv-inactive');
          return text && text.trim() !== '0' ? { text, loadingShows } : null;
        },
        [node(GOLD), node(LOADING)],
        { timeout: 15000 },
      );
      const { text, loadingShows } = await shown.jsonValue();
      assert.ok(loadingShows, 'the gold was read before the world began to pay');
      const { value, step } = amount(text);
      assert.ok(value <= summary.gold && summary.gold < value + step, `shows ${text} for ${summary.gold} gold`);

      await page.locator(node(LOADING)).waitFor({ state: 'hidden', timeout: 15000 });
      await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
      await page.locator(node(LEVEL(9))).waitFor({ state: 'visible', timeout: 5000 });
      for (let i = 0; i < 10; i++) assert.equal((await textAt(page, LEVEL(i))).trim(), `Level: ${summary.levels[i]}`, `building ${i}`);
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
