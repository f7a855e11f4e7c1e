import type { Plugin } from "vite";

/** Puts sprites/<name>.svg and audio/<track>.opus and .mp3 beside the page and serves them in development. */
export function gameAssets(): Plugin;
