// The army as a player meets it on a phone: recruiting units changes the army's figures, an
// expedition counts down, runs on while the page is gone, and is collected once when it is back.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import {
  encryptSave,
  enginePasses,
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

const SAVE_KEY = 'VGhvcm52YWxl';
const DEVICE_KEY = 'thornvale.deviceId';
const DEVICE_ID = 'e2e-army-device';
const SHOTS = fileURLToPath(new URL('../../build/e2e/', import.meta.url));

const WINDOW = 'UI/Windows/UnitWindow';
const ARMY_BUTTON = 'UI/Taskbar/buttons/unitsBtn';
const BADGE = `${ARMY_BUTTON}/notifyOnButton`;
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const ORC_COINS = 'UI/TopBar/currencyUIHandler/Currency[3]/value';
const ANCIENT = 'UI/TopBar/currencyUIHandler/Currency[7]/value';
const KEYS = 'UI/TopBar/currencyUIHandler/Currency[8]/value';
const STATS = `${WINDOW}/unitSection/stats`;
const SEND = `${WINDOW}/expeditionSection/sendArmySection`;
const PROGRESS = `${WINDOW}/expeditionSection/inProgressSection`;
const DONE = `${WINDOW}/expeditionSection/doneSection`;
const row = (i, part) => `${WINDOW}/unitSection/scroll/listParent/UnitItem[${i}]/${part}`;

// An Orc player with 470 grunts and 25 trolls (Strength 8,440: every expedition of the easiest
// kind succeeds), 10,000 gold and 3 keys. Fields the record leaves out keep their new-game values.
function seededRecord() {
  const level = (n) => ({ data: [n] });
  const units = Array.from({ length: 5 }, (_, faction) => ({
    data: Array.from({ length: 32 }, (_, id) => level(faction === 4 ? ({ 0: 470, 3: 25 })[id] ?? 0 : 0)),
  }));
  const currencies = Array.from({ length: 9 }, (_, c) => ({ Value: ({ 0: [0, 10], 8: [3] })[c] ?? [0] }));
  return { Faction: 4, Currencies: currencies, Units: units, FirstPlay: false };
}

// Before the game's first start in the tab: this device and its save. Later loads keep what the
// game wrote. A clock step asked for by the test ('e2e-clock-next') takes effect at the next load,
// so the page that leaves records its own time.
function prepare([saveKey, save, deviceKey, deviceId]) {
  if (!sessionStorage.getItem('e2e-seeded')) {
    localStorage.setItem(deviceKey, deviceId);
    localStorage.setItem(saveKey, save);
    sessionStorage.setItem('e2e-seeded', '1');
  }
  const next = sessionStorage.getItem('e2e-clock-next');
  if (next !== null) {
    sessionStorage.setItem('e2e-clock-offset', next);
    sessionStorage.removeItem('e2e-clock-next');
  }
  const real = Date.now.bind(Date);
  Date.now = () => real() + Number(sessionStorage.getItem('e2e-clock-offset') ?? 0) * 1000;
}

const SUFFIXES = ['', 'K', 'M', 'B'];
async function amount(page, path) {
  const text = (await textAt(page, path)).trim();
  const m = /^(\d+(?:\.\d+)?)(?: ([A-Z]))?$/.exec(text);
  assert.ok(m && SUFFIXES.includes(m[2] ?? ''), `not an amount: ${JSON.stringify(text)}`);
  return Number(m[1]) * 1000 ** SUFFIXES.indexOf(m[2] ?? '');
}

async function openArmy(page) {
  if (!(await visible(page, WINDOW))) await page.tap(node(ARMY_BUTTON));
  await waitForShown(page, WINDOW);
}

describe('the army on a phone', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  before(async () => {
    mkdirSync(SHOTS, { recursive: true });
    ({ context, page, errors } = await newPhonePage(game.browser));
    await context.addInitScript(prepare, [SAVE_KEY, encryptSave(DEVICE_ID, JSON.stringify(seededRecord())), DEVICE_KEY, DEVICE_ID]);
    await page.goto(game.server.url);
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow');
  });
  after(async () => {
    await context?.close();
  });

  test('recruiting grunts pays gold and raises the army and its statistics', async () => {
    await openArmy(page);
    await waitForText(page, row(0, 'texts/unitName'), 'Grunt');
    assert.equal(await textAt(page, row(3, 'texts/unitName')), 'Troll');
    assert.equal(await textAt(page, row(3, 'stats/statRap')), 'Rapidity: -50 ');
    assert.equal(await textAt(page, row(0, 'texts/levelText')), 'Level: 470 ');
    assert.equal(await textAt(page, `${STATS}/totalCountText`), 'Total Count: 495 ');
    assert.equal(await textAt(page, `${STATS}/strText`), 'Strength: 8.44 K ');
    // The trolls' sleep outweighs the grunts' 470.
    assert.equal(await textAt(page, `${STATS}/rapText`), 'Rapidity: -780 ');
    // The 471st grunt costs 10 + 470.
    assert.equal(await textAt(page, row(0, 'buyButton/unitPrice')), 'Buy: 480');
    for (let n = 1; n <= 5; n++) {
      await page.tap(node(row(0, 'buyButton')));
      await waitForText(page, row(0, 'texts/levelText'), `Level: ${470 + n} `);
    }
    await waitForText(page, `${STATS}/totalCountText`, 'Total Count: 500 ');
    assert.equal(await textAt(page, `${STATS}/strText`), 'Strength: 8.45 K ');
    assert.equal(await textAt(page, `${STATS}/rapText`), 'Rapidity: -775 ');
    // 480 + 481 + 482 + 483 + 484 of 10,000.
    assert.equal(await amount(page, GOLD), 7590);
    // The list from its top, as the window opens.
    await page.locator(node(`${WINDOW}/unitSection/scroll`)).evaluate((el) => el.scrollTo(0, 0));
    await page.screenshot({ path: `${SHOTS}army-recruit.png` });
    assert.deepEqual(errors, []);
  });

  test('an expedition is sent for a key and its time counts down', async () => {
    await page.tap(node(`${WINDOW}/tabs/expeditionTab`));
    await waitForShown(page, `${SEND}/ExpeditionBar[0]`);
    assert.equal(await textAt(page, `${SEND}/ExpeditionBar[0]/texts/chanceText`), '100%');
    assert.equal(await textAt(page, `${SEND}/ExpeditionBar[0]/texts/timeText`), '15:00');
    await page.screenshot({ path: `${SHOTS}army-send.png` });
    await page.tap(node(`${SEND}/ExpeditionBar[0]/sendButton`));
    await waitForShown(page, 'UI/Windows/AskWindow');
    await enginePasses(page, { seconds: 0.3 });
    await page.tap(node('UI/Windows/AskWindow/acceptButton'));
    await waitForShown(page, `${PROGRESS}/cancelButton`);
    assert.equal(await textAt(page, KEYS), '2');
    const first = await textAt(page, `${PROGRESS}/leftTime`);
    assert.match(first, /^1[45]:\d\d$/);
    await waitFor(() => textAt(page, `${PROGRESS}/leftTime`), {
      until: (t) => t !== first,
      timeout: 4000,
      what: 'the time left to count down',
    });
    await page.screenshot({ path: `${SHOTS}army-expedition.png` });
    assert.deepEqual(errors, []);
  });

  test('past its end and reloaded, the badge shows and the reward is paid once', async () => {
    await page.evaluate(() => sessionStorage.setItem('e2e-clock-next', String(20 * 60)));
    await page.reload();
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow');
    await waitForShown(page, BADGE, 8000);
    await page.screenshot({ path: `${SHOTS}army-badge.png` });
    assert.equal(await textAt(page, ANCIENT), '0');

    await openArmy(page);
    await page.tap(node(`${WINDOW}/tabs/expeditionTab`));
    await waitForShown(page, `${PROGRESS}/getRewardButton`);
    // Two clicks dispatched together, as a double tap that lands before the next frame.
    await page.locator(node(`${PROGRESS}/getRewardButton`)).evaluate((el) => {
      el.click();
      el.click();
    });
    await waitForShown(page, `${DONE}/successObject`);
    const reward = await textAt(page, `${DONE}/rewardDesc`);
    const ancient = Number(/\+ (\d+) {2}Ancient Coin$/.exec(reward)?.[1]);
    const orc = Number(/\+ (\d+) {2}Orc Coins\n/.exec(reward)?.[1] ?? 0);
    assert.ok(ancient >= 1, `at least one ancient coin: ${JSON.stringify(reward)}`);
    await waitForText(page, ANCIENT, String(ancient));
    assert.equal(await amount(page, ORC_COINS), orc);
    await enginePasses(page, { frames: 10 });
    assert.equal(await textAt(page, ANCIENT), String(ancient), 'paid once');
    assert.equal(await visible(page, BADGE), false);
    await page.screenshot({ path: `${SHOTS}army-reward.png` });
    await page.tap(node(`${DONE}/continueButton`));
    await waitForShown(page, `${SEND}/ExpeditionBar[0]`);
    assert.deepEqual(errors, []);
  });
});
