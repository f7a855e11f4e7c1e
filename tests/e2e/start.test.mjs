// A playable start, as a player on a phone: the consent dialog comes first and holds everything
// back until "Accept"; the loading bar fills; the faction choice opens; the chosen faction's world
// shows; taps raise gold with a floating text; after U the buildings window buys the first
// building and its production shows on the top bar; a reload keeps gold and building; and two
// hours away (the page's clock moved ahead) bring the welcome-back window with the gold earned.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import {
  CONSENT_GIVEN,
  CONSENT_KEY,
  enginePasses,
  gameServer,
  launch,
  newPhonePage,
  node,
  textAt,
  useGame,
  visible,
  waitFor,
  waitForGame,
  waitForHidden,
  waitForShown,
  waitForText,
} from './support.mjs';

const LOADING = 'UI/Windows/LoadingWindow';
const FACTIONS = 'UI/Windows/FactionSelectWindow';
const BUILDINGS = 'UI/Windows/BuildingsWindow';
const WELCOME = 'UI/Windows/WelcomeAgainWindow';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const TOTAL = 'UI/TopBar/totalValue';
const row = (i, part) => `${BUILDINGS}/scroll/listContener/BuildingItem[${i}]/${part}`;

// Date.now is where the web host reads the time of the world: the test moves it by an offset kept
// in the tab's session storage, so it survives a reload.
function installClock() {
  const real = Date.now.bind(Date);
  Date.now = () => real() + Number(sessionStorage.getItem('e2e-clock-offset') ?? 0) * 1000;
}

// The moment the loading screen first shows: found when its node is on the stage and displayed,
// timed at the next animation frame, which comes after the frame that painted it.
function watchLoadingScreen() {
  const shown = () => {
    const el = document.querySelector('[data-path="UI/Windows/LoadingWindow"]');
    return el && !el.classList.contains('tv-inactive') && el.getBoundingClientRect().height > 0;
  };
  const observer = new MutationObserver(() => {
    if (window.__loadingShownAt !== undefined || !shown()) return;
    window.__loadingShownAt = null;
    observer.disconnect();
    requestAnimationFrame(() => (window.__loadingShownAt = performance.now()));
  });
  observer.observe(document, { subtree: true, childList: true, attributes: true });
}

// Every value the loading bar shows, one per frame, from when the loading screen first shows until
// it is gone: window.__loading = { fills, done }.
function recordLoadingBar() {
  const screen = () => document.querySelector('[data-path="UI/Windows/LoadingWindow"]');
  const bar = () => document.querySelector('[data-path="UI/Windows/LoadingWindow/bar/progressBar"]');
  const record = (window.__loading = { fills: [], done: false });
  const frame = () => {
    const shown = screen()?.getClientRects().length > 0;
    if (shown) record.fills.push(Number(bar()?.style.getPropertyValue('--fill') || 0));
    else if (record.fills.length > 0) return void (record.done = true);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// A currency text as a number: "42", or "7.28 K" (two decimals of the group below, truncated).
const SUFFIXES = ['', 'K', 'M', 'B', 'T'];
async function number(page, path) {
  const text = (await textAt(page, path)).trim();
  const m = /^(\d+(?:\.\d+)?)(?: ([A-Z]))?$/.exec(text);
  assert.ok(m && SUFFIXES.includes(m[2] ?? ''), `not an amount: ${JSON.stringify(text)}`);
  return Number(m[1]) * 1000 ** SUFFIXES.indexOf(m[2] ?? '');
}
const fill = (page) => page.locator(node(`${LOADING}/bar/progressBar`)).evaluate((el) => Number(el.style.getPropertyValue('--fill') || 0));

async function setVisibility(page, state) {
  await page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

describe('a playable start on a phone', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  before(async () => {
    ({ context, page, errors } = await newPhonePage(game.browser, { consented: false, lessonsDone: true }));
    await context.addInitScript(installClock);
  });
  after(async () => {
    await context?.close();
  });

  test('the first start asks for consent first, and nothing else starts before "Accept"', async () => {
    await page.goto(game.server.url);
    await waitForGame(page);
    const accept = page.locator('[data-button="accept-consent"]');
    await waitFor(() => accept.isVisible(), { what: 'the consent dialog' });
    assert.equal(await page.locator('.tv-consent-title').textContent(), 'Privacy Policy');
    // The advertising answer starts off.
    assert.equal(await page.locator('[data-toggle="consent-toggle-ads"]').isChecked(), false);
    // Long enough with the dialog open for the start-up to have filled the bar and loaded a world.
    await enginePasses(page, { frames: 30, seconds: 3 });
    assert.equal(await fill(page), 0, 'the loading bar waits');
    assert.equal(await visible(page, FACTIONS), false);
    assert.equal(await page.locator(node('World')).count(), 0, 'no world is loaded');
    // A tap beside the dialog reaches nothing below it.
    await page.touchscreen.tap(20, 400);
    await enginePasses(page, { frames: 5 });
    assert.equal(await number(page, GOLD), 0);

    await page.evaluate(recordLoadingBar);
    await accept.tap();
    await waitFor(async () => (await accept.count()) === 0, { what: 'the consent dialog to close' });
    const stored = await page.evaluate((key) => localStorage.getItem(key), CONSENT_KEY);
    assert.equal(stored, CONSENT_GIVEN);
  });

  test('the loading bar fills and the faction choice opens', async () => {
    const { fills: seen } = await waitFor(() => page.evaluate(() => window.__loading), {
      until: (r) => r.done,
      timeout: 20000,
      what: 'the loading screen to show and close',
    });
    assert.ok(seen.length > 20, `the loading screen showed for ${seen.length} frames`);
    for (let i = 1; i < seen.length; i++) assert.ok(seen[i] >= seen[i - 1], `the bar went back: ${seen.join(' ')}`);
    assert.ok(seen.some((v) => v > 0.1 && v < 0.9), `the bar filled in steps: ${seen.join(' ')}`);
    assert.ok(seen.at(-1) > 0.95, `the bar ended full: ${seen.at(-1)}`);
    await waitForShown(page, FACTIONS);
    assert.equal(await visible(page, 'UI/Taskbar'), false);
  });

  test('after choosing a faction its world shows', async () => {
    await page.tap(node(`${FACTIONS}/factions/FactionButton[2]`));
    await waitForShown(page, 'UI/Windows/AskWindow');
    assert.equal(await textAt(page, 'UI/Windows/AskWindow/description'), 'Do you want to continue?');
    await page.tap(node('UI/Windows/AskWindow/acceptButton'));
    await waitForShown(page, LOADING);
    await waitForHidden(page, FACTIONS, 20000);
    await waitForHidden(page, LOADING);
    assert.equal(await page.locator(`${node('World')}.world-elf`).count(), 1);
    assert.equal(await textAt(page, 'World/buildings/Building[0]/label'), 'Treehouse');
    assert.ok(await visible(page, 'World/buildings/Building[0]/shadow'), 'unbuilt: its placeholder shows');
    assert.equal(await visible(page, 'World/buildings/Building[0]/model'), false);
    assert.ok(await visible(page, 'UI/Taskbar'));
  });

  test('tapping the world raises gold and shows a floating text where the finger was', async () => {
    const before = await number(page, GOLD);
    for (let i = 0; i < 14; i++) await page.touchscreen.tap(120 + (i % 7) * 25, 380 + (i % 2) * 40);
    await waitForText(page, GOLD, String(before + 14));
    // The shower's own children, each a pooled text; switched off ones are hidden.
    const floating = page.locator(`[data-path="UI/screenShower"] > .floating:not(.tv-inactive)`);
    assert.ok((await floating.count()) > 0, 'a floating text shows');
    assert.equal((await floating.first().locator('.tv-label').first().textContent()).trim(), '1');

    // One more tap, alone: its text appears where the finger was (moved 50 right and 75 up in
    // reference units) and is gone once its one-second clip has run.
    await waitFor(async () => (await floating.count()) === 0, { what: 'every text gone after its clip' });
    const stage = page.viewportSize();
    const [x, y] = [200, 420];
    await page.touchscreen.tap(x, y);
    await waitFor(() => floating.count(), { what: 'a floating text' });
    const placed = await floating.first().evaluate((el) => {
      const s = el.style;
      return { x: Number(s.getPropertyValue('--x')), y: Number(s.getPropertyValue('--y')) };
    });
    const expected = { x: (x / stage.width) * 1080 + 50, y: ((stage.height - y) / stage.height) * 1920 + 75 };
    assert.ok(Math.abs(placed.x - expected.x) < 4 && Math.abs(placed.y - expected.y) < 4,
      `placed at ${JSON.stringify(placed)}, the tap was at ${JSON.stringify(expected)}`);
    await waitFor(async () => (await floating.count()) === 0, { what: 'the text gone after its clip' });
  });

  test('after U the buildings window buys the first building and production shows on the top bar', async () => {
    await page.keyboard.press('u');
    await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
    await waitForShown(page, BUILDINGS);
    await waitForText(page, row(0, 'texts/buildingName'), 'Treehouse');
    await waitForText(page, row(0, 'buyButton/buildingPrice'), 'Buy: 10');
    const gold = await number(page, GOLD);
    await page.tap(node(row(0, 'buyButton')));
    await waitForText(page, row(0, 'texts/buildingLevel'), 'Level: 1 ');
    await waitForText(page, TOTAL, 'Total: 1 /s');
    assert.equal(await number(page, GOLD), gold - 10);
    await page.tap(node(`${BUILDINGS}/closeButton`));
    await waitForHidden(page, BUILDINGS);
    assert.ok(await visible(page, 'World/buildings/Building[0]/model'), 'built: its model shows');
    // Production pays every second without a tap.
    const before = await number(page, GOLD);
    await waitFor(() => number(page, GOLD), { until: (g) => g >= before + 2, timeout: 6000, what: 'two seconds of production' });
  });

  test('more taps and nine more levels make ten gold a second', async () => {
    // Levels 2 to 10 cost 11 + 12 + ... + 19 = 135 gold.
    while ((await number(page, GOLD)) < 135) {
      for (let i = 0; i < 20; i++) await page.touchscreen.tap(110 + (i % 10) * 20, 360 + (i % 3) * 30);
    }
    await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
    await waitForShown(page, BUILDINGS);
    for (let level = 2; level <= 10; level++) {
      await waitFor(() => page.locator(`${node(row(0, 'buyButton'))}:not(.disabled)`).count(), { what: 'the buy button' });
      await page.tap(node(row(0, 'buyButton')));
      await waitForText(page, row(0, 'texts/buildingLevel'), `Level: ${level} `);
    }
    await waitForText(page, TOTAL, 'Total: 10 /s');
    await page.tap(node(`${BUILDINGS}/closeButton`));
    await waitForHidden(page, BUILDINGS);
  });

  test('a reload keeps the gold and the building', async () => {
    const gold = await number(page, GOLD);
    await page.reload();
    await waitForGame(page);
    assert.equal(await page.locator('[data-button="accept-consent"]').count(), 0, 'consent is not asked again');
    await waitForHidden(page, LOADING);
    assert.equal(await visible(page, FACTIONS), false);
    assert.equal(await page.locator(`${node('World')}.world-elf`).count(), 1);
    assert.ok(await visible(page, 'World/buildings/Building[0]/model'));
    await waitForText(page, TOTAL, 'Total: 10 /s');
    assert.ok((await number(page, GOLD)) >= gold, `gold ${await number(page, GOLD)} after the reload, ${gold} before`);
  });

  test('two hours away bring the welcome-back window with the gold earned', async () => {
    await setVisibility(page, 'hidden');
    await page.evaluate(() => sessionStorage.setItem('e2e-clock-offset', String(2 * 3600)));
    const gold = await number(page, GOLD);
    await setVisibility(page, 'visible');
    await waitForShown(page, WELCOME, 5000);
    // A tenth of the 10 gold a second, for the two hours past the first two minutes: 7,080 s, or
    // 7,081 when the return falls into the next whole second. The payout is 1 gold a second times
    // that many seconds in the number type's single precision: 7.08 K comes out as 7,079 ("7.07 K")
    // and 7.081 K as 7,080 ("7.08 K").
    const earned = 2 * 3600 - 120;
    assert.match(await textAt(page, `${WELCOME}/earnMoneyText`), /^\+ 7\.0[78] K  Gold\n$/);
    assert.ok(await visible(page, `${WELCOME}/advertObjects/watchAdButton`), 'the advert offer shows');
    // The top bar shows the amount to two decimals of its group (10 gold here).
    assert.ok((await number(page, GOLD)) >= gold + earned - 10, `${await number(page, GOLD)} after ${gold}`);
    assert.deepEqual(errors, []);
  });
});

describe('the loading screen on a warm start', () => {
  test('shows within a second of navigating to the game', async (t) => {
    const server = await gameServer();
    const browser = await launch();
    try {
      const { context, page, errors } = await newPhonePage(browser, { consented: false, lessonsDone: true });
      await page.goto(server.url);
      await page.locator('[data-button="accept-consent"]').tap();
      await waitForHidden(page, LOADING);
      // The cache is warm now; the next visit is timed.
      await context.addInitScript(watchLoadingScreen);
      const times = [];
      for (let i = 0; i < 3; i++) {
        await page.goto(server.url);
        await waitFor(() => page.evaluate(() => typeof window.__loadingShownAt === 'number'), {
          timeout: 10000,
          what: 'the loading screen',
        });
        times.push(await page.evaluate(() => window.__loadingShownAt));
      }
      const best = Math.min(...times);
      t.diagnostic(`navigation to the first frame of the loading screen: ${times.map((v) => v.toFixed(0)).join(', ')} ms`);
      console.log(`loading screen shown after ${times.map((v) => v.toFixed(0)).join(', ')} ms (warm cache)`);
      assert.ok(Math.max(...times) < 1000, `the loading screen took ${Math.max(...times).toFixed(0)} ms`);
      assert.ok(best > 0);
      assert.deepEqual(errors, []);
      await context.close();
    } finally {
      await browser.close();
      await server.close();
    }
  });
});
