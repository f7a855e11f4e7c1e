import type { Plugin } from "vite";

/** Adds the manifest, its icons, the service worker and the precompressed copies to the build. */
export function delivery(): Plugin;
export function manifest(): Record<string, unknown>;
/** The file and headers that serve a path of the built site for that Accept-Encoding. */
export function chooseFile(dist: string, path: string, acceptEncoding?: string): { file: string; headers: Record<string, string> };
export const HASHED: RegExp;
