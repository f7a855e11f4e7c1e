// Runs the native and the web parity program and fails unless both print exactly the same lines.
//   node compare.mjs <native program> <web program.js> <directory for the outputs>
import { execFileSync } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [native, web, outDir] = process.argv.slice(2);
if (!existsSync(web)) {
  console.error(`The web parity program is missing: ${web}`);
  console.error('Build the web preset first: cmake --preset web && cmake --build build/web');
  process.exit(1);
}
const run = (file, args) => execFileSync(file, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
const a = run(native, []);
const b = run(process.execPath, ['--no-experimental-fetch', web]);
writeFileSync(join(outDir, 'native.txt'), a);
writeFileSync(join(outDir, 'web.txt'), b);
if (a === b) {
  console.log(`native and web agree (${a.match(/cases: \d+/)?.[0] ?? 'no case count'})`);
  process.exit(0);
}
const left = a.split('\n');
const right = b.split('\n');
let shown = 0;
for (let i = 0; i < Math.max(left.length, right.length) && shown < 20; ++i) {
  if (left[i] === right[i]) continue;
  console.error(`line ${i + 1}\n  native: ${left[i] ?? '<missing>'}\n  web:    ${right[i] ?? '<missing>'}`);
  ++shown;
}
console.error(`native and web differ; full outputs in ${outDir}`);
process.exit(1);
