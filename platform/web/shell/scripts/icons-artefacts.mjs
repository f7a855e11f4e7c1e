// The artefacts' pictures, read from the catalogue itself (data/artefacts.json): each artefact's
// sprite "artefact-<key>" is its "icon" from the Game Icons set in its rarity's colour, so a new
// artefact needs no line here. The chest is drawn here too.
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const catalogue = resolve(here, "../../../../data/artefacts.json");

// The same colours as the rarities' names in the artefact window.
const RARITY_COLOURS = {
  Normal: "#e6dcc6",
  Uncommon: "#7fd67f",
  Rare: "#6fb6ff",
  Epic: "#c58cff",
  Legendary: "#ffb84d",
};

// sprite name -> [icon of the set, colour], as SPRITES in icons.mjs.
export function artefactSprites() {
  const { artefacts } = JSON.parse(readFileSync(catalogue, "utf8"));
  const out = { "artefact-chest": ["locked-chest", "#d9a441"] };
  for (const a of artefacts) out[`artefact-${a.key}`] = [a.icon, RARITY_COLOURS[a.rarity] ?? RARITY_COLOURS.Normal];
  return out;
}
