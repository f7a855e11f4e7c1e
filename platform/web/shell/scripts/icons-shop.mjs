// The shop's pictures, read from its catalogues (data/shop.json, data/gempacks.json): each item's
// sprite "shop-<key>" and each gem pack's "gempack-<value>" is its "icon" from the Game Icons set,
// tinted by its page, so a new item needs no line here. The stars, the advert and the bought mark
// are drawn here too.
import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const data = (name) => JSON.parse(readFileSync(resolve(here, "../../../../data", name), "utf8"));

// One colour per page, and the gems' own.
const PAGE_COLOURS = { Consumables: "#e6c07b", Boosts: "#ffb84d", Packages: "#c58cff" };
const GEM_COLOUR = "#6fd3ff";

// sprite name -> [icon of the set, colour], as SPRITES in icons.mjs.
export function shopSprites() {
  const out = {
    "shop-star-full": ["round-star", "#ffd34d"],
    "shop-star-empty": ["round-star", "#5a5466"],
    "shop-advert": ["film-projector", "#e9dfc8"],
    "shop-bought": ["check-mark", "#7fd67f"],
  };
  const shop = data("shop.json");
  for (const [page, colour] of Object.entries(PAGE_COLOURS))
    for (const item of shop[page] ?? []) out[`shop-${item.key}`] = [item.icon, colour];
  for (const pack of data("gempacks.json").packs ?? []) out[`gempack-${pack.value}`] = [pack.icon, GEM_COLOUR];
  return out;
}
