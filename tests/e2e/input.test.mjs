// What the player does on the page reaches the engine: pointers in reference units with the node
// they hit (0 for the world), clicks on buttons by touch, mouse and keyboard, and keys.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { newPhonePage, node, openGame, useGame, waitForClipEnd, waitForHidden, waitForShown } from './support.mjs';

// Records the module's input calls in window.sent (keys decoded), still passing them on.
function spyOnInput() {
  const m = window.thornvale.host.module;
  window.sent = [];
  for (const name of ['_tv_pointer_down', '_tv_pointer_up', '_tv_pointer_cancel', '_tv_click', '_tv_key']) {
    let real = m[name];
    const spy = (...args) => {
      const shown = name === '_tv_key' ? [new TextDecoder().decode(m.HEAPU8.subarray(args[0], args[0] + args[1]))] : args;
      window.sent.push([name.slice(4), ...shown]);
      return real(...args);
    };
    // The module binds its exports on first use by assigning them again: keep the spy in place.
    Object.defineProperty(m, name, { get: () => spy, set: (v) => (real = v), configurable: true });
  }
}

const round = (calls) => calls.map((c) => c.map((v) => (typeof v === 'number' ? Math.round(v) : v)));

describe('input from the page', () => {
  const game = useGame();

  test('pointers, clicks and keys reach the engine as the player gave them', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      // A first start after consent: the faction choice is open once loading has ended.
      await waitForHidden(page, 'UI/Windows/LoadingWindow');
      await page.evaluate(spyOnInput);
      const sent = async () => round(await page.evaluate(() => window.sent.splice(0)));
      const SETTINGS = 'UI/TopBar/settingsButton';
      const WINDOW = 'UI/Windows/SettingsWindow';
      const opened = async () => {
        await waitForShown(page, WINDOW);
        await waitForClipEnd(page, WINDOW);
      };
      const buttonId = Number(await page.locator(node(SETTINGS)).getAttribute('data-id'));

      // A touch on the world beside the faction choice, a tenth of the way in from the left and a
      // fifth down from the top: x 108, y 1536 of 1080 x 1920.
      await page.touchscreen.tap(39, 168.8);
      const world = await sent();
      assert.equal(world.length, 2);
      const [[down, finger, touch, x, y, hit], [up, upFinger, upTouch]] = world;
      assert.deepEqual([down, touch, x, y, hit, up, upFinger, upTouch], ['pointer_down', 1, 108, 1536, 0, 'pointer_up', finger, 1]);

      // The settings button by touch, by mouse and by keyboard: each is its click, and each
      // toggles the settings window (once its clip has run).
      await page.tap(node(SETTINGS));
      const byTouch = await sent();
      assert.deepEqual(byTouch.map((c) => [c[0], c[0] === 'pointer_down' ? c[5] : c[1]]), [
        ['pointer_down', buttonId],
        ['pointer_up', byTouch[1][1]],
        ['click', buttonId],
      ]);
      await opened();
      await page.click(node(SETTINGS));
      const byMouse = await sent();
      assert.deepEqual(byMouse.map((c) => [c[0], c[2]]).slice(0, 2), [['pointer_down', 0], ['pointer_up', 0]], 'a mouse, not a touch');
      assert.deepEqual(byMouse[2], ['click', buttonId]);
      await waitForHidden(page, WINDOW);
      await page.focus(node(SETTINGS));
      await page.keyboard.press('Enter');
      assert.deepEqual(await sent(), [['click', buttonId]], 'Enter on a focused button is its click, not a game key');
      await opened();

      // Keys: single characters in lower case, others by the browser's name.
      await page.evaluate(() => document.activeElement?.blur());
      await page.keyboard.press('Shift+A');
      await page.keyboard.press('Escape');
      assert.deepEqual(
        (await sent()).filter((c) => c[0] === 'key'),
        [['key', 'Shift'], ['key', 'a'], ['key', 'Escape']],
      );
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
