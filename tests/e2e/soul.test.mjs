// The soul resets as a player plays them on a phone, in a development build: a talent learned with
// Human coins from the console, gold from the console, a soul travel that pays a Human coin and
// leaves only the faction choice (which cannot be closed), another faction's world with the talent
// still learned, the exchange of one coin of every faction for a goddess coin, and a soul
// abandonment whose level and soul points show in the soul window.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import {
  newPhonePage,
  node,
  openGame,
  textAt,
  useGame,
  visible,
  waitFor,
  waitForHidden,
  waitForShown,
  waitForText,
} from './support.mjs';

const FACTIONS = 'UI/Windows/FactionSelectWindow';
const SOUL = 'UI/Windows/SoulWindow';
const EXCHANGE = 'UI/Windows/CurrencyWindow';
const CONSOLE = 'UI/Windows/DebugWindow';
const ASK = 'UI/Windows/AskWindow';
const amount = (currency) => `UI/TopBar/currencyUIHandler/Currency[${currency}]/value`;
const GOLD = 0;
const HUMAN_COIN = 2;
const GODDESS_COIN = 6;

async function choose(page, faction) {
  await page.tap(node(`${FACTIONS}/factions/FactionButton[${faction}]`));
  await waitForShown(page, ASK);
  await waitForText(page, `${ASK}/description`, 'Do you want to continue?');
  await page.tap(node(`${ASK}/acceptButton`));
  await waitForHidden(page, FACTIONS);
}

// Presses console buttons, then closes the console.
async function grant(page, ...buttons) {
  await page.tap(node('UI/Taskbar/debugButton'));
  await waitForShown(page, CONSOLE);
  for (const b of buttons) await page.tap(node(`${CONSOLE}/grants/${b}`));
  await page.tap(node(`${CONSOLE}/closeButton`));
  await waitForHidden(page, CONSOLE);
}

async function openSoul(page) {
  await page.tap(node('UI/Taskbar/buttons/soulBtn'));
  await waitForShown(page, SOUL);
}

// A currency display shows its amount (its text without the blank the larger amounts end in).
async function waitForAmount(page, currency, shown) {
  await waitFor(async () => (await textAt(page, amount(currency))).trim(), {
    until: (t) => t === shown,
    what: `currency ${currency} to show ${shown}`,
  });
}

const UPGRADES = 'UI/Windows/UpgradeWindow';
const HUMAN_TREE = `${UPGRADES}/factionUpgradeSection/scrollRect/FactionUpgradeTree/FactionSection[Human]`;
const FOUNDATIONS = `${HUMAN_TREE}/FactionUpgradeItem[Human.0]`;

const enabled = (page, path) => page.locator(node(path)).evaluate((el) => el.getAttribute('aria-disabled') !== 'true');

// The window opens on the section it was left on; the tab of the section showing takes no press.
async function openTalents(page) {
  await page.tap(node('UI/Taskbar/buttons/upgradeBtn'));
  await waitForShown(page, UPGRADES);
  const tab = `${UPGRADES}/upgradeCategories/talentsTab`;
  if (await enabled(page, tab)) await page.tap(node(tab));
  await waitForShown(page, HUMAN_TREE);
}

describe('soul travel and abandonment, as a player', () => {
  const game = useGame({ development: true });
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await newPhonePage(game.browser, { lessonsDone: true }));
    await openGame(page, game.server.url);
    await waitForShown(page, FACTIONS);
    await choose(page, 1);
  });

  test('a Human talent is learned with Human coins from the console', async () => {
    // Stone Foundations costs 10 Human coins; the console gives 5 a press.
    await grant(page, 'humanCoin', 'humanCoin', 'humanCoin');
    await waitForAmount(page, HUMAN_COIN, '15');
    await openTalents(page);
    await page.tap(node(`${FOUNDATIONS}/buyButton`));
    await waitFor(() => page.locator(`${node(FOUNDATIONS)}.learned`).count(), { what: 'Stone Foundations learned' });
    await waitForAmount(page, HUMAN_COIN, '5');
    await page.tap(node(`${UPGRADES}/closeButton`));
    await waitForHidden(page, UPGRADES);
  });

  test('with gold from the console, a soul travel pays a Human coin and leaves a choice that cannot be closed', async () => {
    await openSoul(page);
    await waitForText(page, `${SOUL}/soulLevelText`, 'Soul (Level 0 )');
    const cost = await textAt(page, `${SOUL}/travel/soulTravelButton/soulTravelCostText`);
    assert.match(cost, /^Cost: \d+\.\d\d T $/, 'a threshold of trillions of gold');
    assert.equal(await enabled(page, `${SOUL}/travel/soulTravelButton`), false, 'no gold yet');
    // A trillion at a time from the console until the threshold is met.
    await page.tap(node(`${SOUL}/closeButton`));
    await waitForHidden(page, SOUL);
    const trillions = Math.ceil(Number(/\d+\.\d\d/.exec(cost)[0]));
    await grant(page, ...Array(trillions).fill('add1tGold'));
    await waitForAmount(page, GOLD, `${trillions}.00 T`);
    await openSoul(page);
    await waitFor(() => enabled(page, `${SOUL}/travel/soulTravelButton`), { what: 'the travel button to wake' });
    assert.equal(await enabled(page, `${SOUL}/abandon/soulAbandonButton`), false, 'no goddess coin yet');
    await page.tap(node(`${SOUL}/travel/soulTravelButton`));

    await waitForShown(page, FACTIONS);
    await waitForAmount(page, HUMAN_COIN, '6');
    await waitForAmount(page, GOLD, '0');
    assert.equal(await visible(page, 'UI/Taskbar'), false, 'no task bar while no faction is played');
    assert.equal(await page.locator(node(`${FACTIONS}/closeButton`)).count(), 0, 'no close button');
    await page.keyboard.press('Escape');
    await page.touchscreen.tap(20, 200);
    await waitFor(() => visible(page, FACTIONS), { what: 'the choice to stay' });
    assert.equal(await page.locator(node('World')).count(), 0, 'no world behind it');
  });

  test('picking another faction shows its world, with the talent still learned', async () => {
    await choose(page, 2);
    await waitFor(() => page.locator(`${node('World')}.world-elf`).count(), { until: (n) => n === 1, what: 'the Elf world' });
    await waitForShown(page, 'UI/Taskbar/buttons/soulBtn');
    assert.equal((await textAt(page, amount(HUMAN_COIN))).trim(), '6', 'the Human coins came along');
    await openTalents(page);
    assert.equal(await page.locator(`${node(FOUNDATIONS)}.learned`).count(), 1, 'Stone Foundations is still learned');
    assert.equal(await visible(page, `${FOUNDATIONS}/buyButton`), false, 'and not offered again');
    await page.tap(node(`${UPGRADES}/closeButton`));
    await waitForHidden(page, UPGRADES);
  });

  test('a coin of every faction buys a goddess coin, and an abandonment raises the soul and sets its points', async () => {
    await grant(page, 'elvenCoin', 'undeadCoin', 'orcCoin');
    await openSoul(page);
    await page.tap(node(`${SOUL}/currencyButton`));
    await waitForShown(page, EXCHANGE);
    await waitForText(page, `${EXCHANGE}/exchangeText`, 'Exchange 1  of each faction coin for 1  Goddess Coin.');
    await page.tap(node(`${EXCHANGE}/exchangeButton`));
    await waitForAmount(page, GODDESS_COIN, '1');
    await waitForAmount(page, HUMAN_COIN, '5');
    // One press, one goddess coin, until the other factions' coins (5 each) run out.
    for (let held = 4; held >= 1; held--) {
      await page.tap(node(`${EXCHANGE}/exchangeButton`));
      await waitForAmount(page, HUMAN_COIN, String(held));
    }
    await waitForAmount(page, GODDESS_COIN, '5');
    await waitFor(() => enabled(page, `${EXCHANGE}/exchangeButton`), { until: (on) => !on, what: 'no Elf, Undead or Orc coin left' });
    await page.tap(node(`${EXCHANGE}/closeButton`));
    await waitForHidden(page, EXCHANGE);

    await waitFor(() => enabled(page, `${SOUL}/abandon/soulAbandonButton`), { what: 'the abandon button to wake' });
    await page.tap(node(`${SOUL}/abandon/soulAbandonButton`));
    await waitForShown(page, FACTIONS);
    await waitForAmount(page, GODDESS_COIN, '0');
    await choose(page, 4);
    await openSoul(page);
    await waitForText(page, `${SOUL}/soulLevelText`, 'Soul (Level 1 )');

    // Held, the soul points show; let go, they hide.
    const hold = page.locator(node(`${SOUL}/soulStatButton`));
    const box = await hold.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await waitForShown(page, `${SOUL}/soulStatPanel`);
    assert.equal(await textAt(page, `${SOUL}/soulStatPanel/totalProdStat`), 'Total building production: 10%');
    assert.equal(await textAt(page, `${SOUL}/soulStatPanel/tapProductionStat`), 'Tap production: 5');
    await page.mouse.up();
    await waitForHidden(page, `${SOUL}/soulStatPanel`);
    assert.deepEqual(errors, []);
  });
});
