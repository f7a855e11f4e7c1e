// Bundles the shell and puts the game module (built by `cmake --preset web && cmake --build
// --preset web`) beside the page. The dev server serves the module from the build folder too.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { defineConfig, type Plugin } from 'vite';
import { gameAssets } from './scripts/assets.mjs';
import { delivery } from './scripts/delivery.mjs';
import { viewOpTable } from './scripts/viewOps.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
// THORNVALE_MODULE_DIR points at another build of the module (the default is the web preset's).
const moduleDir = process.env.THORNVALE_MODULE_DIR
  ? resolve(process.env.THORNVALE_MODULE_DIR)
  : resolve(here, '../../../build/web/platform/web');
const moduleFiles = ['thornvale.js', 'thornvale.wasm'];
// In the build the module's files carry a hash of their bytes (assets/thornvale-<hash>.js), so a
// browser may keep them for good; the page learns the names through __THORNVALE_MODULE__.
function builtName(fileName: string): string {
  const hash = createHash('sha256').update(readFileSync(resolve(moduleDir, fileName))).digest('base64url').slice(0, 10);
  return fileName.replace(/\.(js|wasm)$/, `-${hash}.$1`);
}

function missingModule(): string | null {
  const missing = moduleFiles.filter((f) => !existsSync(resolve(moduleDir, f)));
  if (missing.length === 0) return null;
  return (
    `The game module is not built (${missing.join(', ')} missing in ${moduleDir}). ` +
    'Build it from the repository root with: cmake --preset web && cmake --build --preset web'
  );
}

function gameModule(): Plugin {
  let building = false;
  return {
    name: 'thornvale-game-module',
    config(_config, env) {
      building = env.command === 'build';
      const names = building && !missingModule() ? moduleFiles.map((f) => `assets/${builtName(f)}`) : moduleFiles;
      return { define: { __THORNVALE_MODULE__: JSON.stringify({ js: names[0], wasm: names[1] }) } };
    },
    buildStart() {
      const problem = missingModule();
      if (problem && building) this.error(problem);
    },
    generateBundle() {
      if (!building) return;
      for (const fileName of moduleFiles) {
        this.emitFile({ type: 'asset', fileName: `assets/${builtName(fileName)}`, source: readFileSync(resolve(moduleDir, fileName)) });
      }
    },
    configureServer(server) {
      const problem = missingModule();
      if (problem) server.config.logger.warn(problem);
      server.middlewares.use((req, res, next) => {
        const name = (req.url ?? '').split('?')[0].split('/').pop() ?? '';
        if (!moduleFiles.includes(name)) return next();
        const file = resolve(moduleDir, name);
        if (!existsSync(file)) return next();
        res.setHeader('Content-Type', name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript');
        res.setHeader('Cache-Control', 'no-cache');
        res.end(readFileSync(file));
      });
    },
  };
}

// A build stops on a type error: the view op table and the service interface are only checked by
// the compiler (Vite itself strips types without looking at them).
function typecheck(): Plugin {
  const tsc = resolve(here, 'node_modules/typescript/bin/tsc');
  return {
    name: 'thornvale-typecheck',
    apply: 'build',
    buildStart() {
      // The shell, and the module's calls into the page against the shell's service interface.
      for (const project of ['tsconfig.json', 'tsconfig.library.json']) {
        try {
          execFileSync(process.execPath, [tsc, '--noEmit', '-p', resolve(here, project)], { encoding: 'utf8' });
        } catch (e) {
          const out = e as { stdout?: string; message: string };
          this.error(`${project} does not type-check:\n${out.stdout || out.message}`);
        }
      }
    },
  };
}

export default defineConfig({
  // Relative addresses, so the site works from any folder of a static server.
  base: './',
  plugins: [viewOpTable(), typecheck(), gameModule(), gameAssets(), delivery()],
  // The fonts live in the repository's assets folder.
  server: { fs: { allow: [resolve(here, '../../..')] } },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    // The type check is most of a build's time, on purpose: no warning about it on every build.
    rolldownOptions: { checks: { bundlerTimings: false } },
  },
  preview: {
    host: '127.0.0.1',
    port: 8080,
    strictPort: true,
  },
});
