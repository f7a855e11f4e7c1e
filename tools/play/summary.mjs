// The figures of a set of thornvale play runs as a Markdown table: one row per run, from its
// summary line and its minute lines.
import { readFileSync } from 'node:fs';

const [name, ...files] = process.argv.slice(2);
const clock = (s) => {
  if (s === null || s === undefined) return '—';
  if (s < 60) return `${Math.round(s)} s`;
  if (s < 3600) return `${Math.floor(s / 60)} min ${String(Math.round(s % 60)).padStart(2, '0')} s`;
  return `${Math.floor(s / 3600)} h ${String(Math.round((s % 3600) / 60)).padStart(2, '0')} min`;
};
const big = (n) => {
  if (n < 1000) return String(Math.round(n));
  const e = Math.floor(Math.log10(n));
  return `${(n / 10 ** e).toFixed(2)}e${e}`;
};
// Production at the last minute line at or before t seconds on the clock.
const productionAt = (minutes, t) => {
  let p = 0;
  for (const m of minutes) if (m.t <= t + 1) p = m.production;
  return p;
};

const rows = files.map((file) => {
  const lines = readFileSync(file, 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  const summary = lines.find((l) => l.type === 'summary');
  const minutes = lines.filter((l) => l.type === 'minute');
  // A soul travel changes the faction played: a run is named after the one it began with.
  const faction = lines.find((l) => l.type === 'faction')?.faction ?? summary.faction;
  const travels = lines.filter((l) => l.type === 'soulTravel').length;
  const abandons = lines.filter((l) => l.type === 'soulAbandon').length;
  return { summary, minutes, faction, travels, abandons };
});
const hours = rows[0].summary.hours;
const marks = hours <= 4 ? [1, 4] : hours <= 24 ? [1, 4, 24] : [24, 48, 72];

console.log(`\n#### ${name}\n`);
console.log(`| Faction | ${[...Array(10).keys()].map((i) => `B${i}`).join(' | ')} | longest wait | earned 1 T | first soul travel | travels, abandonments | ${marks.map((h) => `prod. ${h} h`).join(' | ')} |`);
console.log(`|---|${'---|'.repeat(10)}---|---|---|---|${'---|'.repeat(marks.length)}`);
for (const { summary, minutes, faction, travels, abandons } of rows) {
  const firsts = summary.firstBuilding.map(clock).join(' | ');
  const prod = marks.map((h) => big(productionAt(minutes, h * 3600))).join(' | ');
  console.log(`| ${faction} | ${firsts} | ${clock(summary.longestWait)} | ${clock(summary.earned1T)} | ${clock(summary.firstSoulTravel)} | ${travels}, ${abandons} | ${prod} |`);
}
