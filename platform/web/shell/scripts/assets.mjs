// The game's pictures and sounds in the web build: a Vite plugin that puts sprites/<name>.svg
// (made from the Game Icons set by icons.mjs), audio/<track>.mp3 (from assets/music) and
// audio/effects/<name>.wav (from assets/sounds) beside the page, and serves the same files from the
// dev server.
import { readFileSync, readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { spriteSvgs } from "./icons.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const musicDir = resolve(here, "../../../../assets/music");
const soundsDir = resolve(here, "../../../../assets/sounds");

function collect() {
  const files = new Map();
  for (const [name, svg] of spriteSvgs()) files.set(`sprites/${name}.svg`, { type: "image/svg+xml", body: svg });
  for (const f of readdirSync(musicDir)) {
    if (f.endsWith(".mp3")) files.set(`audio/${f}`, { type: "audio/mpeg", body: readFileSync(join(musicDir, f)) });
  }
  for (const f of readdirSync(soundsDir)) {
    if (f.endsWith(".wav")) files.set(`audio/effects/${f}`, { type: "audio/wav", body: readFileSync(join(soundsDir, f)) });
  }
  return files;
}

export function gameAssets() {
  let files = null;
  const all = () => (files ??= collect());
  return {
    name: "thornvale-game-assets",
    generateBundle() {
      for (const [fileName, file] of all()) this.emitFile({ type: "asset", fileName, source: file.body });
    },
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const path = decodeURIComponent((req.url ?? "").split("?")[0]).replace(/^\/+/, "");
        const file = all().get(path);
        if (!file) return next();
        res.setHeader("Content-Type", file.type);
        res.end(file.body);
      });
    },
  };
}
