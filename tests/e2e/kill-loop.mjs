#!/usr/bin/env node
// Kills the browser a thousand times around the moment of a save, within a time bound, and reports
// what the relaunches found (tests/e2e/killLoop.mjs says what is checked). Not part of ./test,
// which runs a few kills (saves.test.mjs). Needs the built web game (platform/web/shell/dist).
//
//   node tests/e2e/kill-loop.mjs [--kills 1000] [--minutes 120] [--workers 2] [--seed 19]
//
// Each worker has a browser and a profile of its own. Exit status: 0 when every kill was done and
// checked, 1 on a failed check, 2 when the time bound ended the run first.
import { killLoop } from './killLoop.mjs';
import { gameServer } from './support.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(`--${name}`);
  return i >= 0 ? Number(args[i + 1]) : fallback;
};
const kills = option('kills', 1000);
const minutes = option('minutes', 120);
const workers = Math.max(1, option('workers', 2));
let seed = option('seed', 19) >>> 0;

// A small seeded generator, so a run can be repeated.
function random() {
  seed = (Math.imul(seed ^ (seed >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) >>> 0;
  return seed / 2 ** 32;
}
// From the save to the kill: often inside the commit, often just past it, sometimes well after.
function delay() {
  const r = random();
  if (r < 0.3) return Math.floor(random() * 100);
  if (r < 0.6) return 100 + Math.floor(random() * 300);
  return 400 + Math.floor(random() * 1100);
}

const server = await gameServer();
const started = Date.now();
const timeBoundMs = minutes * 60_000;
const share = (w) => Math.floor(kills / workers) + (w < kills % workers ? 1 : 0);
const results = await Promise.all(
  Array.from({ length: workers }, (_, w) =>
    killLoop({
      url: server.url,
      kills: share(w),
      timeBoundMs,
      delays: () => delay(),
      log: (line) => console.log(`worker ${w}: ${line}`),
    }),
  ),
);
await server.close();

const rounds = results.flatMap((r) => r.rounds);
const failures = results.flatMap((r) => r.failures);
const done = results.reduce((n, r) => n + r.kills, 0);
const commits = rounds.map((r) => r.commitMs).filter((ms) => ms !== null).sort((a, b) => a - b);
const at = (p) => commits[Math.min(commits.length - 1, Math.floor((p / 100) * commits.length))];
const lost = rounds.filter((r) => r.loadedTaps !== null && r.loadedTaps < r.savedTaps);
const buckets = [
  [0, 100],
  [100, 400],
  [400, 1500],
].map(([lo, hi]) => {
  const inBucket = rounds.filter((r) => r.delay >= lo && r.delay < hi);
  return { delayMs: `${lo}-${hi}`, kills: inBucket.length, lostLastSave: inBucket.filter((r) => lost.includes(r)).length };
});
const report = {
  kills: done,
  asked: kills,
  seconds: Math.round((Date.now() - started) / 1000),
  unreadable: failures.filter((f) => f.includes('does not load')).length,
  lostAfterCommit: failures.filter((f) => f.includes('were durable')).length,
  killedBeforeCommit: rounds.filter((r) => !r.committed).length,
  lostLastSave: lost.length,
  lostLastSaveMaxDelayMs: lost.length ? Math.max(...lost.map((r) => r.delay)) : null,
  commitMs: { median: at(50), p95: at(95), p99: at(99), max: at(100) },
  byDelay: buckets,
};
console.log(JSON.stringify(report, null, 2));
for (const f of failures) console.log(`FAILED: ${f}`);
console.log(
  `kill loop: ${done} of ${kills} kills in ${report.seconds} s; ${report.unreadable} unreadable, ` +
    `${report.lostAfterCommit} committed saves lost, ${report.lostLastSave} saves lost that were killed before their commit ended`,
);
process.exit(failures.length > 0 ? 1 : done < kills ? 2 : 0);
