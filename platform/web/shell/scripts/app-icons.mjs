// Draws the installed game's icons, assets/icons/icon-192.png and icon-512.png: the castle of the
// interface in gold on the page's dark colour, inside the middle 80 % so launchers that cut a
// circle or a rounded square ("maskable") keep all of it. Rendered by Debian's Chromium, then cut to
// a palette by Debian's pngquant: the browser fetches both icons at a first start, and a palette
// makes them a third of the size with no visible change.
//
//   node scripts/app-icons.mjs
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { spriteSvgs } from './icons.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const out = resolve(here, '../../../../assets/icons');
mkdirSync(out, { recursive: true });

const castle = spriteSvgs().get('buildings-human').replaceAll('#e9dfc8', '#f2c14e');
const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args });
for (const size of [192, 512]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  await page.setContent(
    `<body style="margin:0;background:#1d1a16;display:grid;place-items:center;height:${size}px">` +
      `<div style="width:${size * 0.62}px;height:${size * 0.62}px">${castle.replace('<svg ', '<svg style="width:100%;height:100%" ')}</div></body>`,
  );
  await page.screenshot({ path: `${out}/icon-${size}.png` });
  await page.close();
  try {
    execFileSync('pngquant', ['--quality=80-98', '--speed', '1', '--force', '--ext', '.png', `${out}/icon-${size}.png`]);
  } catch (e) {
    throw new Error(`pngquant failed (apt-get install pngquant): ${e.message}`);
  }
}
await browser.close();
console.error(`icons in ${out}`);
