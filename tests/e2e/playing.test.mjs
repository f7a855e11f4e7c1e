// What players of web idle games expect, tried as a player: Buy Max buys exactly what the gold
// affords; a greyed price says when production pays for it; the notation follows every amount and
// survives a reload; Escape closes a window and gives the focus back; Space taps the world; the
// effects sound and fall silent with the sound setting; the console stays quiet; an absence at a low
// rate says why it paid nothing; an automated audit finds nothing serious; and a desktop keeps the
// world at phone proportions.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import {
  storeLessonsDone,
  CONSENT_GIVEN,
  CONSENT_KEY,
  newPhonePage,
  node,
  openGame,
  textAt,
  useGame,
  visible,
  waitFor,
  waitForClipEnd,
  waitForGame,
  waitForHidden,
  waitForShown,
  waitForText,
} from './support.mjs';

const require = createRequire(new URL('../../platform/web/shell/package.json', import.meta.url));
const AXE = require.resolve('axe-core/axe.min.js');

const LOADING = 'UI/Windows/LoadingWindow';
const FACTIONS = 'UI/Windows/FactionSelectWindow';
const BUILDINGS = 'UI/Windows/BuildingsWindow';
const BUY_AMOUNT = 'UI/Windows/BuyCountWindow';
const SETTINGS = 'UI/Windows/SettingsWindow';
const WELCOME = 'UI/Windows/WelcomeAgainWindow';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const TOTAL = 'UI/TopBar/totalValue';
const BUILD_BUTTON = 'UI/Taskbar/buttons/buildingBtn';
const row = (i, part) => `${BUILDINGS}/scroll/listContener/BuildingItem[${i}]/${part}`;

// The page's clock, moved by an offset kept in the tab's session storage (it survives a reload).
function installClock() {
  const real = Date.now.bind(Date);
  Date.now = () => real() + Number(sessionStorage.getItem('e2e-clock-offset') ?? 0) * 1000;
}

// An amount as the suffix notation writes it: "42", "7.28 K".
const SUFFIXES = ['', 'K', 'M', 'B'];
function amount(text) {
  const m = /^(\d+(?:\.\d+)?)(?: ([A-Z]))?$/.exec(text.trim());
  assert.ok(m && SUFFIXES.includes(m[2] ?? ''), `not an amount: ${JSON.stringify(text)}`);
  return Number(m[1]) * 1000 ** SUFFIXES.indexOf(m[2] ?? '');
}
const gold = async (page) => amount(await textAt(page, GOLD));

// "in 1 m 5 s" -> 65.
function seconds(text) {
  const m = /^in (.+)$/.exec(text);
  assert.ok(m, `not a time to afford: ${JSON.stringify(text)}`);
  const units = { s: 1, m: 60, h: 3600, d: 86400 };
  let total = 0;
  for (const [, n, u] of m[1].matchAll(/(\d+) ([smhd])/g)) total += Number(n) * units[u];
  return total;
}

async function setVisibility(page, state) {
  await page.evaluate((s) => {
    Object.defineProperty(document, 'visibilityState', { value: s, configurable: true });
    Object.defineProperty(document, 'hidden', { value: s === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

async function awayFor(page, hours) {
  await setVisibility(page, 'hidden');
  await page.evaluate((h) => {
    const now = Number(sessionStorage.getItem('e2e-clock-offset') ?? 0);
    sessionStorage.setItem('e2e-clock-offset', String(now + h * 3600));
  }, hours);
  await setVisibility(page, 'visible');
}

// A returning player (consent given) who chose the Orcs, whose buildings get no production bonus,
// with every lesson done (the development key U), so the task bar is there.
async function startAsOrc(page, url) {
  await openGame(page, url);
  await waitForHidden(page, LOADING, 20000);
  await page.tap(node(`${FACTIONS}/factions/FactionButton[4]`));
  await page.tap(node('UI/Windows/AskWindow/acceptButton'));
  await waitForHidden(page, FACTIONS, 20000);
  await waitForHidden(page, LOADING);
  await page.keyboard.press('u');
  await waitForShown(page, BUILD_BUTTON);
}

async function tapWorld(page, times) {
  const before = await gold(page);
  for (let i = 0; i < times; i++) await page.touchscreen.tap(150 + (i % 6) * 20, 420 + (i % 3) * 30);
  await waitForText(page, GOLD, String(before + times));
}

async function openWindow(page, button, path) {
  await page.tap(node(button));
  await waitForShown(page, path);
  await waitForClipEnd(page, path);
}

async function closeWindow(page, path) {
  await page.tap(node(`${path}/closeButton`));
  await waitForHidden(page, path);
}

// The audit's serious and critical findings, as "rule: target" lines.
async function audit(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ path: AXE });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .flatMap((v) =>
        v.nodes.map((n) => {
          const el = document.querySelector(n.target.join(' '));
          const at = el?.closest('[data-path]')?.dataset.path ?? n.target.join(' ');
          return `${v.id} (${v.impact}): ${at}: ${n.failureSummary?.split('\n').slice(1).join(' ').trim()}`;
        }),
      );
  });
  return found;
}

describe('buying, reading and playing by keyboard on a phone', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  let lines;
  before(async () => {
    ({ context, page, errors, console: lines } = await newPhonePage(game.browser, { lessonsDone: true }));
    await context.addInitScript(installClock);
    await startAsOrc(page, game.server.url);
  });
  after(async () => {
    await context?.close();
  });

  test('Max buys exactly what the gold affords and leaves less than the next level costs', async () => {
    await tapWorld(page, 160);
    await openWindow(page, 'UI/Taskbar/buttons/buyCountBtn', BUY_AMOUNT);
    await page.tap(node(`${BUY_AMOUNT}/listParent/BuyCountButton[4]`));
    await waitForHidden(page, BUY_AMOUNT);
    assert.equal(await textAt(page, 'UI/Taskbar/buttons/buyCountBtn/taskbarBuyCountButtonText'), 'Buy Max');

    await openWindow(page, BUILD_BUTTON, BUILDINGS);
    const have = await gold(page);
    // The first building: 10 gold, then one more for every level.
    let n = 0;
    let price = 0;
    while (price + 10 + n <= have) price += 10 + n++;
    assert.ok(n >= 10, `${have} gold buys ${n} levels`);
    await waitForText(page, row(0, 'buyButton/buildingPrice'), `Buy \u00d7${n}: ${price}`);
    await waitForText(page, row(0, 'texts/buildingGain'), `+${n}/s`);
    await page.tap(node(row(0, 'buyButton')));
    await waitForText(page, row(0, 'texts/buildingLevel'), `Level: ${n} `);
    await waitForText(page, TOTAL, `Total: ${n} /s`);
    const left = have - price;
    assert.ok(left < 10 + n, `${left} gold left, the next level costs ${10 + n}`);
    await waitForText(page, row(0, 'buyButton/buildingPrice'), `Buy: ${10 + n}`);
  });

  test('a greyed button shows when the production pays for it, to the second', async () => {
    const production = amount((await textAt(page, TOTAL)).replace(/^Total: | \/s$/g, ''));
    await waitFor(() => visible(page, row(1, 'buyButton/affordTime')), { what: 'the time to afford' });
    // Read together, as the player sees them in one frame.
    const seen = await page.evaluate(
      ([g, p, t]) => [g, p, t].map((path) => document.querySelector(`[data-path="${path}"] > .tv-label`).textContent),
      [GOLD, row(1, 'buyButton/buildingPrice'), row(1, 'buyButton/affordTime')],
    );
    const [have, cost, wait] = [amount(seen[0]), amount(seen[1].replace('Buy: ', '')), seconds(seen[2])];
    assert.equal(await page.locator(`${node(row(1, 'buyButton'))}.disabled`).count(), 1, 'greyed');
    const exact = (cost - have) / production;
    assert.ok(Math.abs(wait - exact) <= 1, `"${seen[2]}" for ${cost - have} gold at ${production}/s`);
    await closeWindow(page, BUILDINGS);
  });

  test('switching to scientific changes the top bar and the buildings window, and it survives a reload', async () => {
    // Two hours away at ten gold a second bring a few thousand gold.
    await awayFor(page, 2);
    await waitForShown(page, WELCOME, 5000);
    await waitFor(async () => (await gold(page)) >= 1000, { what: 'the payout' });
    await page.tap(node(`${WELCOME}/closeButton`));
    await waitForHidden(page, WELCOME);

    await openWindow(page, 'UI/TopBar/settingsButton', SETTINGS);
    await page.tap(node(`${SETTINGS}/notation/NotationButton[1]`));
    await waitFor(() => textAt(page, GOLD), { until: (t) => /^\d\.\d\de3 $/.test(t), what: 'gold in scientific' });
    assert.equal(await page.getAttribute(node(`${SETTINGS}/notation/NotationButton[1]`), 'aria-pressed'), 'true');
    await closeWindow(page, SETTINGS);
    await openWindow(page, BUILD_BUTTON, BUILDINGS);
    await waitForText(page, row(4, 'buyButton/buildingPrice'), 'Buy: 1.00e5');
    await closeWindow(page, BUILDINGS);

    await page.reload();
    await waitForGame(page);
    await waitForHidden(page, LOADING, 20000);
    assert.match(await textAt(page, GOLD), /^\d\.\d\de3 $/);
    await openWindow(page, BUILD_BUTTON, BUILDINGS);
    await waitForText(page, row(4, 'buyButton/buildingPrice'), 'Buy: 1.00e5');
    await closeWindow(page, BUILDINGS);
  });

  test('Escape closes the window and the focus returns to what opened it; Space taps the world', async () => {
    await page.focus(node(BUILD_BUTTON));
    await page.keyboard.press('Enter');
    await waitForShown(page, BUILDINGS);
    const focused = () => page.evaluate(() => document.activeElement?.dataset?.path ?? document.activeElement?.tagName);
    await waitFor(focused, { until: (p) => p === BUILDINGS, what: 'the window to take the focus' });
    assert.equal(await page.getAttribute(node(BUILDINGS), 'role'), 'dialog');
    assert.equal(await page.getAttribute(node(BUILDINGS), 'aria-label'), 'Buildings');
    await waitForClipEnd(page, BUILDINGS);
    await page.keyboard.press('Escape');
    await waitForHidden(page, BUILDINGS);
    await waitFor(focused, { until: (p) => p === BUILD_BUTTON, what: 'the focus back on the button' });

    await page.evaluate(() => document.activeElement.blur());
    const floating = page.locator('[data-path="UI/screenShower"] > .floating:not(.tv-inactive)');
    await waitFor(async () => (await floating.count()) === 0, { what: 'no tap text' });
    await page.keyboard.press(' ');
    await waitFor(() => floating.count(), { what: 'the tap of the Space key' });
  });

  test('the amounts are read out politely as they change, at most once a second', async () => {
    assert.equal(await page.getAttribute('#tv-announcer', 'aria-live'), 'polite');
    await page.evaluate(() => {
      const region = document.getElementById('tv-announcer');
      window.__said = [];
      new MutationObserver(() => window.__said.push([performance.now(), region.textContent])).observe(region, {
        childList: true,
        characterData: true,
        subtree: true,
      });
    });
    // Taps for two and a half seconds, on top of the production's gold every second.
    const until = Date.now() + 2500;
    for (let i = 0; Date.now() < until; i++) {
      await page.touchscreen.tap(150 + (i % 6) * 20, 420);
      await new Promise((r) => setTimeout(r, 60));
    }
    const said = await waitFor(() => page.evaluate(() => window.__said.slice()), {
      until: (s) => s.length >= 3,
      what: 'a few announcements',
    });
    for (let i = 1; i < said.length; i++) {
      assert.ok(said[i][0] - said[i - 1][0] >= 950, `told ${(said[i][0] - said[i - 1][0]).toFixed(0)} ms apart`);
    }
    // What is told is the chip's name and what it shows.
    const label = `${node(GOLD)} > .tv-label`;
    await waitFor(
      () => page.evaluate((sel) => [document.getElementById('tv-announcer').textContent, document.querySelector(sel).textContent.trim()], label),
      { until: ([told, shown]) => told === `Gold ${shown}`, what: 'the gold shown to be told' },
    );
  });

  test('taps, purchases, openings and rewards sound, and the sound setting silences them', async () => {
    const played = () => page.evaluate(() => window.thornvale.services.audio.effectsPlayed.slice());
    await page.touchscreen.tap(200, 420);
    await waitFor(played, { until: (p) => p.includes('tap'), what: 'the tap' });
    await openWindow(page, 'UI/TopBar/settingsButton', SETTINGS);
    assert.ok((await played()).includes('open'));
    await page.tap(node(`${SETTINGS}/audioButton`));
    await waitForText(page, `${SETTINGS}/audioButton/audioText`, 'Audio Off');
    await closeWindow(page, SETTINGS);
    const before = (await played()).length;
    for (let i = 0; i < 5; i++) await page.touchscreen.tap(160 + i * 20, 420);
    await openWindow(page, BUILD_BUTTON, BUILDINGS);
    await closeWindow(page, BUILDINGS);
    assert.equal((await played()).length, before, 'nothing more sounded');
    const files = await page.evaluate(async () =>
      Promise.all(['tap', 'purchase', 'open', 'reward'].map(async (n) => (await fetch(`audio/effects/${n}.wav`)).headers.get('content-length'))),
    );
    for (const size of files) assert.ok(Number(size) > 1000 && Number(size) < 40000, `an effect of ${size} bytes`);
  });

  test('the console stays quiet: no traces, warnings or errors', async () => {
    assert.deepEqual(lines.filter((l) => /^(log|warning|error):/.test(l)), []);
    assert.deepEqual(errors, []);
  });
});

describe('two hours away at four gold a second', () => {
  const game = useGame();
  test('the welcome-back window says how long and why it paid nothing', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await context.addInitScript(installClock);
      await startAsOrc(page, game.server.url);
      await tapWorld(page, 46);
      await openWindow(page, BUILD_BUTTON, BUILDINGS);
      for (let level = 1; level <= 4; level++) {
        await page.tap(node(row(0, 'buyButton')));
        await waitForText(page, row(0, 'texts/buildingLevel'), `Level: ${level} `);
      }
      await closeWindow(page, BUILDINGS);
      await waitForText(page, TOTAL, 'Total: 4 /s');
      const before = await gold(page);
      await awayFor(page, 2);
      await waitForShown(page, WELCOME, 5000);
      assert.equal(await textAt(page, `${WELCOME}/awayText`), 'You were away for 2 h.');
      assert.equal(
        await textAt(page, `${WELCOME}/rateText`),
        'Away, buildings make a tenth of your 4 gold/s in whole gold, which is nothing. From 10 gold/s on, they earn while you are away.',
      );
      assert.equal(await visible(page, `${WELCOME}/advertObjects`), false, 'no advert to double nothing');
      assert.ok(await visible(page, `${WELCOME}/acceptButton`));
      assert.ok((await gold(page)) - before < 10, 'only the production of the last seconds');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('an automated accessibility audit', () => {
  const game = useGame();
  test('finds nothing serious on the start, the buildings window, the settings and the welcome-back window', async () => {
    const { context, page, errors } = await newPhonePage(game.browser, { lessonsDone: true });
    try {
      await context.addInitScript(installClock);
      await startAsOrc(page, game.server.url);
      await tapWorld(page, 12);
      const found = {};
      found.start = await audit(page);
      await openWindow(page, BUILD_BUTTON, BUILDINGS);
      found.buildings = await audit(page);
      // One level, so the time away has a production to explain.
      await page.tap(node(row(0, 'buyButton')));
      await waitForText(page, row(0, 'texts/buildingLevel'), 'Level: 1 ');
      await closeWindow(page, BUILDINGS);
      await openWindow(page, 'UI/TopBar/settingsButton', SETTINGS);
      found.settings = await audit(page);
      await closeWindow(page, SETTINGS);
      await awayFor(page, 2);
      await waitForShown(page, WELCOME, 5000);
      await waitForClipEnd(page, WELCOME);
      found.welcome = await audit(page);
      assert.deepEqual(found, { start: [], buildings: [], settings: [], welcome: [] });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a desktop screen', () => {
  const game = useGame();
  test('at 1280 x 800 the world is centred with no building outside it', async () => {
    const context = await game.browser.newContext({ viewport: { width: 1280, height: 800 } });
    await storeLessonsDone(context);
    try {
      await context.addInitScript(([key, value]) => localStorage.setItem(key, value), [CONSENT_KEY, CONSENT_GIVEN]);
      const page = await context.newPage();
      await openGame(page, game.server.url);
      await waitForHidden(page, LOADING, 20000);
      await page.click(node(`${FACTIONS}/factions/FactionButton[1]`));
      await page.click(node('UI/Windows/AskWindow/acceptButton'));
      await waitForHidden(page, FACTIONS, 20000);
      const layout = await page.evaluate(() => {
        const box = (el) => el.getBoundingClientRect().toJSON();
        const world = box(document.querySelector('[data-path="World"]'));
        const pictures = [...document.querySelectorAll('[data-path^="World/buildings/"]')]
          .filter((el) => el.getClientRects().length > 0 && !el.matches('[data-path$="/label"]'))
          .map((el) => ({ path: el.dataset.path, ...box(el) }));
        const ground = box(document.querySelector('[data-path="World/background"]'));
        return { world, pictures, ground };
      });
      const { world, pictures, ground } = layout;
      assert.ok(Math.abs(world.left + world.right - 1280) <= 2, `centred: ${world.left}..${world.right}`);
      assert.ok(Math.abs(world.width / world.height - 1080 / 1920) < 0.01, `phone proportions: ${world.width} x ${world.height}`);
      assert.ok(pictures.length >= 10, `${pictures.length} building pictures`);
      const outside = pictures.filter((p) => p.left < world.left || p.right > world.right || p.top < world.top || p.bottom > world.bottom);
      assert.deepEqual(outside.map((p) => p.path), []);
      assert.ok(ground.left <= 0 && ground.right >= 1280, 'the ground fills the sides');
    } finally {
      await context.close();
    }
  });
});
