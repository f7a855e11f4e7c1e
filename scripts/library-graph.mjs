#!/usr/bin/env node
// Turns CMake's graphviz output into the picture of docs/architecture.md: the libraries of game/
// and the engine, one row per layer of game/layers.json, an arrow for every library a CMakeLists
// links. Writes the dot text to standard output.
//   node scripts/library-graph.mjs <cmake deps.dot> <game/layers.json>
import fs from 'node:fs';

const [, , depsFile, layersFile] = process.argv;
const deps = fs.readFileSync(depsFile, 'utf8');
const order = JSON.parse(fs.readFileSync(layersFile, 'utf8'));
const library = (folder) => order.libraries?.[folder] ?? `thornvale_${folder}`;

// CMake writes each edge with a comment "// from -> to".
const linked = [...deps.matchAll(/^\s*"node\d+"\s*->\s*"node\d+".*\/\/\s*(\S+)\s*->\s*(\S+)\s*$/gm)].map((m) => [
  m[1],
  m[2],
]);
const present = new Set(linked.flat());

const rows = [{ name: 'engine', members: [['engine', 'thornvale_engine']] }];
for (const layer of order.layers) {
  const members = layer.folders.map((f) => [`game/${f}`, library(f)]).filter(([, lib]) => present.has(lib));
  if (members.length) rows.push({ name: layer.name, members });
}
const shown = new Set(rows.flatMap((r) => r.members.map(([, lib]) => lib)));
const edges = [...new Set(linked.filter(([a, b]) => shown.has(a) && shown.has(b)).map(([a, b]) => `${a} -> ${b}`))].sort();

const out = [];
out.push('// The libraries of game/ and the engine, and what each links (CMake\'s graphviz output).');
out.push('// Made by scripts/library-graph; scripts/check-layers.mjs checks it against the CMakeLists.');
out.push('digraph "libraries" {');
out.push('  graph [fontname = "Helvetica", fontsize = 11, nodesep = 0.25, ranksep = 0.45, newrank = true];');
out.push('  node [shape = box, style = "rounded,filled", fillcolor = "#f6f1e7", color = "#8a7f70", fontname = "Helvetica", fontsize = 10];');
out.push('  edge [color = "#8a7f7099", arrowsize = 0.5];');
[...rows].reverse().forEach((row, i) => {
  out.push(`  subgraph "cluster_${i}" {`);
  out.push(`    label = "${row.name}"; labeljust = "l"; color = "#d8cfbf"; style = "rounded";`);
  for (const [folder, lib] of row.members) out.push(`    "${lib}" [label = "${folder}\\n${lib}"];`);
  out.push('  }');
  out.push(`  { rank = same; ${row.members.map(([, lib]) => `"${lib}";`).join(' ')} }`);
});
for (const e of edges) {
  const [a, b] = e.split(' -> ');
  out.push(`  "${a}" -> "${b}";`);
}
out.push('}');
console.log(out.join('\n'));
