// The first minutes as a new player on a phone, following the tutorial panel and nothing else (no
// development key): the welcome holds the faction choice back until "OK"; the choice; the first
// tap where the hand points; ten gold; the Build button; the first building, with the help circles
// around it in the world while the buildings window is open. Every arrow points at something on
// the screen that a finger can tap. Phone screenshots of the steps go to build/e2e/screenshots
// (docs/screenshots keeps a copy).
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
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

const SHOTS = fileURLToPath(new URL('../../build/e2e/screenshots/', import.meta.url));
const TEXTS = JSON.parse(readFileSync(new URL('../../data/tutorial-texts.json', import.meta.url), 'utf8')).texts;

const PANEL = 'UI/TutorialPanel';
const OK = `${PANEL}/buttonBar/nextButton`;
const BLOCKER = 'UI/Windows/clickBlocker';
const FACTIONS = 'UI/Windows/FactionSelectWindow';
const BUILDINGS = 'UI/Windows/BuildingsWindow';
const BUILD_BUTTON = 'UI/Taskbar/buttons/buildingBtn';
const GOLD = 'UI/TopBar/currencyUIHandler/Currency[0]/value';
const BUY_FIRST = `${BUILDINGS}/scroll/listContener/BuildingItem[0]/buyButton`;
const CIRCLE = 'World/helpCircles/HelpCircle[0]';

const gold = async (page) => Number((await textAt(page, GOLD)).trim());

// The panel has typed the text of key and shows it whole.
async function says(page, key) {
  assert.ok(TEXTS[key], key);
  await waitForText(page, `${PANEL}/description`, TEXTS[key], 15000);
}

// The path of the node a finger at (x, y) taps: the nearest that catches taps (null: the world).
function landsOn(page, x, y) {
  return page.evaluate(([px, py]) => {
    const hit = document.elementFromPoint(px, py)?.closest('.tv-hit');
    return hit?.dataset.path ?? null;
  }, [x, y]);
}

const centre = (b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 });

// The arrow shows on the screen, and a finger put just past its tip lands on the target: the target
// is there and nothing lies over it.
async function pointsAt(page, arrow, target, direction) {
  await waitForShown(page, arrow);
  const a = await page.locator(node(arrow)).boundingBox();
  const view = page.viewportSize();
  assert.ok(a.x >= 0 && a.y >= 0 && a.x + a.width <= view.width && a.y + a.height <= view.height,
    `${arrow} is off the screen: ${JSON.stringify(a)}`);
  const past = 10;
  const [x, y] = {
    down: [a.x + a.width / 2, a.y + a.height + past],
    up: [a.x + a.width / 2, a.y - past],
    right: [a.x + a.width + past, a.y + a.height / 2],
    left: [a.x - past, a.y + a.height / 2],
  }[direction];
  const hit = await landsOn(page, x, y);
  assert.ok(hit?.startsWith(target), `${arrow} points ${direction} at ${x},${y}: ${hit}, not ${target}`);
}

describe('a new player follows the tutorial', () => {
  const game = useGame();
  let context;
  let page;
  let errors;

  before(async () => {
    mkdirSync(SHOTS, { recursive: true });
    ({ context, page, errors } = await newPhonePage(game.browser));
    await page.goto(game.server.url);
    await waitForGame(page);
  });
  after(async () => {
    await context?.close();
  });

  test('the welcome holds the faction choice back until OK, then the hand points at the choices', async () => {
    await waitForShown(page, FACTIONS, 20000);
    await says(page, 'faction.welcome');
    await page.screenshot({ path: `${SHOTS}tutorial-1-welcome.png` });
    const human = `${FACTIONS}/factions/FactionButton[1]`;
    const c = centre(await page.locator(node(human)).boundingBox());
    assert.equal(await landsOn(page, c.x, c.y), BLOCKER, 'the blocker lies over the choices');
    await page.touchscreen.tap(c.x, c.y);
    assert.equal(await visible(page, 'UI/Windows/AskWindow'), false);

    const ok = centre(await page.locator(node(OK)).boundingBox());
    assert.equal(await landsOn(page, ok.x, ok.y), OK);
    await page.tap(node(OK));
    await says(page, 'faction.changeLater');
    await waitForHidden(page, BLOCKER);
    await pointsAt(page, `${FACTIONS}/factionArrows`, `${FACTIONS}/factions/FactionButton[`, 'right');
    assert.ok((await landsOn(page, c.x, c.y))?.startsWith(human), 'the panel leaves the first choice free');
  });

  test('the choice made, the panel tells of the first tap and the hand shows where', async () => {
    await page.tap(node(`${FACTIONS}/factions/FactionButton[1]`));
    await waitForShown(page, 'UI/Windows/AskWindow');
    await page.tap(node('UI/Windows/AskWindow/acceptButton'));
    await waitForHidden(page, FACTIONS, 20000);
    await says(page, 'taps.firstChoice');
    for (const b of ['buildingBtn', 'upgradeBtn', 'unitsBtn', 'spellBtn', 'artifactsBtn']) {
      assert.equal(await visible(page, `UI/Taskbar/buttons/${b}`), false, `${b} waits for its lesson`);
    }
    await page.tap(node(OK));
    await says(page, 'taps.tapForGold');
    assert.equal(await gold(page), 0, 'pressing OK is no tap on the world');

    // The fingertip, at the picture's lower right, is on the open world: nothing there takes a tap.
    const hand = await page.locator(node('UI/TapHelpArrow')).boundingBox();
    const tip = { x: hand.x + hand.width - 3, y: hand.y + hand.height - 3 };
    assert.equal(await landsOn(page, tip.x, tip.y), null, 'the hand points at the world');
    await page.screenshot({ path: `${SHOTS}tutorial-2-first-tap.png` });
    await page.touchscreen.tap(tip.x, tip.y);
    await says(page, 'taps.getTenGold');
    await waitForHidden(page, 'UI/TapHelpArrow');
    assert.equal(await gold(page), 1);
  });

  test('ten gold bring the Build button, and the hand points at it', async () => {
    // A tap pays gold or, now and then, a faction coin.
    for (let i = 0; (await gold(page)) < 10 && i < 60; i++) await page.touchscreen.tap(150 + (i % 5) * 20, 420);
    await says(page, 'buildings.openWindow');
    await pointsAt(page, `${BUILD_BUTTON}/buildingButtonHelper`, BUILD_BUTTON, 'down');
    await page.screenshot({ path: `${SHOTS}tutorial-3-build-button.png` });
  });

  test('the buildings window points at the first building, and the help circles ring it in the world', async () => {
    await page.tap(node(BUILD_BUTTON));
    await waitForShown(page, BUILDINGS);
    await says(page, 'buildings.buyFirst');
    await waitForHidden(page, `${BUILD_BUTTON}/buildingButtonHelper`);
    await pointsAt(page, `${BUILDINGS}/scroll/buildTier0Helper`, BUY_FIRST, 'right');
    await page.screenshot({ path: `${SHOTS}tutorial-4-first-building.png` });

    // Three rings around the first building, each a line of 51 points drawn in its own box (a turned
    // box: the ring's bounds are the box's), and the first of them turning.
    const building = centre(await page.locator(node('World/buildings/Building[0]/shadow')).boundingBox());
    for (let i = 0; i < 3; i++) {
      const path = `World/helpCircles/HelpCircle[${i}]`;
      const ring = await page.locator(`${node(path)} > svg polyline`).evaluate((l) => {
        const b = l.getBoundingClientRect();
        return { points: l.points.numberOfItems, x: b.x + b.width / 2, y: b.y + b.height / 2, w: b.width, h: b.height };
      });
      const box = await page.locator(node(path)).boundingBox();
      assert.equal(ring.points, 51, path);
      assert.ok(Math.abs(ring.x - building.x) < 2 && Math.abs(ring.y - building.y) < 2,
        `${path} is centred at ${ring.x},${ring.y}; the building at ${building.x},${building.y}`);
      assert.ok(Math.abs(ring.w - box.width) < 3 && Math.abs(ring.h - box.height) < 3 && ring.w > 40,
        `${path} is ${ring.w} x ${ring.h} in a box of ${box.width} x ${box.height}`);
    }
    const angle = () => page.locator(node(CIRCLE)).evaluate((el) => Number(el.style.getPropertyValue('--rot')));
    const first = await angle();
    await waitFor(angle, { until: (a) => a !== first, what: 'the circle to turn' });

    // For the picture only: the window lifted off to show the world beneath it.
    const shell = page.locator(node(BUILDINGS));
    await shell.evaluate((el) => (el.style.visibility = 'hidden'));
    try {
      await page.screenshot({ path: `${SHOTS}tutorial-help-circles.png` });
    } finally {
      await shell.evaluate((el) => (el.style.visibility = ''));
    }
  });

  test('buying the first building goes on to the upgrades, and the circles go with the window', async () => {
    await page.tap(node(BUY_FIRST));
    await says(page, 'buildings.openUpgrades');
    assert.ok(await visible(page, 'World/buildings/Building[0]/model'), 'built: its model shows');
    await waitForHidden(page, BUILDINGS);
    await waitForHidden(page, CIRCLE);
    await pointsAt(page, 'UI/Taskbar/buttons/upgradeBtn/upgradeButtonHelper', 'UI/Taskbar/buttons/upgradeBtn', 'down');
    assert.deepEqual(errors, []);
  });
});
