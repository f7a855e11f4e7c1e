// How the built site reaches a phone: a Vite plugin that adds the web app manifest and its icons,
// writes the service worker with the list of files it keeps for offline starts, and stores a
// brotli and a gzip copy beside every file that compresses; plus the serving rules (which copy
// to send, which files may be cached for good) that `vite preview` (./run) and the browser tests'
// server both follow.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const iconDir = resolve(here, '../../../../assets/icons');

export const THEME_COLOUR = '#1d1a16';

// Files with a content hash in their name: the same name never holds other bytes.
export const HASHED = /^assets\/.+-[A-Za-z0-9_-]{8,}\.[a-z0-9]+$/;
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.svg', '.wasm', '.txt', '.wav']);
// The shell the service worker keeps from the first start on. Sprites are kept as they are first
// shown (a faction's world, units and upgrades only once that faction plays, a window's pictures
// once it opens), and the sounds are left to the browser.
const PRECACHED = (path) => !path.startsWith('sprites/') && !path.startsWith('audio/') && path !== 'sw.js';

export function manifest() {
  return {
    name: 'Thornvale',
    short_name: 'Thornvale',
    description: 'Build a kingdom that grows while you are away.',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    background_color: THEME_COLOUR,
    theme_color: THEME_COLOUR,
    icons: [192, 512].flatMap((size) =>
      ['any', 'maskable'].map((purpose) => ({ src: `icons/icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose })),
    ),
  };
}

function walk(dir, base = dir, out = []) {
  for (const name of readdirSync(dir)) {
    const full = join(dir, name);
    if (statSync(full).isDirectory()) walk(full, base, out);
    else out.push(relative(base, full).split('\\').join('/'));
  }
  return out;
}

function serviceWorker(dist) {
  const files = walk(dist).filter((f) => !f.endsWith('.br') && !f.endsWith('.gz')).sort();
  const shell = files.filter(PRECACHED);
  // The version changes with any byte of any file, so every build that differs is an update.
  const hash = createHash('sha256');
  for (const f of files) hash.update(f).update(readFileSync(join(dist, f)));
  const version = hash.digest('hex').slice(0, 12);
  const template = readFileSync(resolve(here, 'sw.template.js'), 'utf8');
  return template.replace('__VERSION__', JSON.stringify(version)).replace('__SHELL__', JSON.stringify(shell));
}

function compressAll(dist) {
  for (const f of walk(dist)) {
    if (!COMPRESSIBLE.has(extname(f))) continue;
    const body = readFileSync(join(dist, f));
    if (body.length < 512) continue;
    const br = brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
    const gz = gzipSync(body, { level: 9 });
    // A copy only where it saves something.
    if (br.length < body.length) writeFileSync(join(dist, `${f}.br`), br);
    if (gz.length < body.length) writeFileSync(join(dist, `${f}.gz`), gz);
  }
}

export function delivery() {
  let dist = '';
  let building = false;
  return {
    name: 'thornvale-delivery',
    config(_config, env) {
      building = env.command === 'build';
    },
    configResolved(config) {
      dist = resolve(config.root, config.build.outDir);
    },
    // The page's own loading screen is styled inline, so the style sheet need not hold up the first
    // paint: it loads beside it, and the game waits for it before it shows (main.ts).
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        if (!building) return html;
        return html.replace(/<link rel="stylesheet"([^>]*)>/g, '<link rel="stylesheet"$1 media="print" onload="this.media=\'all\'">');
      },
    },
    generateBundle() {
      if (!building) return;
      this.emitFile({ type: 'asset', fileName: 'manifest.webmanifest', source: `${JSON.stringify(manifest(), null, 2)}\n` });
      for (const size of [192, 512]) {
        this.emitFile({ type: 'asset', fileName: `icons/icon-${size}.png`, source: readFileSync(join(iconDir, `icon-${size}.png`)) });
      }
    },
    writeBundle() {
      writeFileSync(join(dist, 'sw.js'), serviceWorker(dist));
      compressAll(dist);
    },
    configureServer(server) {
      // The dev server: the manifest and icons as the build has them; no service worker.
      server.middlewares.use((req, res, next) => {
        const path = (req.url ?? '').split('?')[0].replace(/^\/+/, '');
        if (path === 'manifest.webmanifest') {
          res.setHeader('Content-Type', 'application/manifest+json');
          return res.end(JSON.stringify(manifest()));
        }
        const icon = /^icons\/(icon-(192|512)\.png)$/.exec(path);
        if (icon) {
          res.setHeader('Content-Type', 'image/png');
          return res.end(readFileSync(join(iconDir, icon[1])));
        }
        next();
      });
    },
    configurePreviewServer(server) {
      server.middlewares.use((req, res, next) => {
        if (!serveBuilt(dist, req, res)) next();
      });
    },
  };
}

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.opus': 'audio/ogg',
};

/**
 * The headers and the file to send for a path of the built site: hashed files may be kept for a
 * year without asking again, everything else is checked each time (the service worker answers
 * those on a warm start); the brotli or gzip copy goes to a browser that takes it.
 */
export function chooseFile(dist, path, acceptEncoding = '') {
  const file = join(dist, path);
  const stat = statSync(file);
  const headers = {
    'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream',
    'Cache-Control': HASHED.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
    // What a browser sends back to learn whether its copy is still the file.
    ETag: `W/"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`,
  };
  const accepts = (name) =>
    acceptEncoding.split(',').some((part) => {
      const [token, ...params] = part.trim().split(';');
      const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
      return token.trim() === name && (!q || Number(q.slice(2)) > 0);
    });
  if (COMPRESSIBLE.has(extname(path))) {
    headers.Vary = 'Accept-Encoding';
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepts(encoding) && existsSync(file + suffix)) {
        headers['Content-Encoding'] = encoding;
        return { file: file + suffix, headers };
      }
    }
  }
  return { file, headers };
}

// Serves a file of the built site with chooseFile's rules; false when there is none at that path.
function serveBuilt(dist, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') return false;
  let path = decodeURIComponent((req.url ?? '/').split('?')[0]).replace(/^\/+/, '');
  if (path === '' || path.endsWith('/')) path += 'index.html';
  if (path.split('/').includes('..')) return false;
  const full = join(dist, path);
  if (!existsSync(full) || !statSync(full).isFile()) return false;
  const { file, headers } = chooseFile(dist, path, req.headers['accept-encoding'] ?? '');
  if (req.headers['if-none-match'] === headers.ETag) {
    res.writeHead(304, headers);
    res.end();
    return true;
  }
  const body = readFileSync(file);
  res.writeHead(200, { ...headers, 'Content-Length': body.length });
  res.end(req.method === 'HEAD' ? undefined : body);
  return true;
}
