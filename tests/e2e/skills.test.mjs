// Spells as a player on a phone: a Human player with gold opens the spell window, learns Time Warp,
// casts it and sees the mana bar drop, the cooldown count down and the gold rise by ten minutes of
// production; mana comes back while the window stays open; a reload keeps the cooldown going; a
// spell with an active time shows its countdown icon.
import assert from 'node:assert/strict';
import { createCipheriv, randomBytes } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import {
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
const DEVICE_ID = '5c1a7e2b9d0f4c3a8b6e1d2f7a9c0b4e';
const LOADING = 'UI/Windows/LoadingWindow';
const SKILLS = 'UI/Windows/SkillWindow';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const TOTAL = 'UI/TopBar/totalValue';
const MANA = `${SKILLS}/mana/manaStatus`;
const item = (i, part) => `${SKILLS}/scroll/listParent/SkillItem[${i}]/${part}`;
const SHOTS = fileURLToPath(new URL('../../build/e2e/', import.meta.url));

// A Human player who has built 50 Peasant Huts and holds 10 M gold, written as the game writes
// its save: AES-256-CBC under the device id, a random IV in front, Base64.
function storedSave() {
  const record = {
    Faction: 1,
    Currencies: [{ Value: [0, 0, 10] }],
    BuildingsCount: [{ data: [50] }, ...Array.from({ length: 9 }, () => ({ data: [] }))],
    FirstPlay: false,
  };
  const iv = randomBytes(16);
  const cipher = createCipheriv('aes-256-cbc', Buffer.from(DEVICE_ID, 'utf8'), iv);
  const body = Buffer.concat([cipher.update(JSON.stringify(record), 'utf8'), cipher.final()]);
  return Buffer.concat([iv, body]).toString('base64');
}

// Money text as a number: "42 ", "7.28 K " (two truncated decimals of the group below).
const SUFFIXES = ['', 'K', 'M', 'B', 'T'];
function amount(text) {
  const m = /^(\d+(?:\.\d+)?)(?: ([A-Z]))?$/.exec(text.trim());
  assert.ok(m && SUFFIXES.includes(m[2] ?? ''), `not an amount: ${JSON.stringify(text)}`);
  return Number(m[1]) * 1000 ** SUFFIXES.indexOf(m[2] ?? '');
}
const gold = async (page) => amount(await textAt(page, GOLD));
// "Total: 55 /s"
const production = async (page) => amount((await textAt(page, TOTAL)).replace(/^Total: /, '').replace(/\/s$/, ''));
// "60/100 (60%)"
const mana = async (page) => Number(/^(\d+)\//.exec(await textAt(page, MANA))[1]);
// "59:58", "45"
function seconds(text) {
  const [m, s] = text.includes(':') ? text.split(':') : ['0', text];
  return Number(m) * 60 + Number(s);
}
const enabled = (page, path) => page.locator(`${node(path)}:not(.disabled)`).count().then((n) => n > 0);

async function openSkills(page) {
  await page.tap(node('UI/Taskbar/buttons/spellBtn'));
  await waitForShown(page, SKILLS);
  await waitForText(page, item(0, 'texts/skillName'), 'Time Warp');
}

describe('spells on a phone', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  before(async () => {
    ({ context, page, errors } = await newPhonePage(game.browser));
    await context.addInitScript(
      ([saveKey, save, deviceKey, device]) => {
        if (localStorage.getItem(saveKey)) return;
        localStorage.setItem(deviceKey, device);
        localStorage.setItem(saveKey, save);
      },
      [SAVE_KEY, storedSave(), DEVICE_KEY, DEVICE_ID],
    );
    await page.goto(game.server.url);
    await waitForGame(page);
    await waitForHidden(page, LOADING, 30000);
  });
  after(async () => {
    await context?.close();
  });

  test('the spell button opens the window with the general spells first, then the faction\'s', async () => {
    await openSkills(page);
    const names = [];
    for (let i = 0; i < 5; i++) names.push(await textAt(page, item(i, 'texts/skillName')));
    assert.deepEqual(names, ['Time Warp', 'Golden Touch', 'Market Day', "King's Tribute", "Scout's Blessing"]);
    assert.equal(await page.locator(node(item(5, 'texts/skillName'))).count(), 0, 'no other faction\'s spells');
    assert.equal(await textAt(page, MANA), '100/100 (100%)');
    assert.equal(await textAt(page, `${SKILLS}/mana/manaRegen`), 'Reg. 1/s');
    assert.equal(await textAt(page, item(0, 'texts/level')), 'Level: 0 ');
    assert.equal(await textAt(page, item(0, 'buttons/price/upgradeCost')), '6.00 M ');
    assert.equal(await textAt(page, item(0, 'texts/description')), 'Bend time and collect 10 minutes of production at once.');
    assert.equal(await enabled(page, item(0, 'buttons/useButton')), false, 'not learned: no cast');
  });

  test('learning Time Warp takes its price in gold', async () => {
    const before = await gold(page);
    assert.ok(before >= 1e7, `gold ${before}`);
    await page.tap(node(item(0, 'buttons/upgradeButton')));
    await waitForText(page, item(0, 'texts/level'), 'Level: 1 ');
    await waitForText(page, item(0, 'buttons/price/upgradeCost'), '18.00 M ');
    const after = await gold(page);
    // Production keeps paying a few gold a second meanwhile.
    assert.ok(after >= before - 6e6 && after < before - 6e6 + 10000, `gold ${before} -> ${after}`);
    assert.ok(await enabled(page, item(0, 'buttons/useButton')), 'learned: it can be cast');
  });

  test('casting it drops the mana bar, counts the cooldown down and pays ten minutes of production', async () => {
    const perSecond = await production(page);
    assert.ok(perSecond > 0, 'the huts produce');
    const before = await gold(page);
    await page.tap(node(item(0, 'buttons/useButton')));
    await waitForText(page, MANA, '60/100 (60%)');
    await waitForShown(page, item(0, 'iconBox/cooldownLeftTime'));
    assert.equal(await enabled(page, item(0, 'buttons/useButton')), false, 'cooling down: no second cast');
    const after = await gold(page);
    const paid = perSecond * 600;
    // The gold shows two decimals of its group (10 K gold at 4 M) and production goes on meanwhile.
    const shown = 10 ** (3 * Math.floor(Math.log10(before) / 3) - 2);
    assert.ok(after - before >= paid - shown && after - before <= paid + perSecond * 3 + shown,
      `gold ${before} -> ${after}, ${paid} expected`);

    const first = seconds(await textAt(page, item(0, 'iconBox/cooldownLeftTime')));
    assert.ok(first > 3590 && first <= 3600, `cooldown ${first}`);
    await waitFor(async () => seconds(await textAt(page, item(0, 'iconBox/cooldownLeftTime'))), {
      until: (left) => left <= first - 2,
      timeout: 6000,
      what: 'the cooldown to count down',
    });
  });

  test('with the window open mana comes back a point a second', async () => {
    const start = await mana(page);
    assert.ok(start < 100, `mana ${start}`);
    await enginePasses(page, { seconds: 2.5 });
    const later = await mana(page);
    assert.ok(later >= start + 2 && later <= start + 4, `mana ${start} -> ${later}`);
    const bar = await page
      .locator(node(`${SKILLS}/mana/manaBar/manaFullBar`))
      .evaluate((el) => Number(el.style.getPropertyValue('--fill')));
    assert.ok(Math.abs(bar - later / 100) < 0.011, `bar ${bar} for ${later}/100`);
  });

  test('a reload during the cooldown keeps it going', async () => {
    const before = seconds(await textAt(page, item(0, 'iconBox/cooldownLeftTime')));
    await page.reload();
    await waitForGame(page);
    await waitForHidden(page, LOADING, 30000);
    await openSkills(page);
    await waitForShown(page, item(0, 'iconBox/cooldownLeftTime'));
    const after = seconds(await textAt(page, item(0, 'iconBox/cooldownLeftTime')));
    assert.ok(after < before && after > before - 60, `cooldown ${before} before the reload, ${after} after`);
    assert.equal(await textAt(page, item(0, 'texts/level')), 'Level: 1 ');
    assert.equal(await enabled(page, item(0, 'buttons/useButton')), false);
  });

  test('a spell with an active time shows its countdown icon', async () => {
    await waitFor(() => enabled(page, item(1, 'buttons/upgradeButton')), { what: 'gold for Golden Touch' });
    await page.tap(node(item(1, 'buttons/upgradeButton')));
    await waitForText(page, item(1, 'texts/level'), 'Level: 1 ');
    await page.tap(node(item(1, 'buttons/useButton')));
    const icon = `${SKILLS}/activeSkillParent/ActiveSkillIcon[0]`;
    await waitForShown(page, icon);
    const left = seconds(await textAt(page, `${icon}/durationText`));
    assert.ok(left > 25 && left <= 30, `icon shows ${left} s`);
    assert.equal(await page.locator(`${node(`${icon}/skillIcon`)}`).evaluate((el) => el.style.getPropertyValue('--sprite')).then((s) => s.includes('skill-golden-touch')), true);

    await page.locator(node(`${SKILLS}/scroll`)).evaluate((el) => (el.scrollTop = 0));
    mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: `${SHOTS}skills-window.png` });
    assert.deepEqual(errors, []);
  });
});
