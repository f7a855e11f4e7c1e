// A played record with every level table filled: the per-faction upgrade, talent, unit and skill
// levels, the achievements and the boosts, as a player deep into the game has them. The same
// numbers every time; the clock says the player left just now.
const text = await new Promise((done) => {
  let t = '';
  process.stdin.on('data', (d) => (t += d));
  process.stdin.on('end', () => done(t));
});
const record = JSON.parse(text);
let seed = 7;
const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) % 1000;
const level = () => [next(), next() % 50, ...Array(11).fill(0)];
for (const table of ['FactionUpgrades', 'Upgrades', 'Units', 'Skills'])
  for (const faction of record[table]) for (const entry of faction.data) entry.data = level();
record.Achievements = record.Achievements.map((a, i) => ({ id: i, progress: next() % 5 }));
record.ShopBoosts = record.ShopBoosts.map((_, i) => i % 3 === 0);
record.LastPlayedTime = Math.floor(Date.now() / 1000);
process.stdout.write(JSON.stringify(record));
