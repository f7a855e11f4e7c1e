#!/usr/bin/env node
// Checks that the folders of game/ point one way, in the order of game/layers.json:
// - every #include "game/<folder>/..." of a game file names its own folder or one of a lower layer;
// - engine/ includes nothing of game/;
// - every library a folder's CMakeLists links is its own layer's or a lower one's;
// - docs/libraries.dot (the picture in docs/architecture.md) shows exactly the links of the
//   CMakeLists.
// Prints one line per problem, "file:line: what", and exits 1 when there is any.
//   node scripts/check-layers.mjs [root]      (root: the checkout, by default this script's)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const SOURCE = /\.(h|hpp|hh|c|cc|cpp|inl|ipp)$/;
const INCLUDE = /^\s*#\s*include\s*["<]((?:game|engine)\/[^">]+)[">]/;

function walk(dir, out = []) {
  if (!fs.existsSync(dir)) return out;
  for (const entry of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full, out);
    else out.push(full);
  }
  return out;
}

function readOrder(root) {
  const file = path.join(root, 'game', 'layers.json');
  const order = JSON.parse(fs.readFileSync(file, 'utf8'));
  const rank = new Map();
  const layer = new Map();
  order.layers.forEach((l, i) => {
    for (const folder of l.folders) {
      rank.set(folder, i);
      layer.set(folder, l.name);
    }
  });
  const library = (folder) => order.libraries?.[folder] ?? `thornvale_${folder}`;
  const folderOf = new Map([...rank.keys()].map((f) => [library(f), f]));
  return { rank, layer, library, folderOf };
}

// Why from may not use to, or null when it may.
function refusal(order, from, to) {
  if (from === to) return null;
  if (!order.rank.has(to)) return `game/${to}/ is in no layer of game/layers.json`;
  const a = order.rank.get(from);
  const b = order.rank.get(to);
  if (b < a) return null;
  if (b === a) return `${from} may not use ${to}, beside it in the ${order.layer.get(from)} layer`;
  return `${from} (${order.layer.get(from)}) may not use ${to} (${order.layer.get(to)}), a layer above it`;
}

function checkIncludes(root, order, problems) {
  const game = path.join(root, 'game');
  for (const entry of fs.readdirSync(game, { withFileTypes: true })) {
    if (!entry.isDirectory()) continue;
    const folder = entry.name;
    if (!order.rank.has(folder)) {
      problems.push(`game/${folder}/: this folder is in no layer of game/layers.json`);
      continue;
    }
    for (const file of walk(path.join(game, folder)).filter((f) => SOURCE.test(f))) {
      const rel = path.relative(root, file);
      fs.readFileSync(file, 'utf8')
        .split('\n')
        .forEach((line, i) => {
          const m = INCLUDE.exec(line);
          if (!m || !m[1].startsWith('game/')) return;
          const why = refusal(order, folder, m[1].split('/')[1]);
          if (why) problems.push(`${rel}:${i + 1}: #include "${m[1]}": ${why}`);
        });
    }
  }
  for (const file of walk(path.join(root, 'engine')).filter((f) => SOURCE.test(f))) {
    const rel = path.relative(root, file);
    fs.readFileSync(file, 'utf8')
      .split('\n')
      .forEach((line, i) => {
        const m = INCLUDE.exec(line);
        if (m && m[1].startsWith('game/'))
          problems.push(`${rel}:${i + 1}: #include "${m[1]}": the engine knows nothing of the game`);
      });
  }
}

// The links of each folder's library, as its CMakeLists writes them: [{from, to, file, line}].
function cmakeLinks(root, order) {
  const links = [];
  for (const folder of order.rank.keys()) {
    const file = path.join(root, 'game', folder, 'CMakeLists.txt');
    if (!fs.existsSync(file)) continue;
    const text = fs.readFileSync(file, 'utf8').replace(/#.*$/gm, '');
    for (const m of text.matchAll(/target_link_libraries\s*\(([^)]*)\)/g)) {
      const firstLine = text.slice(0, m.index).split('\n').length;
      const words = [];
      m[1].split('\n').forEach((line, i) => {
        for (const w of line.match(/[A-Za-z0-9_:$<>-]+/g) ?? []) words.push({ w, line: firstLine + i });
      });
      const target = words.shift()?.w;
      // thornvale_game gathers every folder's library for the hosts; it is no layer.
      if (!target || target === 'thornvale_game') continue;
      for (const { w, line } of words) {
        const to = order.folderOf.get(w);
        if (to === undefined && w !== 'thornvale_engine') continue;
        links.push({ from: target, to: w, folder, toFolder: to, file: path.relative(root, file), line });
      }
    }
  }
  return links;
}

function checkLinks(order, links, problems) {
  for (const link of links) {
    if (link.toFolder === undefined) continue;
    const why = refusal(order, link.folder, link.toFolder);
    if (why) problems.push(`${link.file}:${link.line}: links ${link.to}: ${why}`);
  }
}

export function graphEdges(dotText) {
  return new Set([...dotText.matchAll(/"([\w]+)"\s*->\s*"([\w]+)"/g)].map((m) => `${m[1]} -> ${m[2]}`));
}

function checkGraph(root, links, problems) {
  const dot = path.join(root, 'docs', 'libraries.dot');
  const fromCMake = new Set(links.map((l) => `${l.from} -> ${l.to}`));
  if (!fs.existsSync(dot)) {
    problems.push('docs/libraries.dot: missing; make it with scripts/library-graph');
    return;
  }
  const shown = graphEdges(fs.readFileSync(dot, 'utf8'));
  const missing = [...fromCMake].filter((e) => !shown.has(e)).sort();
  const extra = [...shown].filter((e) => !fromCMake.has(e)).sort();
  if (missing.length || extra.length)
    problems.push(
      `docs/libraries.dot: differs from the CMakeLists (not shown: ${missing.join(', ') || 'none'}; ` +
        `not linked: ${extra.join(', ') || 'none'}); make it again with scripts/library-graph`,
    );
}

export function checkLayers(root) {
  const problems = [];
  const order = readOrder(root);
  checkIncludes(root, order, problems);
  const links = cmakeLinks(root, order);
  checkLinks(order, links, problems);
  checkGraph(root, links, problems);
  return problems;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = path.resolve(process.argv[2] ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..'));
  const problems = checkLayers(root);
  for (const p of problems) console.log(p);
  if (problems.length) {
    console.log(`${problems.length} layer problem(s); the order is in game/layers.json and docs/architecture.md`);
    process.exit(1);
  }
}
