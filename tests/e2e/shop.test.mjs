// The shop as a player meets it on a phone: a boost bought with gems shows its star and raises the
// production; a gem pack bought in the development store pays its gems when the store answers,
// also after the shop was closed, and a store that reports one purchase twice pays once; a
// purchase the store still holds from an earlier visit is paid at the next start, once; a
// development advert watched to the end pays its gems once, then its cooldown shows.
import assert from 'node:assert/strict';
import { createCipheriv, createDecipheriv, randomBytes } from 'node:crypto';
import { describe, test } from 'node:test';
import { saveFormat } from '../vectors/saveFormat.mjs';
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

const SAVE_KEY = 'VGhvcm52YWxl';
const DEVICE_KEY = 'thornvale.deviceId';
const DEVICE = '0123456789abcdef0123456789abcdef';
const PENDING_KEY = 'thornvale.devStore.pending';
const GEM = 1;

const WINDOW = 'UI/Windows/ShopWindow';
const ASK = 'UI/Windows/AskWindow';
const GEMS_SHOWN = `UI/TopBar/currencyUIHandler/Currency[${GEM}]/value`;
const TOTAL = 'UI/TopBar/totalValue';
const row = (key, part) => `${WINDOW}/itemShopSection/listParent/ShopItemUI[${key}]${part ? `/${part}` : ''}`;
const pack = (gems, part) => `${WINDOW}/buyGemSection/listParent/GemItem[${gems}]${part ? `/${part}` : ''}`;

const { encryptSave, decryptSave } = saveFormat({
  encrypt(key, iv, plain) {
    const c = createCipheriv('aes-256-cbc', key, iv);
    return new Uint8Array(Buffer.concat([c.update(plain), c.final()]));
  },
  decrypt(key, iv, cipher) {
    try {
      const d = createDecipheriv('aes-256-cbc', key, iv);
      return new Uint8Array(Buffer.concat([d.update(cipher), d.final()]));
    } catch {
      return null;
    }
  },
  randomBytes: (n) => new Uint8Array(randomBytes(n)),
  base64Encode: (bytes) => Buffer.from(bytes).toString('base64'),
  base64Decode: (text) => new Uint8Array(Buffer.from(text, 'base64')),
});

function groups(n) {
  const out = [];
  for (let i = 0; i < 13; i++, n = Math.floor(n / 1000)) out.push(n % 1000);
  return out;
}

/** A Human player with gems, the lessons over, and the first three buildings at level 12. */
function playerSave({ gems = 0, credited = [] } = {}) {
  const record = {
    Faction: 1,
    Currencies: Array.from({ length: 9 }, (_, i) => ({ Value: groups(i === GEM ? gems : 0) })),
    BuildingsCount: Array.from({ length: 10 }, (_, i) => ({ data: groups(i < 3 ? 12 : 0) })),
    FirstPlay: false,
    CreditedPurchases: credited,
  };
  return encryptSave(DEVICE, JSON.stringify(record));
}

/** A phone page whose store starts with this save and these purchases the store still holds. */
async function pageWithSave(browser, save, pending = null) {
  const opened = await newPhonePage(browser);
  await opened.context.addInitScript(
    ([saveKey, deviceKey, device, text, pendingKey, held]) => {
      if (localStorage.getItem(saveKey)) return;
      localStorage.setItem(deviceKey, device);
      localStorage.setItem(saveKey, text);
      if (held) localStorage.setItem(pendingKey, held);
    },
    [SAVE_KEY, DEVICE_KEY, DEVICE, save, PENDING_KEY, pending && JSON.stringify(pending)],
  );
  return opened;
}

async function storedRecord(page) {
  const stored = await page.evaluate((key) => localStorage.getItem(key), SAVE_KEY);
  const text = stored && decryptSave(DEVICE, stored);
  return text ? JSON.parse(text) : null;
}
const storedGems = async (page) => (await storedRecord(page))?.Currencies?.[GEM]?.Value?.[0] ?? -1;
const pendingInStore = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key) ?? '[]'), PENDING_KEY);

async function settle(page) {
  await waitFor(() => page.locator(`${node('UI/Windows/LoadingWindow')}.tv-inactive`).count(), {
    timeout: 30000,
    what: 'the loading window to close',
  });
}

async function openShop(page, tab) {
  await page.tap(node('UI/Taskbar/buttons/itemshopBtn'));
  await waitForShown(page, WINDOW);
  if (tab) await page.tap(node(`${WINDOW}/tabs/tab${tab}`));
}

async function closeShop(page) {
  await page.tap(node(`${WINDOW}/closeButton`));
  await waitForHidden(page, WINDOW);
}

async function waitForGems(page, gems, timeout = 8000) {
  await waitFor(() => textAt(page, GEMS_SHOWN), {
    until: (shown) => parseInt(shown, 10) === gems,
    timeout,
    what: `the top bar to show ${gems} gems`,
  });
}

const total = async (page) => parseInt((await textAt(page, TOTAL)).replace(/[^0-9]/g, ''), 10);
const starSprite = (page, i) =>
  page.locator(node(row('production', `body/starContener/Star[${i}]`))).evaluate((el) => el.style.getPropertyValue('--sprite'));

describe('the shop on a phone', () => {
  const game = useGame();

  test('a boost bought with gems shows its star and raises the production', async () => {
    const { context, page, errors } = await pageWithSave(game.browser, playerSave({ gems: 100 }));
    try {
      await openGame(page, game.server.url);
      await settle(page);
      await waitFor(() => total(page), { until: (t) => t > 0, what: 'some production' });
      const before = await total(page);
      await openShop(page, 'Boosts');
      await waitForText(page, row('production', 'body/Name'), 'Royal Decree');
      assert.match(await starSprite(page, 0), /shop-star-empty/);

      await page.tap(node(row('production', 'side/BuyButton')));
      await waitForText(page, `${ASK}/description`, 'Do you want to buy Royal Decree for 60 gems?');
      await page.tap(node(`${ASK}/acceptButton`));
      await waitForGems(page, 40);
      await waitFor(() => starSprite(page, 0), { until: (s) => /shop-star-full/.test(s), what: 'the first star to fill' });
      assert.match(await starSprite(page, 1), /shop-star-empty/);
      // +10 % production (each building's share rounded down), shown at once on the top bar.
      await waitFor(() => total(page), {
        until: (t) => t >= before * 1.08 && t <= before * 1.1,
        what: `about ${Math.floor(before * 1.1)} /s`,
      });
      // With 40 gems the next tier (60) cannot be bought.
      assert.equal(await page.locator(node(row('production', 'side/BuyButton'))).getAttribute('aria-disabled'), 'true');
      const record = await storedRecord(page);
      assert.equal(record.ShopBoosts[0], true);
      assert.equal(record.Currencies[GEM].Value[0], 40);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('gem packs pay when the store answers, after the shop closed too, and once when it answers twice', async () => {
    const { context, page, errors } = await pageWithSave(game.browser, playerSave());
    try {
      await openGame(page, game.server.url);
      await settle(page);
      await openShop(page, 'Gems');
      await waitForText(page, pack(550, 'buyButton/realPriceValue'), '$4.99');
      await page.tap(node(pack(550, 'buyButton')));
      await page.locator('.tv-store-sheet').waitFor();
      assert.equal(await page.locator('.tv-store-product').textContent(), '550 Gems');
      await page.locator('.tv-store-late').tap();
      // The shop is closed before the store answers.
      await closeShop(page);
      assert.equal(parseInt(await textAt(page, GEMS_SHOWN), 10), 0);
      await waitForGems(page, 550);
      assert.equal(await storedGems(page), 550);
      assert.deepEqual(await pendingInStore(page), [], 'confirmed once written');

      await openShop(page, 'Gems');
      await page.tap(node(pack(100, 'buyButton')));
      await page.locator('.tv-store-twice').tap();
      await waitForGems(page, 650);
      await page.waitForTimeout(500);
      assert.equal(parseInt(await textAt(page, GEMS_SHOWN), 10), 650, 'the second report pays nothing');

      await page.tap(node(pack(100, 'buyButton')));
      await page.locator('.tv-store-fail').tap();
      await waitForShown(page, `${WINDOW}/notify`);
      assert.equal(await textAt(page, `${WINDOW}/notify/description`), 'The purchase did not go through.');

      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.thornvale === 'running');
      await settle(page);
      await waitForGems(page, 650);
      assert.equal((await storedRecord(page)).CreditedPurchases.length, 2);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a purchase the store still holds is paid at the next start, and one paid before is not paid again', async () => {
    const pending = [
      { transactionId: 'dev-earlier-1', storeKey: 'thornvale.gems.100' },
      { transactionId: 'dev-earlier-2', storeKey: 'thornvale.gems.1200' },
    ];
    // The first was credited and written, then the game stopped before confirming it.
    const { context, page, errors } = await pageWithSave(
      game.browser,
      playerSave({ gems: 100, credited: ['dev-earlier-1'] }),
      pending,
    );
    try {
      await openGame(page, game.server.url);
      await waitForGems(page, 1300);
      await waitFor(() => pendingInStore(page), { until: (p) => p.length === 0, what: 'the store to let go of both' });
      assert.deepEqual((await storedRecord(page)).Currencies[GEM].Value.slice(0, 2), [300, 1]);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test('a development advert watched to the end pays its gems once, then its cooldown shows', async () => {
    const { context, page, errors } = await pageWithSave(game.browser, playerSave());
    try {
      await openGame(page, game.server.url);
      await settle(page);
      await openShop(page);
      const low = `${WINDOW}/adverts/lowAdvertButton`;
      await waitForText(page, `${low}/lowAdvertText`, 'Ready');
      await page.tap(node(low));
      await waitForText(page, `${ASK}/description`, 'Do you want to watch an ad? You will receive 5 gems.');
      await page.tap(node(`${ASK}/acceptButton`));
      await page.locator('.tv-advert').waitFor({ timeout: 8000 });
      await page.locator('.tv-advert').waitFor({ state: 'detached', timeout: 15000 });
      await waitForGems(page, 5);
      await waitFor(() => textAt(page, `${low}/lowAdvertText`), {
        until: (t) => /^0[45]:[0-5]\d$/.test(t),
        what: 'the cooldown on the advert button',
      });
      // Pressed while it cools down: no question, no advert, no gems.
      await page.tap(node(low));
      await page.waitForTimeout(600);
      assert.equal(await visible(page, ASK), false);
      assert.equal(await page.locator('.tv-advert').count(), 0);
      assert.equal(parseInt(await textAt(page, GEMS_SHOWN), 10), 5);
      assert.equal(await storedGems(page), 5);
      assert.equal(await textAt(page, `${WINDOW}/adverts/bigAdvertButton/bigAdvertText`), 'Ready');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
