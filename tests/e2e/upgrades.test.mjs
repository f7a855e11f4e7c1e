// Upgrades and talents as a player on a phone, from a returning Human player's save (gold, nine
// Peasant Huts, a few Human coins): the Upgrades button opens the window; buying the first upgrade
// raises what a tap pays and offers the one that waited for it; the tenth hut brings a new upgrade
// with the badge on the task bar within the 3-second check, and buying it raises the production on
// the top bar; the Talents tab shows the tree with its arrows, refuses a talent whose prerequisite
// is missing and learns the one before it; a reload keeps all of it. Phone screenshots of both
// sections go to build/e2e/screenshots (docs/screenshots keeps a copy).
import assert from 'node:assert/strict';
import { createCipheriv, randomBytes } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  groups,
  newPhonePage,
  node,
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

const SHOTS = fileURLToPath(new URL('../../build/e2e/screenshots/', import.meta.url));
const SAVE_KEY = 'VGhvcm52YWxl';
const DEVICE_KEY = 'thornvale.deviceId';
const DEVICE_ID = '0123456789abcdef0123456789abcdef';

const WINDOW = 'UI/Windows/UpgradeWindow';
const NORMAL = `${WINDOW}/normalUpgradeSection`;
const OFFERED = `${NORMAL}/notPurchasedListParent`;
const PURCHASED = `${NORMAL}/purchasedListParent`;
const TREE = `${WINDOW}/factionUpgradeSection/scrollRect/FactionUpgradeTree`;
const HUMAN_TREE = `${TREE}/FactionSection[Human]`;
const BADGE = 'UI/Taskbar/buttons/upgradeBtn/upgradeNotify';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const HUMAN_COINS = 'UI/TopBar/currencyUIHandler/Currency[2]/value';
const TOTAL = 'UI/TopBar/totalValue';
const BUILDINGS = 'UI/Windows/BuildingsWindow';

// The stored save of a record (only the fields given; the game fills in the rest): Base64 of the
// IV and the AES-256-CBC ciphertext, keyed by the device id's bytes.
function encodeSave(record) {
  const iv = randomBytes(16);
  const cipher = createCipheriv('aes-256-cbc', Buffer.from(DEVICE_ID, 'utf8'), iv);
  const body = Buffer.concat([cipher.update(JSON.stringify(record), 'utf8'), cipher.final()]);
  return Buffer.concat([iv, body]).toString('base64');
}

function returningHuman() {
  const currencies = Array.from({ length: 9 }, () => ({ Value: groups(0) }));
  currencies[0] = { Value: groups(1000) }; // gold
  currencies[2] = { Value: groups(45) }; // Human coins
  const buildings = Array.from({ length: 10 }, (_, i) => ({ data: groups(i === 0 ? 9 : 0) }));
  return { Faction: 1, Currencies: currencies, BuildingsCount: buildings, FirstPlay: false };
}

// The save goes in before the game's first start in this tab, and only then: a reload must find
// what the game itself wrote.
function storeOnce([deviceKey, deviceId, saveKey, save]) {
  if (sessionStorage.getItem('e2e-save-stored')) return;
  sessionStorage.setItem('e2e-save-stored', '1');
  localStorage.setItem(deviceKey, deviceId);
  localStorage.setItem(saveKey, save);
}

async function amount(page, path) {
  const text = (await textAt(page, path)).trim();
  const m = /^(\d+(?:\.\d+)?)(?: ([KMB]))?$/.exec(text);
  assert.ok(m, `not an amount: ${JSON.stringify(text)}`);
  return Number(m[1]) * 1000 ** ['', 'K', 'M', 'B'].indexOf(m[2] ?? '');
}

async function rowNames(page, list) {
  return page
    .locator(`${node(list)} > .upgrade-item:not(.tv-inactive) [data-path$="/upgradeNameText"] > .tv-label`)
    .allTextContents();
}

async function openUpgrades(page) {
  await page.tap(node('UI/Taskbar/buttons/upgradeBtn'));
  await waitForShown(page, WINDOW);
  await waitForClipEnd(page, WINDOW);
}

async function closeUpgrades(page) {
  await page.tap(node(`${WINDOW}/closeButton`));
  await waitForHidden(page, WINDOW);
}

describe('upgrades and talents on a phone', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  before(async () => {
    mkdirSync(SHOTS, { recursive: true });
    ({ context, page, errors } = await newPhonePage(game.browser));
    await context.addInitScript(storeOnce, [DEVICE_KEY, DEVICE_ID, SAVE_KEY, encodeSave(returningHuman())]);
    await page.goto(game.server.url);
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow', 20000);
  });
  after(async () => {
    await context?.close();
  });

  test('the Upgrades button opens the window with what can be bought now', async () => {
    assert.ok((await amount(page, GOLD)) >= 1000);
    await openUpgrades(page);
    assert.equal(await textAt(page, `${WINDOW}/subTitle`), 'Normal');
    // The 3-second check has run by now, and the opening checks again.
    await waitFor(() => rowNames(page, OFFERED), {
      until: (names) => names.includes('Calloused Fingers'),
      what: 'the first tap upgrade on offer',
    });
    assert.equal(await textAt(page, `${OFFERED}/UpgradeItem[None.41]/texts/upgradeDescriptionText`),
      'Every tap earns 1 more gold.');
    assert.equal(await textAt(page, `${OFFERED}/UpgradeItem[None.41]/buyButton/costTextObject/upgradePriceText`), '50');
    assert.ok(await visible(page, `${NORMAL}/informationPurchased`), 'nothing bought yet');
    assert.equal(await visible(page, BADGE), false);
  });

  test('buying the first upgrade raises what a tap pays and offers the upgrade that waited for it', async () => {
    // The huts keep paying (about 10 gold a second) while the test looks.
    const gold = await amount(page, GOLD);
    await page.tap(node(`${OFFERED}/UpgradeItem[None.41]/buyButton`));
    await waitForShown(page, `${PURCHASED}/UpgradeItem[None.41]`);
    const paid = gold - (await amount(page, GOLD));
    assert.ok(paid > 50 - 25 && paid <= 50, `paid ${paid}`);
    assert.deepEqual(await rowNames(page, PURCHASED), ['Calloused Fingers']);
    // Lucky Purse needs Calloused Fingers: it is offered at once, not at the next check.
    assert.ok((await rowNames(page, OFFERED)).includes('Lucky Purse'));
    assert.equal(await visible(page, `${PURCHASED}/UpgradeItem[None.41]/buyButton`), false);
    await closeUpgrades(page);

    // A tap now pays 2: its floating text says so.
    const floating = page.locator(`[data-path="UI/screenShower"] > .floating:not(.tv-inactive)`);
    await waitFor(async () => (await floating.count()) === 0, { what: 'no floating text left' });
    await page.touchscreen.tap(200, 420);
    await waitFor(() => floating.count(), { what: 'the tap\'s floating text' });
    assert.equal((await floating.first().locator('.tv-label').first().textContent()).trim(), '2');
  });

  test('a tenth Peasant Hut brings a new upgrade with the badge, and buying it raises the production', async () => {
    await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
    await waitForShown(page, BUILDINGS);
    const buy = node(`${BUILDINGS}/scroll/listContener/BuildingItem[0]/buyButton`);
    await waitFor(() => page.locator(`${buy}:not(.disabled)`).count(), { what: 'the hut buy button' });
    await page.tap(buy);
    await waitForText(page, `${BUILDINGS}/scroll/listContener/BuildingItem[0]/texts/buildingLevel`, 'Level: 10 ');
    await page.tap(node(`${BUILDINGS}/closeButton`));
    await waitForHidden(page, BUILDINGS);
    // Ten huts with the Humans' 10 %.
    await waitForText(page, TOTAL, 'Total: 11 /s');
    // The check runs every 3 seconds, window open or not.
    await waitForShown(page, BADGE, 3500);

    await openUpgrades(page);
    assert.equal(await visible(page, BADGE), false, 'opening the window hides the badge');
    assert.ok((await rowNames(page, OFFERED)).includes('Sturdy Peasant Hut'));
    assert.equal(await textAt(page, `${OFFERED}/UpgradeItem[None.0]/texts/upgradeDescriptionText`),
      'Peasant Hut production +50%.');
    await waitForHidden(page, 'UI/popupNotify', 5000);
    await page.screenshot({ path: `${SHOTS}upgrades-normal.png` });
    await page.tap(node(`${OFFERED}/UpgradeItem[None.0]/buyButton`));
    await waitForShown(page, `${PURCHASED}/UpgradeItem[None.0]`);
    await waitForText(page, TOTAL, 'Total: 16 /s');
  });

  test('the Talents tab shows the tree with its arrows, refuses a talent whose prerequisite is missing and learns the first', async () => {
    await page.tap(node(`${WINDOW}/upgradeCategories/talentsTab`));
    await waitForShown(page, HUMAN_TREE);
    assert.equal(await textAt(page, `${WINDOW}/subTitle`), 'Talents');
    assert.equal(await textAt(page, `${HUMAN_TREE}/heading/title`), 'Human Talents');
    assert.ok(await visible(page, `${TREE}/FactionSection[None]`), 'the goddess talents follow');
    const arrows = page.locator(`${node(`${HUMAN_TREE}/arrows`)} > .talent-arrow`);
    assert.equal(await arrows.count(), 7);
    const charter = `${HUMAN_TREE}/FactionUpgradeItem[Human.3]`;
    const foundations = `${HUMAN_TREE}/FactionUpgradeItem[Human.0]`;
    // The tier below is placed under the tier above, its arrow between them.
    const [upper, lower] = await Promise.all([foundations, charter].map((p) => page.locator(node(p)).boundingBox()));
    assert.ok(lower.y > upper.y + upper.height, 'Royal Charter sits under Stone Foundations');

    assert.equal(await amount(page, HUMAN_COINS), 45);
    assert.ok(await page.locator(`${node(`${charter}/buyButton`)}.disabled`).count(), 'it cannot be bought');
    await page.tap(node(charter));
    await waitForText(page, `${WINDOW}/notify/description`, 'Buy Stone Foundations first.');
    assert.equal(await amount(page, HUMAN_COINS), 45, 'nothing was paid');

    await page.tap(node(`${foundations}/buyButton`));
    await waitFor(() => page.locator(`${node(foundations)}.learned`).count(), { what: 'Stone Foundations learned' });
    assert.equal(await amount(page, HUMAN_COINS), 35);
    assert.equal(await visible(page, `${foundations}/buyButton`), false);
    await waitFor(() => page.locator(`${node(`${charter}/buyButton`)}:not(.disabled)`).count(), {
      what: 'Royal Charter to become learnable',
    });
    await waitForHidden(page, `${WINDOW}/notify`, 5000);
    await page.screenshot({ path: `${SHOTS}upgrades-talents.png` });
    // Further down: the last tier with its arrows from two talents each, and the goddess's tree.
    await page.locator(node(`${TREE}/FactionSection[None]/heading`)).scrollIntoViewIfNeeded();
    await page.screenshot({ path: `${SHOTS}upgrades-talents-tree.png` });
  });

  test('a reload keeps what was bought and learned, and offers none of it again', async () => {
    // The record is written every 30 seconds and when the page goes away; a reload is the latter.
    await page.reload();
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow', 20000);
    await waitForText(page, TOTAL, 'Total: 16 /s');
    assert.equal(await amount(page, HUMAN_COINS), 35);
    await openUpgrades(page);
    await waitFor(() => rowNames(page, PURCHASED), {
      until: (names) => names.length === 2,
      what: 'the purchased rows',
    });
    assert.deepEqual((await rowNames(page, PURCHASED)).sort(), ['Calloused Fingers', 'Sturdy Peasant Hut']);
    const offered = await rowNames(page, OFFERED);
    assert.ok(!offered.includes('Calloused Fingers') && !offered.includes('Sturdy Peasant Hut'), offered.join(', '));
    await page.tap(node(`${WINDOW}/upgradeCategories/talentsTab`));
    await waitForShown(page, HUMAN_TREE);
    assert.equal(await page.locator(`${node(`${HUMAN_TREE}/FactionUpgradeItem[Human.0]`)}.learned`).count(), 1);
    assert.deepEqual(errors, []);
  });
});
