#!/usr/bin/env node
// An estimate of the first hour of an active player, for the balance of data/upgrades: it reads a
// faction's buildings and the upgrade catalogue and plays one-second steps with the game's rules
// for prices, production and taps. Until the headless player (tools/thornvale play) measures the
// real game, this is what docs/upgrades.md's table comes from.
//
//   node bench/upgrades/first-hour.mjs [faction] [taps-per-second] [minutes]   (default human 3 60)
//
// The player taps steadily, buys every offered upgrade the moment it is affordable, and otherwise
// the building level that pays for itself soonest. Prints one line per upgrade that becomes
// affordable (minute, name, price, production then) and the longest waits between two of them.
import { readFileSync } from 'node:fs';

const root = new URL('../../data/', import.meta.url);
const read = (path) => JSON.parse(readFileSync(new URL(path, root), 'utf8'));
const faction = (process.argv[2] ?? 'human').toLowerCase();
const tapsPerSecond = Number(process.argv[3] ?? 3);
const minutes = Number(process.argv[4] ?? 60);

const GROUPS = ['none', 'K', 'M', 'B', 'T', 'Q', 'S', 'O', 'N', 'D', 'G', 'V', 'E'];
const amount = (m) => m.value * 1000 ** GROUPS.indexOf(m.postfix ?? 'none');
const text = (v) => {
  let g = 0;
  while (v >= 1000 && g < GROUPS.length - 1) { v /= 1000; g++; }
  return `${Math.floor(v * 100) / 100}${g ? ' ' + GROUPS[g] : ''}`;
};

const world = read(`factions/${faction}.json`);
const buildings = world.buildings.map((b) => ({ price: amount(b.price), step: amount(b.production), name: b.name }));
const slotFile = (f) => read(`upgrades/${f}.json`);
const common = slotFile('common');
const own = slotFile(faction);
const upgrades = [
  ...common.upgrades.map((u) => ({ ...u, slot: 'None' })),
  ...own.upgrades.map((u) => ({ ...u, slot: own.faction })),
];
const key = (slot, id) => `${slot}.${id}`;
const byKey = new Map(upgrades.map((u) => [key(u.slot, u.id), u]));
const requires = (u) =>
  (u.requiredUpgrades ?? []).map((r) => (typeof r === 'number' ? key(u.slot, r) : key(r.faction ?? u.slot, r.id)));

const level = Array(10).fill(0);
const points = new Map();
const point = (p) => points.get(p) ?? 0;
const addPoint = (p, v) => points.set(p, point(p) + v);
const tierPoint = (b) => `BuildingProductionTier${b}`;
const humanBonus = world.faction === 'Human' ? 100 : 0;
const production = () =>
  buildings.reduce((sum, b, i) => sum + b.step * level[i] * (1 + (point(tierPoint(i)) + point('TotalProduction') + humanBonus) / 1000), 0);
const tapGold = () => 1 + point('TapProduction') + (production() * point('TapProductionOfTotalPct')) / 1000;

const owned = new Set();
const offered = (u) => {
  if (owned.has(key(u.slot, u.id))) return false;
  if (!requires(u).every((k) => owned.has(k))) return false;
  if (u.requireType === 'ArmyCount') return false; // no army yet in the first hour
  if (u.kind === 'ImprovedBuilding') return level[u.buildingId] >= amount(u.levelRequired);
  if (u.kind === 'ImprovedBuildingTiers') return u.buildingIds.every((b) => level[b] >= amount(u.levelRequired));
  return true;
};
const apply = (u) => {
  owned.add(key(u.slot, u.id));
  if (u.kind === 'ImprovedBuilding') addPoint(tierPoint(u.buildingId), u.tapProductionPercentageIncrease);
  if (u.kind === 'ImprovedBuildingTiers') u.buildingIds.forEach((b) => addPoint(tierPoint(b), u.tapProductionPercentageIncrease));
  if (u.kind === 'TapProduction') addPoint(u.isPercentage ? 'TapProductionOfTotalPct' : 'TapProduction', u.tapProductionIncrease);
  if (u.kind === 'PointUpgrade') addPoint(u.pointType, u.value);
};

let gold = 0;
const affordable = [];
const seen = new Set();
for (let t = 1; t <= minutes * 60; t++) {
  const taps = tapsPerSecond + point('AutoTapPerSecond');
  gold += production() + taps * 0.8 * tapGold();
  for (const u of upgrades)
    if (!seen.has(u) && offered(u) && gold >= amount(u.price)) {
      seen.add(u);
      affordable.push({ t, u, production: production() });
    }
  for (;;) {
    const u = upgrades.find((x) => offered(x) && gold >= amount(x.price));
    if (u) {
      gold -= amount(u.price);
      apply(u);
      continue;
    }
    let best = -1;
    let bestPayback = Infinity;
    buildings.forEach((b, i) => {
      const cost = b.price + level[i] * b.step;
      const gain = b.step * (1 + (point(tierPoint(i)) + point('TotalProduction') + humanBonus) / 1000);
      if (cost <= gold && cost / gain < bestPayback) { best = i; bestPayback = cost / gain; }
    });
    if (best < 0) break;
    gold -= buildings[best].price + level[best] * buildings[best].step;
    level[best]++;
  }
}

const name = (u) => u.name.replace('{0}', u.buildingId !== undefined ? buildings[u.buildingId].name : '');
console.log(`${world.faction}, ${tapsPerSecond} taps a second, ${minutes} minutes`);
console.log('minute  upgrade                          price      production/s');
let last = 0;
const gaps = [];
for (const { t, u, production: p } of affordable) {
  console.log(`${(t / 60).toFixed(1).padStart(6)}  ${name(u).padEnd(32)} ${text(amount(u.price)).padEnd(10)} ${text(p)}`);
  gaps.push({ from: last, to: t });
  last = t;
}
gaps.push({ from: last, to: minutes * 60 });
gaps.sort((a, b) => b.to - b.from - (a.to - a.from));
console.log(`${affordable.length} upgrades affordable; longest waits (minutes): ` +
  gaps.slice(0, 4).map((g) => `${((g.to - g.from) / 60).toFixed(1)} (from ${(g.from / 60).toFixed(1)})`).join(', '));
console.log(`levels at the end: ${level.join(' ')}`);
