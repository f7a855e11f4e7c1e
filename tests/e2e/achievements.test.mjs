// Achievements as a player meets them on a phone: the badge on Deeds after the first reign, the
// row's collect button paying its gems once however fast it is pressed, the star it leaves, and
// the same after a reload.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { newPhonePage, node, openGame, textAt, useGame, visible, waitFor, waitForHidden, waitForShown, waitForText } from './support.mjs';

const FACTIONS = 'UI/Windows/FactionSelectWindow';
const DEEDS = 'UI/Windows/AchievementWindow';
const BADGE = 'UI/Taskbar/buttons/achievBtn/achievementNotify';
const CROWNED = `${DEEDS}/scroll/listParent/AchievementItem[12]`;
const GEMS = 'UI/TopBar/currencyUIHandler/Currency[1]/value';

async function openDeeds(page) {
  await page.tap(node('UI/Taskbar/buttons/achievBtn'));
  await waitForShown(page, DEEDS);
}

const stars = (page) =>
  page.locator(`${node(`${CROWNED}/texts/stars`)} > .node`).evaluateAll((els) =>
    els.map((el) => (el.style.getPropertyValue('--sprite').includes('star-full') ? 'full' : 'empty')),
  );

describe('achievements, as a player', () => {
  const game = useGame();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await newPhonePage(game.browser, { lessonsDone: true }));
    await openGame(page, game.server.url);
    await waitForShown(page, FACTIONS);
    await page.tap(node(`${FACTIONS}/factions/FactionButton[1]`));
    await waitForShown(page, 'UI/Windows/AskWindow');
    await page.tap(node('UI/Windows/AskWindow/acceptButton'));
    await waitForHidden(page, FACTIONS);
  });

  test('the first reign raises the badge, and its gems are collected once', async () => {
    await waitForShown(page, BADGE);
    await openDeeds(page);
    await waitForHidden(page, BADGE);
    await waitForShown(page, `${CROWNED}/side/collectButton`);
    assert.equal(await textAt(page, `${CROWNED}/texts/nameText`), 'Crowned');
    assert.deepEqual(await stars(page), ['empty', 'empty', 'empty']);
    // Two presses before the game has seen the first.
    await page.locator(node(`${CROWNED}/side/collectButton`)).evaluate((el) => {
      el.click();
      el.click();
    });
    await waitForText(page, GEMS, '5');
    await waitForHidden(page, `${CROWNED}/side/collectButton`);
    assert.deepEqual(await stars(page), ['full', 'empty', 'empty']);
    assert.match(await textAt(page, `${DEEDS}/completedAchievementsText`), /^Completed: 1\/\d+$/);
    assert.equal(await textAt(page, `${CROWNED}/texts/progressText`), '1 /3 ');
    assert.equal((await textAt(page, GEMS)).trim(), '5', 'paid once');
  });

  test('after a reload the star and the gems are still there and nothing is offered again', async () => {
    await page.reload();
    await waitFor(() => visible(page, 'UI/Taskbar/buttons/achievBtn'), { timeout: 15000, what: 'the game again' });
    await waitForText(page, GEMS, '5');
    assert.equal(await visible(page, BADGE), false, 'nothing to collect');
    await openDeeds(page);
    await waitFor(() => stars(page), { until: (s) => s[0] === 'full', what: 'the collected star' });
    assert.equal(await visible(page, `${CROWNED}/side/collectButton`), false);
    assert.deepEqual(errors, []);
  });
});
