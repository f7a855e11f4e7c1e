// The layer check against small trees made for each case: a clean tree passes, and every kind of
// wrong direction is caught and named by file and line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const checker = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts', 'check-layers.mjs');

const order = {
  layers: [
    { name: 'numbers', folders: ['numbers'] },
    { name: 'rules', folders: ['flow'] },
    { name: 'window framework', folders: ['ui'] },
    { name: 'features', folders: ['buildings', 'soul'] },
    { name: 'scene', folders: ['scene'] },
  ],
};

const cmake = (lib, links) =>
  `add_library(${lib} STATIC x.cpp)\ntarget_link_libraries(${lib} PUBLIC\n  ${links})\n` +
  `target_link_libraries(thornvale_game INTERFACE ${lib})\n`;

// A tree that follows the order: each folder includes and links only those below it.
const clean = {
  'game/layers.json': JSON.stringify(order),
  'game/numbers/Big.hpp': '#pragma once\n#include "engine/Math.hpp"\n',
  'game/numbers/CMakeLists.txt': cmake('thornvale_numbers', 'thornvale_engine'),
  'game/flow/Rules.cpp': '#include "game/flow/Rules.hpp"\n#include "game/numbers/Big.hpp"\n',
  'game/flow/Rules.hpp': '#pragma once\n',
  'game/flow/CMakeLists.txt': cmake('thornvale_flow', 'thornvale_numbers'),
  'game/ui/Bar.hpp': '#pragma once\n#include <vector>\n#include "game/flow/Rules.hpp"\n',
  'game/ui/prefabs/Bars.cpp': '#include "game/ui/Bar.hpp"\n',
  'game/ui/CMakeLists.txt': cmake('thornvale_ui', 'thornvale_flow'),
  'game/buildings/Window.cpp': '#include "game/ui/Bar.hpp"\n',
  'game/buildings/CMakeLists.txt': cmake('thornvale_buildings', 'thornvale_ui thornvale_json'),
  'game/soul/Choice.hpp': '#pragma once\n#include "game/ui/Bar.hpp"\n',
  'game/soul/CMakeLists.txt': cmake('thornvale_soul', 'thornvale_ui'),
  'game/scene/Main.cpp': '#include "game/buildings/Window.hpp"\n#include "game/soul/Choice.hpp"\n',
  'game/scene/CMakeLists.txt': cmake('thornvale_scene', 'thornvale_buildings thornvale_soul'),
  'engine/Math.hpp': '#pragma once\n#include "engine/Log.hpp"\n',
  'docs/libraries.dot': [
    'digraph "libraries" {',
    '  "thornvale_numbers" -> "thornvale_engine";',
    '  "thornvale_flow" -> "thornvale_numbers";',
    '  "thornvale_ui" -> "thornvale_flow";',
    '  "thornvale_buildings" -> "thornvale_ui";',
    '  "thornvale_soul" -> "thornvale_ui";',
    '  "thornvale_scene" -> "thornvale_buildings";',
    '  "thornvale_scene" -> "thornvale_soul";',
    '}',
  ].join('\n'),
};

function run(changes) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'layers-'));
  try {
    for (const [file, text] of Object.entries({ ...clean, ...changes })) {
      if (text === null) continue;
      fs.mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
      fs.writeFileSync(path.join(root, file), text);
    }
    const r = spawnSync(process.execPath, [checker, root], { encoding: 'utf8' });
    return { status: r.status, lines: r.stdout.trim().split('\n').filter(Boolean) };
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
}

test('a tree that follows the order passes', () => {
  assert.deepEqual(run({}), { status: 0, lines: [] });
});

const cases = [
  {
    what: 'an include of a layer above',
    changes: { 'game/flow/Rules.cpp': '#include "game/flow/Rules.hpp"\n\n#include "game/ui/Bar.hpp"\n' },
    problem:
      'game/flow/Rules.cpp:3: #include "game/ui/Bar.hpp": flow (rules) may not use ui (window framework), a layer above it',
  },
  {
    what: 'an include written with angle brackets, deep in a subfolder',
    changes: { 'game/ui/prefabs/Bars.cpp': '#include <game/soul/Choice.hpp>\n' },
    problem:
      'game/ui/prefabs/Bars.cpp:1: #include "game/soul/Choice.hpp": ui (window framework) may not use soul (features), a layer above it',
  },
  {
    what: 'an include of a feature beside',
    changes: { 'game/soul/Choice.hpp': '#pragma once\n#include "game/buildings/Window.hpp"\n' },
    problem: 'game/soul/Choice.hpp:2: #include "game/buildings/Window.hpp": soul may not use buildings, beside it in the features layer',
  },
  {
    what: 'the engine including the game',
    changes: { 'engine/Math.hpp': '#pragma once\n#include "game/numbers/Big.hpp"\n' },
    problem: 'engine/Math.hpp:2: #include "game/numbers/Big.hpp": the engine knows nothing of the game',
  },
  {
    what: 'a folder in no layer',
    changes: { 'game/extras/Thing.cpp': '#include "game/flow/Rules.hpp"\n' },
    problem: 'game/extras/: this folder is in no layer of game/layers.json',
  },
  {
    what: 'an include of a folder in no layer',
    changes: { 'game/scene/Main.cpp': '#include "game/extras/Thing.hpp"\n' },
    problem: 'game/scene/Main.cpp:1: #include "game/extras/Thing.hpp": game/extras/ is in no layer of game/layers.json',
  },
  {
    what: 'a CMakeLists linking a library above, on its own line',
    changes: { 'game/flow/CMakeLists.txt': cmake('thornvale_flow', 'thornvale_numbers\n  thornvale_ui') },
    problem: 'game/flow/CMakeLists.txt:4: links thornvale_ui: flow (rules) may not use ui (window framework), a layer above it',
  },
  {
    what: 'a picture that no longer shows the links',
    changes: { 'game/soul/CMakeLists.txt': cmake('thornvale_soul', 'thornvale_ui thornvale_flow') },
    problem:
      'docs/libraries.dot: differs from the CMakeLists (not shown: thornvale_soul -> thornvale_flow; not linked: none); make it again with scripts/library-graph',
  },
];

for (const c of cases)
  test(`fails on ${c.what}, naming where`, () => {
    const r = run(c.changes);
    assert.equal(r.status, 1);
    assert.ok(r.lines.includes(c.problem), `expected\n  ${c.problem}\ngot\n  ${r.lines.join('\n  ')}`);
  });

test('a commented-out link is no link', () => {
  const r = run({ 'game/flow/CMakeLists.txt': cmake('thornvale_flow', 'thornvale_numbers\n  # thornvale_ui comes later\n') });
  assert.deepEqual(r, { status: 0, lines: [] });
});
