// Turns the runs of bench/numbers/run (a directory of native*.json, js*.jsonl, wasm*.jsonl) into
// one JSON line per figure. Each figure is the best of its runs.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const dir = process.argv[2];
const files = readdirSync(dir);
const best = (map, op, ns, extra = {}) => {
  if (!(op in map) || ns < map[op].ns) map[op] = { ns, ...extra };
};

const native = {};
for (const f of files.filter((f) => f.startsWith('native'))) {
  for (const b of JSON.parse(readFileSync(join(dir, f), 'utf8')).benchmarks ?? []) {
    const ns = b.time_unit === 'ns' ? b.real_time : b.real_time * { us: 1e3, ms: 1e6 }[b.time_unit];
    best(native, b.name, ns, { allocs: b.allocs_per_op });
  }
}
const lines = (prefix) => files.filter((f) => f.startsWith(prefix))
  .flatMap((f) => readFileSync(join(dir, f), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l)));
const js = {};
for (const r of lines('js')) best(js, r.op, r.ns);
const wasm = {};
for (const r of lines('wasm')) best(wasm, r.op, r.ns, { allocs: r.allocs_per_op });

const out = (name, value, unit) => console.log(JSON.stringify({ name, value: Number(value.toFixed(3)), unit }));
const compared = ['add', 'sub', 'mul', 'div', 'compare', 'to_string'];

for (const [op, r] of Object.entries(native)) {
  out(`numbers.${op}.ns`, r.ns, 'ns/op');
  out(`numbers.${op}.allocs_per_op`, r.allocs ?? 0, 'allocs/op');
}
for (const [op, r] of Object.entries(js)) out(`numbers.break_infinity.${op}.ns`, r.ns, 'ns/op');
for (const op of compared) {
  if (native[op] && js[op]) out(`numbers.${op}.vs_break_infinity`, js[op].ns / native[op].ns, 'x');
}
for (const [op, r] of Object.entries(wasm)) {
  out(`numbers.wasm.${op}.ns`, r.ns, 'ns/op');
  out(`numbers.wasm.${op}.allocs_per_op`, r.allocs ?? 0, 'allocs/op');
}
for (const op of compared) {
  if (wasm[op] && js[op]) out(`numbers.wasm.${op}.vs_break_infinity`, js[op].ns / wasm[op].ns, 'x');
}
