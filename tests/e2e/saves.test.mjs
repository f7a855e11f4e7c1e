// The save in the browser, as a player meets it, over profiles kept on disk: a purchase survives the
// browser killed a few seconds after its save; a second tab waits and "Play here" moves the game
// over without losing either tab's play; with the storage full the player is told and the export
// moves the game to another browser; a damaged save is told and a kept backup restores; a clock set
// back for a session pays nothing extra; and a bounded run of kills never leaves an unreadable save.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { killLoop } from './killLoop.mjs';
import {
  chooseFaction,
  flagValue,
  killBrowser,
  launchProfile,
  newProfileDir,
  openAndLoad,
  removeProfileDir,
  saveByHiding,
  setVisibility,
  storedRecord,
  storeStats,
  tapWorld,
  watchErrors,
} from './profile.mjs';
import { gameServer, node, textAt, visible, waitFor, waitForGame, waitForHidden, waitForShown, waitForText } from './support.mjs';

const BUILDINGS = 'UI/Windows/BuildingsWindow';
const SETTINGS = 'UI/Windows/SettingsWindow';
const EXPORT = 'UI/Windows/ExportWindow';
const IMPORT = 'UI/Windows/ImportWindow';
const BACKUPS = 'UI/Windows/BackupsWindow';
const ASK = 'UI/Windows/AskWindow';
const WELCOME = 'UI/Windows/WelcomeAgainWindow';
const NOTICES = 'UI/saveNotices';
const FAILURE = 'UI/saveFailureNotice';
const row = (i, part) => `${BUILDINGS}/scroll/listContener/BuildingItem[${i}]/${part}`;
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

// Date.now is where the web host reads the time of the world: the test moves it by an offset kept
// in the tab's session storage, so it survives a reload.
function installClock() {
  const real = Date.now.bind(Date);
  Date.now = () => real() + Number(sessionStorage.getItem('e2e-clock-offset') ?? 0) * 1000;
}

/** Taps for each next level of the first building (level n costs 9 + n gold) and buys it. */
async function buyFirstBuilding(page, from, to = from) {
  for (let level = from; level <= to; level++) {
    await tapWorld(page, 9 + level);
    await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
    await waitForShown(page, BUILDINGS);
    await waitFor(() => page.locator(`${node(row(0, 'buyButton'))}:not(.disabled)`).count(), { what: 'the buy button' });
    await page.tap(node(row(0, 'buyButton')));
    await waitForText(page, row(0, 'texts/buildingLevel'), `Level: ${level} `);
    await page.tap(node(`${BUILDINGS}/closeButton`));
    await waitForHidden(page, BUILDINGS);
  }
}

async function openFromSettings(page, button) {
  await page.tap(node('UI/TopBar/settingsButton'));
  await waitForShown(page, SETTINGS);
  await page.tap(node(`${SETTINGS}/saves/buttons/${button}`));
}

/** A picture of the phone in build/e2e/, once the window has finished coming in. */
async function shot(page, window, name) {
  await page.locator(node(window)).evaluate((el) => Promise.all(el.getAnimations().map((a) => a.finished)));
  await page.screenshot({ path: new URL(`../../build/e2e/${name}.png`, import.meta.url).pathname });
}

async function accept(page) {
  await waitForShown(page, ASK);
  await page.tap(node(`${ASK}/acceptButton`));
}

const levelOf = (record) => record.BuildingsCount[0].data[0];
const goldOf = (record) => record.Currencies[0].Value.reduce((sum, g, i) => sum + g * 1000 ** i, 0);

describe('the save in the browser', () => {
  let server;
  const dirs = [];
  const profile = (name) => {
    const dir = newProfileDir(name);
    dirs.push(dir);
    return dir;
  };
  before(async () => {
    server = await gameServer();
  });
  after(async () => {
    await server?.close();
    for (const dir of dirs) removeProfileDir(dir);
  });

  test('a purchase survives the browser killed 5 s after its save, and 1 s after', async (t) => {
    const dir = profile('kill');
    let { context, page, errors } = await launchProfile(dir);
    await openAndLoad(page, server.url);
    await chooseFaction(page);
    for (const [level, seconds] of [
      [1, 5],
      [2, 1],
    ]) {
      await buyFirstBuilding(page, level);
      await saveByHiding(page);
      await sleep(seconds * 1000);
      const { lastCommitMs } = await storeStats(page);
      await killBrowser(context, dir);
      ({ context, page, errors } = await launchProfile(dir));
      await openAndLoad(page, server.url);
      const { record, error } = await storedRecord(page);
      assert.equal(error, undefined);
      assert.equal(levelOf(record), level, `killed ${seconds} s after the save`);
      await page.tap(node('UI/Taskbar/buttons/buildingBtn'));
      await waitForText(page, row(0, 'texts/buildingLevel'), `Level: ${level} `);
      await page.tap(node(`${BUILDINGS}/closeButton`));
      await waitForHidden(page, BUILDINGS);
      const { startedFrom } = await storeStats(page);
      t.diagnostic(`killed ${seconds} s after the save: level ${level} kept; its commit took ${lastCommitMs.toFixed(0)} ms; started from ${startedFrom}`);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a second tab waits without writing; "Play here" moves the game and keeps both tabs\' play', async () => {
    const dir = profile('tabs');
    const { context, page: first, errors } = await launchProfile(dir);
    await openAndLoad(first, server.url);
    await chooseFaction(first);
    await tapWorld(first, 5);
    const generation = () => first.evaluate(() => localStorage.getItem('thornvale.generation'));

    const second = await context.newPage();
    watchErrors(second, errors);
    const before = await generation();
    await second.goto(server.url);
    await waitFor(() => second.evaluate(() => document.documentElement.dataset.thornvale), {
      until: (s) => s === 'elsewhere',
      what: 'the second tab to wait',
    });
    assert.equal(await second.locator('.tv-elsewhere-title').textContent(), 'Thornvale is open in another tab');
    assert.equal(await second.evaluate(() => typeof window.thornvale), 'undefined', 'no game runs in the second tab');
    await tapWorld(first, 3);
    assert.equal(await generation(), before, 'the waiting tab wrote nothing');

    // The first tab saves, lets go and says where the game went; the second plays from its save.
    await second.locator('[data-button="play-here"]').tap();
    await waitFor(() => first.evaluate(() => document.documentElement.dataset.thornvale), {
      until: (s) => s === 'elsewhere',
      what: 'the first tab to hand the game over',
    });
    assert.ok(await first.locator('.tv-elsewhere').isVisible());
    await waitForGame(second);
    await waitForHidden(second, 'UI/Windows/LoadingWindow', 20000);
    assert.equal(flagValue((await storedRecord(second)).record, 'tapCount'), 8);
    const handedOver = await first.evaluate(() => ({ ...window.thornvale.store.stats }));
    await tapWorld(second, 4);
    await saveByHiding(second);
    await setVisibility(second, 'visible');
    const idle = await first.evaluate(() => ({ ...window.thornvale.store.stats }));
    assert.equal(idle.generation, handedOver.generation, 'the tab that gave way never writes again');

    // And back: the first tab reloads to play here, with the second tab's play.
    await first.locator('[data-button="play-here"]').tap();
    await waitFor(() => second.evaluate(() => document.documentElement.dataset.thornvale), {
      until: (s) => s === 'elsewhere',
      what: 'the second tab to hand the game back',
    });
    await waitForGame(first);
    await waitForHidden(first, 'UI/Windows/LoadingWindow', 20000);
    assert.equal(flagValue((await storedRecord(first)).record, 'tapCount'), 12);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('with the storage full the player is told, and the export carries the game to a fresh browser', async () => {
    function fillLocalStorage() {
      if (localStorage.getItem('e2e-full')) return;
      for (let size = 1 << 20, i = 0; size >= 1; ) {
        try {
          localStorage.setItem(`e2e-fill-${i++}`, 'x'.repeat(size));
        } catch {
          size = Math.floor(size / 2);
        }
      }
      try {
        localStorage.setItem('e2e-full', '1');
      } catch {
        // Full already: the next start fills nothing more anyway.
      }
    }
    const { context, page, errors } = await launchProfile(profile('full'), { initScripts: [fillLocalStorage] });
    // IndexedDB gets no room either.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Storage.overrideQuotaForOrigin', { origin: new URL(server.url).origin, quotaSize: 1 });
    await openAndLoad(page, server.url);
    await chooseFaction(page);
    await buyFirstBuilding(page, 1);
    await tapWorld(page, 7);
    await waitForShown(page, FAILURE);
    assert.equal(
      await textAt(page, `${FAILURE}/text`),
      "Your progress is not being saved: the browser's storage is full. Export your save to keep your progress safe.",
    );
    // The first building pays each second, so the gold shown is read on both sides of the export.
    const shownGold = () =>
      page.evaluate(() => Number(document.querySelector('[data-path$="/Currency[0]/value"] > .tv-label').textContent.trim()));
    const before = await shownGold();
    await page.tap(node(`${FAILURE}/exportButton`));
    await waitForShown(page, EXPORT);
    const text = await textAt(page, `${EXPORT}/exportText`);
    assert.match(text, /^VFZTV[A-Za-z0-9+/]+=*$/);
    const after = await shownGold();
    assert.ok(await visible(page, FAILURE), 'the notice stays while saves fail');
    await context.close();

    const fresh = await launchProfile(profile('imported'));
    await openAndLoad(fresh.page, server.url);
    await openFromSettings(fresh.page, 'importButton');
    await waitForShown(fresh.page, IMPORT);
    await fresh.page.locator(`${node(`${IMPORT}/importInput`)} input`).fill(text);
    await fresh.page.tap(node(`${IMPORT}/actions/importButton`));
    await waitForShown(fresh.page, ASK);
    assert.match(await textAt(fresh.page, `${ASK}/description`), /^Replace your progress with this save \(Elf, \d+ gold, soul level 0\)\?/);
    // The game restarts from the imported save.
    const restarted = fresh.page.waitForEvent('load', { timeout: 15000 });
    await accept(fresh.page);
    await restarted;
    await waitForGame(fresh.page);
    await waitForHidden(fresh.page, 'UI/Windows/LoadingWindow', 20000);
    const { record } = await storedRecord(fresh.page);
    assert.equal(record.Faction, 2);
    assert.equal(levelOf(record), 1);
    const imported = Number(goldOf(record));
    assert.ok(imported >= before && imported <= after, `imported ${imported} gold, shown ${before}..${after}`);
    assert.deepEqual([...errors, ...fresh.errors], []);
    await fresh.context.close();
  });

  test('a damaged save is told, and a kept backup restores after the reload', async () => {
    const dir = profile('damaged');
    let { context, page, errors } = await launchProfile(dir, { initScripts: [installClock] });
    await openAndLoad(page, server.url);
    await chooseFaction(page);
    await tapWorld(page, 6);
    // An hour on, the save is kept as a good backup once more, with the taps.
    await page.evaluate(() => sessionStorage.setItem('e2e-clock-offset', String(3700)));
    await saveByHiding(page);
    await context.close();

    // The save is damaged in both copies before the next start: the next start cannot read it.
    function damageTheSaveOnce() {
      if (localStorage.getItem('e2e-damaged')) return;
      localStorage.setItem('e2e-damaged', '1');
      localStorage.setItem('VGhvcm52YWxl', 'damaged on the way to the disk');
      localStorage.removeItem('thornvale.generation');
      indexedDB.deleteDatabase('thornvale');
    }
    ({ context, page, errors } = await launchProfile(dir, { initScripts: [damageTheSaveOnce] }));
    await openAndLoad(page, server.url);
    await waitForShown(page, `${NOTICES}/damagedNotice`);
    assert.equal(
      await textAt(page, `${NOTICES}/damagedNotice/text`),
      'Your saved game could not be read, so a new game has started. The damaged save is kept under Settings, Backups.',
    );
    await page.tap(node(`${NOTICES}/damagedNotice/actions/backupsButton`));
    await waitForShown(page, BACKUPS);
    assert.equal(await textAt(page, `${BACKUPS}/list/BackupItem[0]/texts/title`), 'Damaged save');
    assert.equal(await textAt(page, `${BACKUPS}/list/BackupItem[1]/texts/details`), 'Elf, 6 gold, soul level 0');
    assert.equal(await textAt(page, `${BACKUPS}/list/BackupItem[2]/texts/details`), 'Elf, 0 gold, soul level 0');
    // The new game's first lesson holds the screen behind the window; the restore goes through it.
    assert.equal(await visible(page, 'UI/Windows/clickBlocker'), true, 'the lesson holds the screen');
    await shot(page, BACKUPS, 'saves-backups-over-lesson');
    await page.tap(node(`${BACKUPS}/list/BackupItem[1]/restoreButton`));
    await waitForShown(page, ASK);
    await shot(page, ASK, 'saves-restore-question-over-lesson');
    const restarted = page.waitForEvent('load', { timeout: 15000 });
    await accept(page);
    await restarted;
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow', 20000);
    const { record } = await storedRecord(page);
    assert.equal(record.Faction, 2);
    assert.equal(flagValue(record, 'tapCount'), 6);
    assert.equal(await visible(page, `${NOTICES}/damagedNotice`), false);
    assert.equal(await visible(page, 'UI/Windows/FactionSelectWindow'), false);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a clock set back a day for a session and then put right pays only the real absence', async () => {
    const dir = profile('clock');
    const { context, page, errors } = await launchProfile(dir, { initScripts: [installClock] });
    await openAndLoad(page, server.url);
    await chooseFaction(page);
    await buyFirstBuilding(page, 1, 10); // 10 gold a second; a tenth of it while away
    await saveByHiding(page);
    const lastPlayed = () => storedRecord(page).then((r) => r.record.LastPlayedTime);
    const realEnd = await lastPlayed();

    // The next session runs a day behind: it pays nothing and keeps the later time.
    await page.evaluate(() => sessionStorage.setItem('e2e-clock-offset', String(-86400)));
    await page.reload();
    await waitForGame(page);
    await waitForHidden(page, 'UI/Windows/LoadingWindow', 20000);
    assert.equal(await visible(page, WELCOME), false);
    await saveByHiding(page);
    const kept = await lastPlayed();
    assert.ok(kept >= realEnd && kept < realEnd + 60, `LastPlayedTime ${kept}, ${realEnd} before`);

    // Put right, ten minutes later: the return pays those ten minutes past the first two.
    await page.evaluate(() => sessionStorage.setItem('e2e-clock-offset', String(600)));
    await setVisibility(page, 'visible');
    await waitForShown(page, WELCOME, 5000);
    const paid = Number(/^\+ (\d+)  Gold\n$/.exec(await textAt(page, `${WELCOME}/earnMoneyText`))?.[1]);
    // 1 gold a second for the 480 s past the first two minutes, and the few seconds the test took
    // in between; a day would be 86,400.
    assert.ok(paid >= 480 && paid <= 540, `paid ${paid} gold`);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a few kills at moments around the commit leave a readable save and lose no committed one', async (t) => {
    const result = await killLoop({ url: server.url, kills: 4, timeBoundMs: 120_000, delays: [0, 40, 300, 1000] });
    t.diagnostic(JSON.stringify(result.summary));
    assert.equal(result.kills, 4);
    assert.deepEqual(result.failures, []);
  });
});
