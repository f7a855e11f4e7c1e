// Kills a browser again and again around the moment of a save, and checks what each relaunch
// finds: the save the game loads must always be readable (never the damaged-save notice), and a
// save whose durable commit had ended before the kill must be there. Saves killed before their
// commit ended are counted: that is the window of loss. Used by saves.test.mjs (a few kills) and by
// tests/e2e/kill-loop (a thousand, with a time bound).
import {
  chooseFaction,
  flagValue,
  killBrowser,
  launchProfile,
  newProfileDir,
  openAndLoad,
  removeProfileDir,
  saveByHiding,
  storedRecord,
  storeStats,
  tapWorld,
} from './profile.mjs';
import { visible } from './support.mjs';

const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

function percentile(values, p) {
  if (values.length === 0) return null;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

/**
 * kills: how many; timeBoundMs: stop starting rounds past this; delays: the milliseconds from the
 * save to the kill, used in turn (an array) or drawn (a function of the round). Returns
 * { kills, failures, summary, rounds }.
 */
export async function killLoop({ url, kills, timeBoundMs, delays, log = () => {} }) {
  const dir = newProfileDir('kill-loop');
  const delayOf = (i) => (typeof delays === 'function' ? delays(i) : delays[i % delays.length]);
  const start = Date.now();
  const failures = [];
  const rounds = [];
  // The taps of the newest save known to be durable: never to be lost again.
  let durableTaps = 0;
  let done = 0;
  try {
    let { context, page } = await launchProfile(dir);
    await openAndLoad(page, url);
    await chooseFaction(page);
    while (done < kills && Date.now() - start < timeBoundMs) {
      await tapWorld(page, 2);
      const saved = await saveByHiding(page);
      const savedTaps = flagValue((await storedRecord(page)).record, 'tapCount');
      const delay = delayOf(done);
      await sleep(delay);
      const stats = await storeStats(page);
      const committed = stats.durableGeneration >= saved.generation;
      if (committed) durableTaps = savedTaps;
      await killBrowser(context, dir);
      done++;

      ({ context, page } = await launchProfile(dir));
      await openAndLoad(page, url);
      const loaded = await storedRecord(page);
      const round = { delay, committed, commitMs: committed ? Math.round(stats.lastCommitMs) : null, savedTaps, loadedTaps: null };
      rounds.push(round);
      if (loaded.error || (await visible(page, 'UI/saveNotices/damagedNotice'))) {
        failures.push(`kill ${done}: the save does not load (${loaded.error ?? 'damaged-save notice'})`);
        break;
      }
      round.loadedTaps = flagValue(loaded.record, 'tapCount');
      if (round.loadedTaps < durableTaps) {
        failures.push(`kill ${done} (${delay} ms after the save): ${round.loadedTaps} taps loaded, ${durableTaps} were durable`);
      }
      // What was loaded is the durable state from here on.
      durableTaps = Math.max(durableTaps, round.loadedTaps);
      if (done % 25 === 0) log(`${done} kills, ${failures.length} failures, ${Math.round((Date.now() - start) / 1000)} s`);
    }
    await context.close().catch(() => {});
  } finally {
    removeProfileDir(dir);
  }
  const lost = rounds.filter((r) => r.loadedTaps !== null && r.loadedTaps < r.savedTaps);
  const commits = rounds.map((r) => r.commitMs).filter((ms) => ms !== null);
  return {
    kills: done,
    failures,
    rounds,
    summary: {
      kills: done,
      seconds: Math.round((Date.now() - start) / 1000),
      unreadable: failures.filter((f) => f.includes('does not load')).length,
      lostAfterCommit: failures.filter((f) => f.includes('were durable')).length,
      // Kills that came before the save's durable commit ended, and how many of those lost it.
      killedBeforeCommit: rounds.filter((r) => !r.committed).length,
      lostLastSave: lost.length,
      lostLastSaveDelays: lost.map((r) => r.delay),
      commitMs: { median: percentile(commits, 50), p95: percentile(commits, 95), max: percentile(commits, 100) },
    },
  };
}
