// The web game boots in a phone browser, shows the engine's screen, and answers a tap through the
// engine; a reload starts it cleanly again; the page's visibility reaches the engine.
//
// The game starts as a returning player who gave the privacy consent and has not chosen a faction
// yet: after loading, the faction choice is open.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  newPhonePage,
  node,
  openGame,
  useGame,
  visible,
  waitForClipEnd,
  waitForGame,
  waitForHidden,
  waitForShown,
} from './support.mjs';

const SETTINGS_BUTTON = 'UI/TopBar/settingsButton';
const SETTINGS = 'UI/Windows/SettingsWindow';
const FACTIONS = 'UI/Windows/FactionSelectWindow';

// The start-up has ended: the loading screen is gone and the faction choice shows.
async function loaded(page) {
  await waitForHidden(page, 'UI/Windows/LoadingWindow');
  await waitForShown(page, FACTIONS);
}

// A tap on the settings button or on the window's close button, answered through the engine by
// opening (and playing the opening clip) or closing the settings window.
async function toggleSettings(page, shown) {
  await page.tap(node(shown ? SETTINGS_BUTTON : `${SETTINGS}/closeButton`));
  if (shown) {
    await waitForShown(page, SETTINGS);
    await waitForClipEnd(page, SETTINGS);
  } else {
    await waitForHidden(page, SETTINGS);
  }
}

describe('the game in a phone browser', () => {
  const game = useGame();

  test('boots without errors, answers taps through the engine, and starts clean after a reload', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      await loaded(page);

      await toggleSettings(page, true);
      await toggleSettings(page, false);

      await page.reload();
      await waitForGame(page);
      await loaded(page);
      assert.equal(await visible(page, SETTINGS), false);
      // One screen, not a second one built beside the first.
      assert.equal(await page.locator(node('UI/TopBar/totalValue')).count(), 1);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('leaves the page alone while no op arrives', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      await loaded(page);
      await waitForClipEnd(page, FACTIONS);
      const seen = await page.evaluate(
        () =>
          new Promise((done) => {
            const stage = document.getElementById('stage');
            const start = window.thornvale.host.frames;
            let mutations = 0;
            const observer = new MutationObserver((list) => (mutations += list.length));
            observer.observe(stage, { subtree: true, childList: true, attributes: true, characterData: true });
            setTimeout(() => {
              observer.disconnect();
              done({ mutations, frames: window.thornvale.host.frames - start });
            }, 1500);
          }),
      );
      // Frames slept through count when the loop wakes, at least once a second here.
      assert.ok(seen.frames > 5, `the engine passed ${seen.frames} frames in 1.5 s`);
      assert.equal(seen.mutations, 0);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('hiding and showing the page pause and resume the engine; leaving it quits', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await openGame(page, game.server.url);
      assert.deepEqual(await page.evaluate(() => window.thornvale.host.lifecycle), [], 'nothing is sent at boot');
      const setVisibility = (state) =>
        page.evaluate((s) => {
          Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
          Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'));
        }, state);
      await setVisibility('hidden');
      await setVisibility('visible');
      // A window losing focus while the page stays visible is not a pause.
      await page.evaluate(() => window.dispatchEvent(new Event('blur')));
      assert.deepEqual(await page.evaluate(() => window.thornvale.host.lifecycle), [
        'pause:true',
        'focus:false',
        'pause:false',
        'focus:true',
      ]);
      await loaded(page);
      await toggleSettings(page, true);

      // Leaving the page quits the game and stops its loop.
      await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: false })));
      assert.deepEqual(await page.evaluate(() => [window.thornvale.host.lifecycle.at(-1), document.documentElement.dataset.thornvale]), [
        'quit',
        'stopped',
      ]);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
