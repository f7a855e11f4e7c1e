// Builds the interface's pictures from the Game Icons set (CC BY 3.0, credited in the settings
// window): one sprites/<name>.svg per sprite name the game uses, each a single tinted glyph.
//
//   node scripts/icons.mjs [out-dir]      (default: public/sprites beside this folder)
//
// An icon the set does not have stops the build with its name, and a unit test of the interface
// checks that every sprite it shows is in this table: a missing picture is found before a player
// meets it.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { artefactSprites } from "./icons-artefacts.mjs";
import { UPGRADE_SPRITES } from "./upgradeIcons.mjs";
import { shopSprites } from "./icons-shop.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);

// sprite name -> [icon of the set, colour]
export const SPRITES = {
  "coin-gold": ["two-coins", "#f2c14e"],
  gem: ["cut-diamond", "#6fd3ff"],
  "coin-human": ["crown-coin", "#8fb8ff"],
  "coin-orc": ["crown-coin", "#e2793f"],
  "coin-elf": ["crown-coin", "#7fd67f"],
  "coin-undead": ["crown-coin", "#b895ff"],
  "coin-goddess": ["angel-wings", "#fff1a8"],
  "coin-ancient": ["rune-stone", "#c9a27a"],
  key: ["skeleton-key", "#d8c28a"],
  "buildings-none": ["castle", "#e9dfc8"],
  "buildings-human": ["castle", "#e9dfc8"],
  "buildings-elf": ["elven-castle", "#e9dfc8"],
  "buildings-undead": ["evil-tower", "#e9dfc8"],
  "buildings-orc": ["hut", "#e9dfc8"],
  "units-none": ["crossed-swords", "#e9dfc8"],
  "units-human": ["swordman", "#e9dfc8"],
  "units-elf": ["bow-arrow", "#e9dfc8"],
  "units-undead": ["skull-crossed-bones", "#e9dfc8"],
  "units-orc": ["barbarian", "#e9dfc8"],
  upgrades: ["upgrade", "#e9dfc8"],
  spells: ["spell-book", "#e9dfc8"],
  artefacts: ["relic-blade", "#e9dfc8"],
  achievements: ["trophy", "#e9dfc8"],
  shop: ["shop", "#e9dfc8"],
  soul: ["ghost", "#e9dfc8"],
  settings: ["cog", "#e9dfc8"],
  debug: ["bug-net", "#e9dfc8"],
  hide: ["sight-disabled", "#e9dfc8"],
  guide: ["wizard-face", "#f3e6c4"],
  "help-arrow": ["pointing", "#ffe27a"],
  // The achievements window: the tier stars and the rows' pictures.
  "star-full": ["round-star", "#f2c14e"],
  "star-empty": ["round-star", "#5b5466"],
  "deed-taps": ["click", "#e9dfc8"],
  "deed-gold": ["coins", "#f2c14e"],
  "deed-goddess": ["angel-wings", "#fff1a8"],
  "deed-production": ["factory", "#e9dfc8"],
  "deed-army": ["swords-emblem", "#e9dfc8"],
  "deed-expeditions": ["compass", "#e9dfc8"],
  "deed-brave": ["broken-shield", "#e9dfc8"],
  "deed-artefacts": ["relic-blade", "#e9dfc8"],
  "deed-enchant": ["crystal-wand", "#b895ff"],
  "deed-spell": ["spell-book", "#6fd3ff"],
  "deed-travel": ["footsteps", "#e9dfc8"],
  "deed-abandon": ["soul", "#fff1a8"],
  // The army (data/units and the unit window).
  "unit-militia": ["pitchfork", "#e9dfc8"],
  "unit-footman": ["swordman", "#e9dfc8"],
  "unit-crossbowman": ["crossbow", "#e9dfc8"],
  "unit-paladin": ["templar-shield", "#f3d98a"],
  "unit-knight": ["mounted-knight", "#e9dfc8"],
  "unit-griffin-rider": ["griffin-symbol", "#f3d98a"],
  "unit-scout": ["hooded-figure", "#cfe8c0"],
  "unit-archer": ["archer", "#cfe8c0"],
  "unit-wisp": ["spark-spirit", "#e6ffb0"],
  "unit-ranger": ["robin-hood-hat", "#cfe8c0"],
  "unit-druid": ["wizard-staff", "#cfe8c0"],
  "unit-eagle-rider": ["eagle-emblem", "#e6ffb0"],
  "unit-skeleton": ["skeleton", "#ded6ee"],
  "unit-ghoul": ["bone-gnawer", "#ded6ee"],
  "unit-zombie-horde": ["shambling-zombie", "#b6e8c8"],
  "unit-wraith": ["spectre", "#ded6ee"],
  "unit-lich": ["crowned-skull", "#ded6ee"],
  "unit-bone-dragon": ["dragon-head", "#b6e8c8"],
  "unit-grunt": ["orc-head", "#f0d2b8"],
  "unit-wolf-raider": ["direwolf", "#f0d2b8"],
  "unit-axe-thrower": ["battered-axe", "#f0d2b8"],
  "unit-troll": ["troll", "#f3b58a"],
  "unit-warchief": ["warlord-helmet", "#f0d2b8"],
  "unit-wyvern-rider": ["wyvern", "#f3b58a"],
  "expedition-0": ["trail", "#cfe8c0"],
  "expedition-1": ["crossed-swords", "#f2c14e"],
  "expedition-2": ["dragon-head", "#e86f3a"],
  "expedition-march": ["walking-boot", "#e9dfc8"],
  "expedition-chest": ["open-treasure-chest", "#f2c14e"],
  // The skills (data/skills.json).
  "skill-time-warp": ["sands-of-time", "#c9b8ff"],
  "skill-golden-touch": ["click", "#f2c14e"],
  "skill-market-day": ["coins-pile", "#f2c14e"],
  "skill-kings-tribute": ["crown", "#e2b647"],
  "skill-scouts-blessing": ["clover", "#8fe08f"],
  "skill-moonwell-blessing": ["moon-orbit", "#9fd0ff"],
  "skill-swift-wind": ["wind-slap", "#bfe8ff"],
  "skill-harvest-song": ["wheat", "#e8d27a"],
  "skill-bone-tithe": ["sacrificial-dagger", "#e07a7a"],
  "skill-eternal-slumber": ["night-sleep", "#b895ff"],
  "skill-coin-reaper": ["reaper-scythe", "#7fe0c4"],
  "skill-forge-overheat": ["anvil-impact", "#ff8a3d"],
  "skill-war-spoils": ["open-treasure-chest", "#e2b647"],
  "skill-bloodrage": ["enrage", "#e8553a"],
  // The faction worlds (data/factions): drawn white, tinted by the world's colour.
  "world-anvil": ["anvil", "#ffffff"],
  "world-anvil-impact": ["anvil-impact", "#ffffff"],
  "world-barn": ["barn", "#ffffff"],
  "world-barracks": ["barracks", "#ffffff"],
  "world-bat": ["bat", "#ffffff"],
  "world-birch-trees": ["birch-trees", "#ffffff"],
  "world-bow-arrow": ["bow-arrow", "#ffffff"],
  "world-brick-pile": ["brick-pile", "#ffffff"],
  "world-brute": ["brute", "#ffffff"],
  "world-campfire": ["campfire", "#ffffff"],
  "world-castle": ["castle", "#ffffff"],
  "world-cauldron": ["cauldron", "#ffffff"],
  "world-church": ["church", "#ffffff"],
  "world-crossed-bones": ["crossed-bones", "#ffffff"],
  "world-crowned-skull": ["crowned-skull", "#ffffff"],
  "world-crypt-entrance": ["crypt-entrance", "#ffffff"],
  "world-crystal-cluster": ["crystal-cluster", "#ffffff"],
  "world-crystal-shrine": ["crystal-shrine", "#ffffff"],
  "world-elven-castle": ["elven-castle", "#ffffff"],
  "world-evil-moon": ["evil-moon", "#ffffff"],
  "world-evil-tower": ["evil-tower", "#ffffff"],
  "world-family-house": ["family-house", "#ffffff"],
  "world-forest": ["forest", "#ffffff"],
  "world-gold-mine": ["gold-mine", "#ffffff"],
  "world-graveyard": ["graveyard", "#ffffff"],
  "world-guarded-tower": ["guarded-tower", "#ffffff"],
  "world-hasty-grave": ["hasty-grave", "#ffffff"],
  "world-hills": ["hills", "#ffffff"],
  "world-hut": ["hut", "#ffffff"],
  "world-locked-fortress": ["locked-fortress", "#ffffff"],
  "world-magic-portal": ["magic-portal", "#ffffff"],
  "world-moon": ["moon", "#ffffff"],
  "world-mountains": ["mountains", "#ffffff"],
  "world-mushroom-house": ["mushroom-house", "#ffffff"],
  "world-oak": ["oak", "#ffffff"],
  "world-pine-tree": ["pine-tree", "#ffffff"],
  "world-shop": ["shop", "#ffffff"],
  "world-spider-web": ["spider-web", "#ffffff"],
  "world-spiked-fence": ["spiked-fence", "#ffffff"],
  "world-spooky-house": ["spooky-house", "#ffffff"],
  "world-sprout": ["sprout", "#ffffff"],
  "world-stone-pile": ["stone-pile", "#ffffff"],
  "world-stone-throne": ["stone-throne", "#ffffff"],
  "world-sun": ["sun", "#ffffff"],
  "world-throne-king": ["throne-king", "#ffffff"],
  "world-tombstone": ["tombstone", "#ffffff"],
  "world-totem": ["totem", "#ffffff"],
  "world-tree-growth": ["tree-growth", "#ffffff"],
  "world-treehouse": ["treehouse", "#ffffff"],
  "world-tribal-mask": ["tribal-mask", "#ffffff"],
  "world-watchtower": ["watchtower", "#ffffff"],
  "world-well": ["well", "#ffffff"],
  "world-wheat": ["wheat", "#ffffff"],
  "world-white-tower": ["white-tower", "#ffffff"],
  "world-willow-tree": ["willow-tree", "#ffffff"],
  "world-windmill": ["windmill", "#ffffff"],
  // The upgrades and talents (data/upgrades) keep their pictures in a file of their own.
  ...UPGRADE_SPRITES,
};

// name -> SVG text for every sprite of the table.
export function spriteSvgs() {
  const set = JSON.parse(readFileSync(require.resolve("@iconify-json/game-icons/icons.json"), "utf8"));
  const size = set.width ?? 512;
  const out = new Map();
  const missing = [];
  for (const [name, [icon, colour]] of Object.entries({ ...SPRITES, ...artefactSprites(), ...shopSprites() })) {
    const glyph = set.icons[icon] ?? set.icons[set.aliases?.[icon]?.parent];
    if (!glyph) {
      missing.push(`${name} (icon "${icon}")`);
      continue;
    }
    const w = glyph.width ?? size;
    const h = glyph.height ?? size;
    // The set draws in currentColor; a picture used as an image has no current colour, so the
    // tint is written in.
    const body = glyph.body.replaceAll("currentColor", colour);
    out.set(name, `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}" width="${w}" height="${h}">${body}</svg>\n`);
  }
  if (missing.length) throw new Error(`Game Icons has no icon for: ${missing.join(", ")}`);
  return out;
}

export function buildSprites(outDir) {
  mkdirSync(outDir, { recursive: true });
  const svgs = spriteSvgs();
  for (const [name, svg] of svgs) writeFileSync(join(outDir, `${name}.svg`), svg);
  return svgs.size;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const out = resolve(process.argv[2] ?? join(here, "..", "public", "sprites"));
  const count = buildSprites(out);
  console.error(`icons: ${count} sprites in ${out}`);
}
