// The artefact window and the ancient chest as a player meets them, on a phone: with ancient coins
// from a save, the chest grants an artefact that shows in the collection with its bonus; enchanting
// raises its level and bonus; a reload keeps both; and a page closed during the chest's animation
// comes back with the prize owned and paid for.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import {
  decryptSave,
  encryptSave,
  groups,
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

const SAVE_KEY = 'VGhvcm52YWxl';
const DEVICE_KEY = 'thornvale.deviceId';
// 32 hex digits, as the page makes its own.
const DEVICE = '0123456789abcdef0123456789abcdef';
const ANCIENT_COIN = 7;

const WINDOW = 'UI/Windows/ArtefactWindow';
const DETAILS = `${WINDOW}/artefactTooltip`;
const CHEST = 'UI/Windows/BuyArtefactWindow';
const ANCIENT_COINS_SHOWN = `UI/TopBar/currencyUIHandler/Currency[${ANCIENT_COIN}]/value`;
const ASK = 'UI/Windows/AskWindow';
const item = (i, part) => `${WINDOW}/scrollObject/contentList/ArtefactSmallItem[${i}]${part ? `/${part}` : ''}`;

/**
 * A returning player's save: a faction, the lessons over, some ancient coins and owned artefacts
 * ({ id, level }). Keys the record does not name keep their new-game values.
 */
function playerSave({ faction = 1, ancientCoins = 0, artefacts = [] } = {}) {
  const currencies = Array.from({ length: 9 }, (_, i) => ({ Value: groups(i === ANCIENT_COIN ? ancientCoins : 0) }));
  const record = {
    Faction: faction,
    Currencies: currencies,
    Artefacts: artefacts.map(({ id, level = 0 }) => ({ id, levelData: groups(level), isActive: false })),
    FirstPlay: false,
  };
  return encryptSave(DEVICE, JSON.stringify(record));
}

/** The record the page holds now, read back from its store. */
async function storedRecord(page) {
  const stored = await page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
  const text = stored && decryptSave(DEVICE, stored);
  return text ? JSON.parse(text) : null;
}

/** A phone page whose store starts with this save (once: a reload keeps what the game wrote). */
async function pageWithSave(browser, save) {
  const opened = await newPhonePage(browser);
  await opened.context.addInitScript(
    ([saveKey, deviceKey, device, text]) => {
      if (!localStorage.getItem(deviceKey)) localStorage.setItem(deviceKey, device);
      if (!localStorage.getItem(saveKey)) localStorage.setItem(saveKey, text);
    },
    [SAVE_KEY, DEVICE_KEY, DEVICE, save],
  );
  return opened;
}

/** Waits for the loading window to close and taps through any lesson text, so taps reach the game. */
async function settle(page) {
  await waitFor(() => page.locator(`${node('UI/Windows/LoadingWindow')}.tv-inactive`).count(), {
    timeout: 30000,
    what: 'the loading window to close',
  });
  const panel = 'UI/TutorialPanel';
  for (let i = 0; i < 20 && (await visible(page, panel)); i++) {
    await page.tap(node(`${panel}/buttonBar/nextButton`));
    await page.waitForTimeout(50);
  }
}

async function openArtefacts(page) {
  await page.tap(node('UI/Taskbar/buttons/artifactsBtn'));
  await waitForShown(page, WINDOW);
}

const ancientCoins = async (page) => Number((await storedRecord(page))?.Currencies?.[ANCIENT_COIN]?.Value?.[0] ?? -1);

describe('artefacts on a phone', () => {
  const game = useGame();

  test('the chest grants an artefact, enchanting raises it, and a reload keeps both', async () => {
    // The eight artefacts of one faction or another are owned already, so the prize is one the
    // Humans can use and enchant.
    const restricted = [23, 24, 25, 26, 30, 31, 32, 33].map((id) => ({ id }));
    const { context, page, errors } = await pageWithSave(
      game.browser,
      playerSave({ ancientCoins: 1000, artefacts: restricted }),
    );
    try {
      await openGame(page, game.server.url);
      await settle(page);
      await openArtefacts(page);
      await waitForText(page, `${WINDOW}/header/obtainedText`, 'Obtained: 8/40');

      await page.tap(node(`${WINDOW}/header/chestButton`));
      await waitForText(page, `${ASK}/description`, 'Do you want to open an ancient chest? Cost: 700  ancient coins.');
      await page.tap(node(`${ASK}/acceptButton`));
      await waitForShown(page, CHEST);
      // The reveal ends with the prize's name and the close button.
      await waitForShown(page, `${CHEST}/closeButton`, 8000);
      const prize = await textAt(page, `${CHEST}/loot/lootName`);
      assert.ok(prize, 'the prize is named');
      await page.tap(node(`${CHEST}/closeButton`));
      await waitForHidden(page, CHEST);

      await waitForText(page, item(8, 'Name'), prize);
      await waitForText(page, `${WINDOW}/header/obtainedText`, 'Obtained: 9/40');
      await page.tap(node(item(8)));
      await waitForShown(page, DETAILS);
      const bonusBefore = await textAt(page, `${DETAILS}/artefactBonusDescription`);
      assert.match(bonusBefore, /^- .*\d/, `a bonus line with its value: ${bonusBefore}`);
      assert.equal(await textAt(page, `${DETAILS}/level/levelValue`), '0');

      // Enchant twice: the level and the bonus move, and the coins pay for it.
      const enchant = node(`${DETAILS}/activeObj/enchantButton`);
      await page.tap(enchant);
      await waitForText(page, `${DETAILS}/level/levelValue`, '1');
      await page.tap(enchant);
      await waitForText(page, `${DETAILS}/level/levelValue`, '2');
      const bonusAfter = await textAt(page, `${DETAILS}/artefactBonusDescription`);
      assert.notEqual(bonusAfter, bonusBefore);
      await waitForText(page, item(8, 'Level'), '2 ');
      // 1000 less the chest's 700 and the two enchants' prices, from levels 0 and 1 of its rarity.
      const rarity = (await textAt(page, `${DETAILS}/head/names/artefactRarity`)).replace('Rarity: ', '');
      const enchantCost = { Common: 2 + 3, Uncommon: 6 + 8, Rare: 16 + 22, Epic: 32 + 48, Legendary: 80 + 112 }[rarity];
      const coinsLeft = 300 - enchantCost;
      await waitFor(() => textAt(page, ANCIENT_COINS_SHOWN), {
        until: (shown) => parseInt(shown, 10) === coinsLeft,
        what: `the top bar to show ${coinsLeft} ancient coins`,
      });

      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.thornvale === 'running');
      await settle(page);
      await openArtefacts(page);
      await waitForText(page, item(8, 'Name'), prize);
      await waitForText(page, item(8, 'Level'), '2 ');
      await page.tap(node(item(8)));
      await waitForText(page, `${DETAILS}/level/levelValue`, '2');
      await waitForText(page, `${DETAILS}/artefactBonusDescription`, bonusAfter);
      const record = await storedRecord(page);
      assert.equal(record.Artefacts.length, 9);
      assert.deepEqual(record.Artefacts[8].levelData, groups(2));
      assert.equal(await ancientCoins(page), coinsLeft);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a page closed during the chest animation comes back with the prize owned and paid', async () => {
    const { context, page, errors } = await pageWithSave(game.browser, playerSave({ ancientCoins: 300, artefacts: [{ id: 5 }] }));
    try {
      await openGame(page, game.server.url);
      await settle(page);
      await openArtefacts(page);
      await page.tap(node(`${WINDOW}/header/chestButton`));
      await waitForText(page, `${ASK}/description`, 'Do you want to open an ancient chest? Cost: 175  ancient coins.');
      await page.tap(node(`${ASK}/acceptButton`));
      await waitForShown(page, CHEST);
      // Mid-reveal: the chest is still shaking, no prize is named yet.
      assert.equal(await visible(page, `${CHEST}/closeButton`), false);
      assert.deepEqual(errors, []);
      await page.close();

      const again = await context.newPage();
      await openGame(again, game.server.url);
      await settle(again);
      const record = await storedRecord(again);
      assert.equal(record.Artefacts.length, 2, 'the prize is owned');
      assert.equal(await ancientCoins(again), 125, 'and paid for once');
      await openArtefacts(again);
      await waitForText(again, `${WINDOW}/header/obtainedText`, 'Obtained: 2/40');
      assert.equal(await visible(again, CHEST), false, 'no reveal is left hanging');
      // The next chest asks its new price.
      await again.tap(node(`${WINDOW}/header/chestButton`));
      await waitForText(again, `${WINDOW}/notify/description`, 'Required 250  Ancient Coins.');
    } finally {
      await context.close();
    }
  });
});
