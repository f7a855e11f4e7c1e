// ns per operation of break_infinity.js in node, on the same operands as our benchmark (the same
// generator as bench/numbers/Workload.hpp). Prints one JSON line per operation: {"op", "ns"}.
import Decimal from 'break_infinity.js';

const POOL = 4096;
const MASK = (1n << 64n) - 1n;

class Lcg {
  constructor(seed) { this.state = BigInt(seed); }
  next() {
    this.state = (this.state * 6364136223846793005n + 1442695040888963407n) & MASK;
    return Number(this.state >> 33n);
  }
  below(n) { return this.next() % n; }
}

// Groups lowest first, as Workload.hpp draws them, written out as decimal digits.
function randomNumber(rng, lowTop, highTop) {
  const top = lowTop + rng.below(highTop - lowTop + 1);
  const groups = new Array(top + 1);
  groups[top] = 1 + rng.below(999);
  for (let i = 0; i < top; ++i) groups[i] = rng.below(1000);
  let digits = String(groups[top]);
  for (let i = top - 1; i >= 0; --i) digits += String(groups[i]).padStart(3, '0');
  return new Decimal(digits);
}

const rng = new Lcg(0x5eed);
// 10^6 to 10^39 with a >= b; 10^3 to 10^21 for products.
const a = [];
const b = [];
for (let i = 0; i < POOL; ++i) {
  let first = randomNumber(rng, 2, 12);
  let second = randomNumber(rng, 2, 12);
  if (first.lt(second)) [first, second] = [second, first];
  a.push(first);
  b.push(second);
}
const x = [];
const y = [];
for (let i = 0; i < POOL; ++i) {
  x.push(randomNumber(rng, 1, 6));
  y.push(randomNumber(rng, 1, 6));
}

const out = new Array(POOL);
let sink = 0;
const ops = {
  add: () => { for (let i = 0; i < POOL; ++i) out[i] = a[i].add(b[i]); },
  sub: () => { for (let i = 0; i < POOL; ++i) out[i] = a[i].sub(b[i]); },
  mul: () => { for (let i = 0; i < POOL; ++i) out[i] = x[i].mul(y[i]); },
  div: () => { for (let i = 0; i < POOL; ++i) out[i] = a[i].div(b[i]); },
  compare: () => { for (let i = 0; i < POOL; ++i) sink += b[i].gt(a[i]) ? 1 : 0; },
  to_string: () => { for (let i = 0; i < POOL; ++i) sink += a[i].toString().length; },
};

// Best of several samples of at least 100 ms each, after a warm-up that lets the JIT settle.
function measure(run) {
  const warmUntil = performance.now() + 300;
  while (performance.now() < warmUntil) run();
  let best = Infinity;
  for (let sample = 0; sample < 7; ++sample) {
    let rounds = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0n;
    do {
      run();
      ++rounds;
      elapsed = process.hrtime.bigint() - start;
    } while (elapsed < 100_000_000n);
    best = Math.min(best, Number(elapsed) / (rounds * POOL));
  }
  return best;
}

for (const [op, run] of Object.entries(ops)) {
  console.log(JSON.stringify({ op, ns: Number(measure(run).toFixed(3)) }));
}
if (sink === 42) console.error('');
