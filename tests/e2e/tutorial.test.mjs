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
  encryptSave,
  groups,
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

// A Human player who has met the first lessons and holds gold for every building. Their records
// keep the lesson flags; the relics lesson waits for an expedition's reward, so it counts as done.
const MIDWAY_DEVICE = 'e2e0tutorial0midway0000000000000';
function midwayPlayer() {
  const hundred = groups(100);
  const done = ['tutorialFaction', 'tutorialTaps', 'tutorialBuildings', 'tutorialArtefacts'];
  const currencies = Array.from({ length: 9 }, () => ({ Value: groups(0) }));
  currencies[0] = { Value: groups(5e13) }; // gold
  currencies[8] = { Value: groups(5) }; // expedition keys
  return {
    Faction: 1,
    Currencies: currencies,
    BuildingsCount: Array.from({ length: 10 }, (_, i) => ({ data: groups(i < 3 ? 10 : 0) })),
    FirstPlay: false,
    Flags: done.map((flagName) => ({ flagName, bigValue: hundred })),
  };
}

const LESSON_ARROWS = JSON.parse(readFileSync(new URL('../../data/tutorial.json', import.meta.url), 'utf8'))
  .lessons.flatMap((l) => Object.entries(l.objects ?? {}))
  .filter(([, o]) => typeof o === 'object' && o.arrow && o.arrow !== 'tap')
  .map(([name, o]) => ({
    name,
    path: o.path,
    target: o.path.slice(0, o.path.lastIndexOf('/')), // what the arrow points at
    direction: o.arrow,
  }));

const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// Neither the arrow nor what it points at lies under the panel: the player sees both.
async function clearOfPanel(page, arrow, target) {
  const panel = await page.locator(node(PANEL)).boundingBox();
  for (const path of [arrow, target]) {
    const box = await page.locator(node(path)).boundingBox();
    assert.ok(!overlaps(panel, box), `${path} lies under the panel (${JSON.stringify(box)}, panel ${JSON.stringify(panel)})`);
  }
}

describe('the later lessons point at what they name, with the panel clear of it', () => {
  const game = useGame();
  let context;
  let page;
  let errors;

  before(async () => {
    mkdirSync(SHOTS, { recursive: true });
    ({ context, page, errors } = await newPhonePage(game.browser));
    const save = encryptSave(MIDWAY_DEVICE, JSON.stringify(midwayPlayer()));
    await context.addInitScript(
      ([deviceId, value]) => {
        if (sessionStorage.getItem('e2e-midway')) return;
        sessionStorage.setItem('e2e-midway', '1');
        localStorage.setItem('thornvale.deviceId', deviceId);
        localStorage.setItem('VGhvcm52YWxl', value);
      },
      [MIDWAY_DEVICE, save],
    );
    await page.goto(game.server.url);
    await waitForGame(page);
    await waitForShown(page, BUILD_BUTTON, 20000);
  });
  after(async () => {
    await context?.close();
  });

  // Follows the panel until it goes: reads each text to its OK, and taps what each arrow points at
  // once the panel waits for it. Returns the arrows met, in order.
  async function followLesson(shots = {}) {
    const met = [];
    for (let step = 0; step < 40; step++) {
      const now = await waitFor(async () => {
        if (!(await visible(page, PANEL))) return 'gone';
        if (await visible(page, OK)) return 'ok';
        if (await visible(page, BLOCKER)) return null; // the text is being typed
        for (const a of LESSON_ARROWS) if (await visible(page, a.path)) return a;
        return null;
      }, { timeout: 15000, what: 'the panel to show its OK or an arrow, or to go' });
      if (now === 'gone') return met;
      const arrows = [];
      for (const a of LESSON_ARROWS) if (await visible(page, a.path)) arrows.push(a);
      for (const a of arrows) {
        await clearOfPanel(page, a.path, a.target);
        if (!met.includes(a.name)) met.push(a.name);
        if (shots[a.name]) await page.screenshot({ path: `${SHOTS}${shots[a.name]}` });
      }
      if (now === 'ok') {
        await page.tap(node(OK));
        await waitFor(async () => !(await visible(page, OK)), { what: 'the OK to go' });
        continue;
      }
      await pointsAt(page, now.path, now.target, now.direction);
      await page.tap(node(now.target));
      await waitForHidden(page, now.path);
    }
    assert.fail('the lesson did not end within 40 steps');
  }

  async function buyUpTo(last) {
    if (!(await visible(page, BUILDINGS))) {
      await page.tap(node(BUILD_BUTTON));
      await waitForShown(page, BUILDINGS);
    }
    for (let i = 3; i <= last; i++) {
      const level = `${BUILDINGS}/scroll/listContener/BuildingItem[${i}]/texts/buildingLevel`;
      if ((await textAt(page, level)).trim() !== 'Level: 0') continue;
      const buy = node(`${BUILDINGS}/scroll/listContener/BuildingItem[${i}]/buyButton`);
      await page.locator(buy).scrollIntoViewIfNeeded();
      await page.tap(buy);
      await waitFor(async () => (await textAt(page, level)).trim() === 'Level: 1', { what: `building ${i} bought` });
    }
  }

  for (const [last, lesson, arrows, shots] of [
    [3, 'achievements and shop', ['achievButtonHelper', 'shopButtonHelper', 'advertHelper1', 'advertHelper2'],
      { advertHelper1: 'tutorial-5-adverts.png' }],
    [5, 'spells', ['skillButtonHelper'], {}],
    [7, 'army and expeditions', ['unitButtonHelper', 'expeditionSectionHelper', 'expeditionKeyHelper'], {}],
    [9, 'soul and talents', ['soulButtonHelper', 'upgradeButtonHelper', 'talentButtonHelper'],
      { talentButtonHelper: 'tutorial-6-talents.png' }],
  ]) {
    test(`building ${last} starts the ${lesson} lesson, and every arrow of it is seen and followed`, async () => {
      await buyUpTo(last);
      assert.deepEqual(await followLesson(shots), arrows);
      for (const w of ['AchievementWindow', 'ShopWindow', 'SkillWindow', 'UnitWindow', 'SoulWindow', 'UpgradeWindow', 'BuildingsWindow']) {
        const close = `UI/Windows/${w}/closeButton`;
        if (await visible(page, close)) {
          await page.tap(node(close));
          await waitForHidden(page, `UI/Windows/${w}`);
        }
      }
      assert.deepEqual(errors, []);
    });
  }
});
