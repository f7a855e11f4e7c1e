// The interface in a phone browser: it fits a 360 x 640 portrait screen with touch targets of at
// least 44 px, its fonts, pictures and music are served, windows play their clips for the engine's
// clip lengths, and the full reset asks only for the exact word and can be declined.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  enginePasses,
  newPhonePage,
  node,
  openGame,
  textAt,
  useGame,
  visible,
  waitFor,
  waitForClipEnd,
  waitForHidden,
  waitForShown,
  waitForText,
} from './support.mjs';

const OPEN_WINDOW_SECONDS = '0.25s';
const CLOSE_WINDOW_SECONDS = '0.2s';

async function smallPhone(browser) {
  const opened = await newPhonePage(browser, { lessonsDone: true });
  await opened.page.setViewportSize({ width: 360, height: 640 });
  return opened;
}

// Waits for the start-up to end: the loading window gone and any tutorial text dismissed, so the
// player's own taps reach the interface. Each tap on "next" waits for the next text or the end.
async function settle(page) {
  await waitFor(() => page.locator(`${node('UI/Windows/LoadingWindow')}.tv-inactive`).count(), {
    timeout: 30000,
    what: 'the loading window to close',
  });
  const panel = 'UI/TutorialPanel';
  const panelText = () => page.evaluate((sel) => document.querySelector(sel)?.textContent ?? null, node(panel));
  for (let i = 0; i < 20 && (await visible(page, panel)); i++) {
    const before = await panelText();
    await page.tap(node(`${panel}/buttonBar/nextButton`));
    await waitFor(async () => !(await visible(page, panel)) || (await panelText()) !== before, { what: 'the next tutorial text' });
  }
}

// Every clip a node starts, in order, as { name, duration }: recorded in the page as the renderer
// sets it, so a short clip is seen however soon it ends.
async function recordClips(page, path) {
  await page.evaluate((sel) => {
    const el = document.querySelector(sel);
    if (!el) throw new Error(`no node ${sel}`);
    const clips = (window.__clips ??= {})[sel] = [];
    const note = () => {
      const { animationName: name, animationDuration: duration } = el.style;
      const last = clips.at(-1);
      if (name && name !== 'none' && (!last || last.name !== name)) clips.push({ name, duration });
    };
    note();
    new MutationObserver(note).observe(el, { attributes: true, attributeFilter: ['style'] });
  }, node(path));
}

/** Waits until the node has started the clip; returns it as { name, duration }. */
async function clipStarted(page, path, name) {
  const clips = await waitFor(() => page.evaluate((sel) => window.__clips[sel], node(path)), {
    until: (list) => list.some((c) => c.name === name),
    what: `${path} to play ${name}`,
  });
  return clips.findLast((c) => c.name === name);
}

describe('the interface on a phone', () => {
  const game = useGame();

  test('fits a portrait phone with the task bar at the bottom and large enough targets', async () => {
    const { context, page, errors } = await smallPhone(game.browser);
    try {
      await openGame(page, game.server.url);
      await settle(page);
      // A new player sees the faction choice first; the task bar comes with a world.
      await page.tap(node('UI/Windows/FactionSelectWindow/factions/FactionButton[1]'));
      await waitForShown(page, 'UI/Windows/AskWindow');
      await page.tap(node('UI/Windows/AskWindow/acceptButton'));
      await waitForHidden(page, 'UI/Windows/FactionSelectWindow', 20000);
      await settle(page);

      const top = await page.locator(node('UI/TopBar')).boundingBox();
      assert.ok(top && top.y <= 1, 'the top bar is at the top');
      assert.match(await page.locator(`${node('UI/TopBar/totalValue')} > .tv-label`).textContent(), /^Total: .+\/s$/);
      await waitForShown(page, 'UI/Taskbar');
      const bar = await page.locator(node('UI/Taskbar')).boundingBox();
      assert.ok(Math.abs(bar.y + bar.height - 640) <= 1, `the task bar ends at the bottom (${bar.y + bar.height})`);
      const small = await page.evaluate(() =>
        [...document.querySelectorAll('[data-path^="UI/"].button')]
          .filter((el) => el.getClientRects().length > 0)
          .map((el) => ({ path: el.dataset.path, ...el.getBoundingClientRect().toJSON() }))
          .filter((r) => r.width < 44 || r.height < 44)
          .map((r) => `${r.path} ${Math.round(r.width)}x${Math.round(r.height)}`),
      );
      assert.deepEqual(small, [], 'every visible button is at least 44 x 44 px');
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
      assert.equal(overflow, false, 'nothing sticks out sideways');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('its fonts, pictures and music are there', async () => {
    const { context, page, errors } = await smallPhone(game.browser);
    try {
      await openGame(page, game.server.url);
      await settle(page);
      const report = await page.evaluate(async () => {
        await document.fonts.ready;
        const sprites = new Set();
        for (const el of document.querySelectorAll('.tv-sprite')) {
          const m = /url\("([^"]+)"\)/.exec(el.style.getPropertyValue('--sprite'));
          if (m) sprites.add(m[1]);
        }
        const missing = [];
        for (const url of sprites) {
          const r = await fetch(url);
          const text = await r.text();
          if (!r.ok || !text.startsWith('<svg')) missing.push(url);
        }
        const music = await fetch('audio/theme.mp3');
        return {
          display: document.fonts.check('700 20px Cinzel'),
          interface: document.fonts.check('700 16px Nunito'),
          sprites: sprites.size,
          missing,
          music: music.ok && (music.headers.get('content-type') ?? '').includes('audio'),
          musicBytes: (await music.arrayBuffer()).byteLength,
        };
      });
      assert.ok(report.display, 'the display font');
      assert.ok(report.interface, 'the interface font');
      assert.ok(report.sprites >= 5, `pictures on screen: ${report.sprites}`);
      assert.deepEqual(report.missing, []);
      assert.ok(report.music && report.musicBytes > 10000, 'the music loop');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('the settings window plays its clips and the reset asks only for the exact word', async () => {
    const { context, page, errors } = await smallPhone(game.browser);
    try {
      await openGame(page, game.server.url);
      await settle(page);
      const settings = 'UI/Windows/SettingsWindow';
      const ask = 'UI/Windows/AskWindow';

      await recordClips(page, settings);
      await recordClips(page, ask);
      await page.tap(node('UI/TopBar/settingsButton'));
      await waitForShown(page, settings);
      assert.deepEqual(await clipStarted(page, settings, 'clip-OpenWindow'), { name: 'clip-OpenWindow', duration: OPEN_WINDOW_SECONDS });
      // The audio toggle stops the looping music and plays it on again.
      const audioText = `${settings}/audioButton/audioText`;
      const music = () => page.evaluate(() => window.thornvale.services.audio.musicState());
      assert.equal(await textAt(page, audioText), 'Audio On');
      const playing = await waitFor(music, { until: (m) => m?.playing, what: 'the music to play' });
      assert.ok(playing.loop, 'the music loops');
      assert.match(playing.src, /audio\/theme\.(opus|mp3)$/);
      await page.tap(node(`${settings}/audioButton`));
      await waitForText(page, audioText, 'Audio Off');
      await waitFor(music, { until: (m) => !m.playing, what: 'the music to stop' });
      await page.tap(node(`${settings}/audioButton`));
      await waitForText(page, audioText, 'Audio On');
      await waitFor(music, { until: (m) => m.playing, what: 'the music to play on' });
      assert.match(await textAt(page, `${settings}/credits`), /Game Icons.*CC BY 3\.0/);
      await waitForClipEnd(page, settings);

      const field = page.locator(`${node(`${settings}/reset/resetInput`)} > input`);
      for (const typed of ['reset', 'RESET ']) {
        await field.fill(typed);
        await page.tap(node(`${settings}/reset/resetButton`));
        // The right word opens the question within two frames of the tap.
        await enginePasses(page, { frames: 5 });
        assert.equal(await visible(page, ask), false, `"${typed}" asks nothing`);
      }
      await field.fill('RESET');
      await page.tap(node(`${settings}/reset/resetButton`));
      await waitForShown(page, ask);
      assert.equal(await textAt(page, `${ask}/description`), 'Do you want to reset your WHOLE progress?');
      assert.equal(await waitForClipEnd(page, ask), 'clip-OpenWindow');

      await page.tap(node(`${ask}/closeButton`));
      assert.deepEqual(await clipStarted(page, ask, 'clip-CloseWindow'), { name: 'clip-CloseWindow', duration: CLOSE_WINDOW_SECONDS });
      await waitForHidden(page, ask);
      assert.ok(await visible(page, settings), 'declining leaves the settings open');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
