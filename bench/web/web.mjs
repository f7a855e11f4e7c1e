// The game's cost in Debian's Chromium on a phone-sized page, each figure beside a baseline
// measured in the same run. Prints one JSON line per figure: {"name", "value", "unit", "run",
// "target"}; progress goes to standard error.
//
//   node bench/web/web.mjs --save FULL_SAVE.txt --device-id ID [--runs N]
//
// - rest: CPU of every process of the browser over 10 s of a world at rest (production paying each
//   second, the music playing) against a bare page over the same window after launch, the same
//   with the sound off, and the animation frames the game asked for;
// - tap: main-thread time of 20 taps on the world against a page with a single listener, and the
//   layouts that script forced;
// - saves: the longest frame that wrote an autosave of a full save, its first and a later one,
//   also at 4x CPU throttling; the full save's load (from the read of the stored text to the
//   game's next call into the page), the module's boot with it and with a new game, and the time
//   from the navigation to the game's first screen with it;
// - first start: bytes the server sent before the faction choice showed, from a new profile;
// - warm start: with 4x CPU throttling and a slow network, the time from navigation to the first
//   loading frame (the page's own loading screen), through the service worker, against the same
//   start without it and against a bare page's first paint; and when the game's own screen shows.
import { createCipheriv, randomBytes } from 'node:crypto';
import { readFileSync, writeFileSync, mkdtempSync, rmSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chooseFile } from '../../platform/web/shell/scripts/delivery.mjs';

const require = createRequire(new URL('../../platform/web/shell/package.json', import.meta.url));
const { chromium } = require('playwright-core');
// THORNVALE_DIST measures another built site (a copy of an earlier build, side by side).
const DIST = process.env.THORNVALE_DIST ?? fileURLToPath(new URL('../../platform/web/shell/dist', import.meta.url));

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', '1'));
const fullSave = readFileSync(option('--save', ''), 'utf8').trim();
const deviceId = option('--device-id', '');
const only = option('--only', '');
// A folder: the saves' runs are traced there (V8's compilation and the page's tasks), one file each.
const traceDir = option('--trace', '');

const SAVE_KEY = 'VGhvcm52YWxl';
const CONSENT_KEY = 'VGhvcm52YWxl_Privacy';
const CONSENT_GIVEN = '{"advertising":2,"wasConsentShown":true}';
const FACTIONS = '[data-path="UI/Windows/FactionSelectWindow"]';
const GOLD = '[data-path="UI/TopBar/currencyUIHandler/Currency[0]/value"] > .tv-label';

// A new player who has met the lessons (their flags done, no faction yet): the world's figures
// are measured after the tutorial, as a player spends the hours.
const LESSON_FLAGS = JSON.parse(readFileSync(new URL('../../data/tutorial.json', import.meta.url), 'utf8')).lessons.map((l) => l.flag);
function lessonsDoneSave() {
  const record = { Faction: 0, Flags: LESSON_FLAGS.map((flagName) => ({ flagName, bigValue: [100, ...Array(12).fill(0)] })) };
  const iv = randomBytes(16);
  const cipher = createCipheriv('aes-256-cbc', Buffer.from(deviceId, 'utf8'), iv);
  return Buffer.concat([iv, cipher.update(JSON.stringify(record), 'utf8'), cipher.final()]).toString('base64');
}

const log = (...a) => console.error(...a);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the server: the built site with its serving rules, two baseline pages, and a byte count ------
const BARE = '<!doctype html><html><head><meta name="viewport" content="width=device-width"><title>bare</title></head><body>bare</body></html>';
const LISTENER =
  '<!doctype html><html><head><meta name="viewport" content="width=device-width"><title>listener</title></head>' +
  '<body style="margin:0;height:100vh"><script>let taps = 0; addEventListener("pointerdown", () => taps++);</script></body></html>';
let bytesSent = 0;
const server = createServer((req, res) => {
  const path = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  if (path === 'bench/bare.html' || path === 'bench/listener.html') {
    const body = path.endsWith('bare.html') ? BARE : LISTENER;
    res.writeHead(200, { 'Content-Type': 'text/html', 'Content-Length': Buffer.byteLength(body) });
    bytesSent += Buffer.byteLength(body);
    return res.end(body);
  }
  const full = join(DIST, path);
  if (path.includes('..') || !statSafe(full)) {
    res.writeHead(404).end();
    return;
  }
  const { file, headers } = chooseFile(DIST, path, req.headers['accept-encoding'] ?? '');
  if (req.headers['if-none-match'] === headers.ETag) {
    res.writeHead(304, headers).end();
    return;
  }
  const body = readFileSync(file);
  res.writeHead(200, { ...headers, 'Content-Length': body.length });
  bytesSent += body.length;
  res.end(body);
});
function statSafe(p) {
  try {
    return statSync(p).isFile();
  } catch {
    return false;
  }
}
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const base = `http://127.0.0.1:${server.address().port}/`;

// --- browsers ---------------------------------------------------------------------------------
async function launch({ serviceWorkers = 'allow' } = {}) {
  const dir = mkdtempSync(join(tmpdir(), 'thornvale-bench-'));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
    serviceWorkers,
  });
  const launched = Date.now();
  return {
    context,
    launched,
    cpu: () => cpuOf(dir),
    close: async () => {
      await context.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// User and system time (ms) of every process whose command line names the profile.
function cpuOf(dir) {
  let ticks = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(dir)) continue;
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return ticks * 10; // 100 ticks a second
}

async function waitFor(probe, what, timeout = 30000, every = 50) {
  const end = Date.now() + timeout;
  for (;;) {
    const v = await probe();
    if (v) return v;
    if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${what}`);
    await sleep(every);
  }
}

const visible = (page, sel) => page.locator(sel).first().isVisible();
const gold = async (page) => Number(await page.locator(GOLD).textContent());

async function consented(context, extra = {}) {
  await context.addInitScript(
    ([entries]) => {
      for (const [k, v] of Object.entries(entries)) if (!localStorage.getItem(k)) localStorage.setItem(k, v);
    },
    [{ [CONSENT_KEY]: CONSENT_GIVEN, ...extra }],
  );
}

// A new player chooses the Humans, taps ten gold together and buys the first building.
async function playUntilTheWorldPays(page) {
  await page.goto(base);
  await waitFor(() => visible(page, FACTIONS), 'the faction choice');
  await page.tap('[data-path="UI/Windows/FactionSelectWindow/factions/FactionButton[1]"]');
  await waitFor(() => visible(page, '[data-path="UI/Windows/AskWindow"]'), 'the question');
  await page.tap('[data-path="UI/Windows/AskWindow/acceptButton"]');
  await waitFor(async () => !(await visible(page, FACTIONS)), 'the world');
  await page.keyboard.press('u');
  for (let i = 0; i < 30 && (await gold(page)) < 12; i++) await page.touchscreen.tap(200, 420);
  await page.tap('[data-path="UI/Taskbar/buttons/buildingBtn"]');
  const buy = '[data-path="UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton"]';
  await waitFor(() => visible(page, buy), 'the first building');
  await page.tap(buy);
  await waitFor(async () => (await page.locator('[data-path="UI/TopBar/totalValue"] > .tv-label').textContent()) !== 'Total: 0/s', 'production');
  await page.tap('[data-path="UI/Windows/BuildingsWindow/closeButton"]');
  await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'), null, { timeout: 10000 });
}

const lines = [];
function line(run, name, value, unit, target) {
  const l = { name: `web.${name}`, value: Number(value.toFixed(3)), unit, run, ...(target ? { target } : {}) };
  lines.push(l);
  console.log(JSON.stringify(l));
}

// --- rest and tap -------------------------------------------------------------------------------
const REST_AFTER_LAUNCH_MS = 25000;
const REST_WINDOW_MS = 10000;

async function restAndTap(run) {
  // The game at rest in a world.
  const g = await launch();
  await consented(g.context, { [SAVE_KEY]: lessonsDoneSave(), 'thornvale.deviceId': deviceId });
  const page = g.context.pages()[0] ?? (await g.context.newPage());
  await playUntilTheWorldPays(page);
  await sleep(Math.max(0, g.launched + REST_AFTER_LAUNCH_MS - Date.now()));
  const host = () => page.evaluate(() => ({ raf: window.thornvale.host.animationFrames, run: window.thornvale.host.framesRun }));
  const h0 = await host();
  const c0 = g.cpu();
  await sleep(REST_WINDOW_MS);
  const c1 = g.cpu();
  const h1 = await host();
  // The same with the sound off (what the game's audio toggle asks of the page's music).
  await page.evaluate(() => window.thornvale.services.audio.setMute(true));
  await sleep(2000);
  const m0 = g.cpu();
  await sleep(REST_WINDOW_MS);
  const m1 = g.cpu();

  // A bare page, the same window after its launch.
  const b = await launch();
  const bare = b.context.pages()[0] ?? (await b.context.newPage());
  await bare.goto(`${base}bench/bare.html`);
  await sleep(Math.max(0, b.launched + REST_AFTER_LAUNCH_MS - Date.now()));
  const b0 = b.cpu();
  await sleep(REST_WINDOW_MS);
  const b1 = b.cpu();
  await b.close();

  const seconds = REST_WINDOW_MS / 1000;
  line(run, 'rest_cpu_ms_per_s', (c1 - c0) / seconds, 'ms/s');
  line(run, 'rest_cpu_bare_ms_per_s', (b1 - b0) / seconds, 'ms/s');
  line(run, 'rest_cpu_ratio', (c1 - c0) / Math.max(1, b1 - b0), 'ratio', '<= 3');
  line(run, 'rest_cpu_sound_off_ms_per_s', (m1 - m0) / seconds, 'ms/s');
  line(run, 'rest_cpu_sound_off_ratio', (m1 - m0) / Math.max(1, b1 - b0), 'ratio', '<= 3');
  line(run, 'rest_animation_frames_per_s', (h1.raf - h0.raf) / seconds, 'frames/s', '<= 2');
  line(run, 'rest_engine_frames_run_per_s', (h1.run - h0.run) / seconds, 'frames/s');

  // Taps on the world, and on a page with a single listener.
  const game = await tapCost(g.context, page);
  const l = await launch();
  const lp = l.context.pages()[0] ?? (await l.context.newPage());
  await lp.goto(`${base}bench/listener.html`);
  await sleep(1000);
  const listener = await tapCost(l.context, lp);
  await l.close();
  await g.close();
  line(run, 'tap_main_thread_ms', game.ms, 'ms');
  line(run, 'tap_main_thread_listener_ms', listener.ms, 'ms');
  line(run, 'tap_main_thread_ratio', game.ms / listener.ms, 'ratio', '<= 2');
  line(run, 'tap_forced_layouts', game.forced, 'layouts/tap', '0');
  line(run, 'tap_layouts', game.layouts, 'layouts/tap');
}

const TAPS = 20;
async function tapCost(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const finished = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', { categories: 'devtools.timeline', transferMode: 'ReportEvents' });
  const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const m0 = await metric();
  for (let i = 0; i < TAPS; i++) {
    await page.touchscreen.tap(150 + (i % 5) * 20, 400 + (i % 3) * 20);
    await sleep(250);
  }
  await sleep(500);
  const m1 = await metric();
  await cdp.send('Tracing.end');
  await finished;
  // A layout with a script's stack was forced by that script; the others are the page's rendering.
  const layouts = events.filter((e) => e.name === 'Layout' && e.ph !== 'E');
  const forced = layouts.filter((e) => e.args?.beginData?.stackTrace?.length);
  await cdp.detach();
  return { ms: ((m1.TaskDuration - m0.TaskDuration) * 1000) / TAPS, forced: forced.length / TAPS, layouts: layouts.length / TAPS };
}

// --- saves --------------------------------------------------------------------------------------
async function saves(run) {
  for (const throttle of [1, 4]) {
    const s = await launch();
    await consented(s.context, { [SAVE_KEY]: fullSave, 'thornvale.deviceId': deviceId });
    const page = s.context.pages()[0] ?? (await s.context.newPage());
    const cdp = await s.context.newCDPSession(page);
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    // The record's load: the game reads the save from the page's store (and the device's
    // identifier for the key), then decodes, decrypts and parses it inside the module, and calls
    // the page next only once the record is there. The page's services are wrapped as the page
    // hands them over (window.thornvale).
    await page.addInitScript((key) => {
      window.__calls = [];
      const assign = Object.assign;
      Object.assign = function (target, ...sources) {
        const services = target === window ? sources[0]?.thornvale?.services : null;
        if (services) {
          Object.assign = assign;
          for (const [name, service] of Object.entries(services)) {
            if (!service || typeof service !== 'object') continue;
            for (const k of Object.getOwnPropertyNames(Object.getPrototypeOf(service)).concat(Object.keys(service))) {
              const f = service[k];
              if (typeof f !== 'function' || k === 'constructor') continue;
              service[k] = (...a) => {
                const at = performance.now();
                const r = f.apply(service, a);
                window.__calls.push({ name: `${name}.${k}`, key: typeof a[0] === 'string' ? a[0] : '', at, end: performance.now() });
                return r;
              };
            }
          }
        }
        return assign.call(this, target, ...sources);
      };
    }, SAVE_KEY);
    // Every frame's length, and whether it wrote the save.
    await page.addInitScript((key) => {
      window.__saveFrames = [];
      const start = () => {
        const t = window.thornvale;
        if (!t) return setTimeout(start, 5);
        const module = t.host.module;
        const frame = module._tv_frame.bind(module);
        const set = t.services.preferences.set.bind(t.services.preferences);
        let wrote = false;
        t.services.preferences.set = (k, v) => {
          if (k === key) wrote = true;
          return set(k, v);
        };
        module._tv_frame = (dt) => {
          wrote = false;
          const t0 = performance.now();
          const r = frame(dt);
          if (wrote) window.__saveFrames.push(performance.now() - t0);
          return r;
        };
      };
      start();
    }, SAVE_KEY);
    const trace = traceDir ? await startTrace(cdp) : null;
    await page.goto(base);
    await waitFor(() => visible(page, '[data-path="UI/TopBar/totalValue"]'), 'the world', 60000);
    const bootMs = await page.evaluate(() => window.thornvale.host.bootMs);
    // What the player waits for: from the navigation to the game's first screen.
    const shownMs = await page.evaluate(() => window.thornvale.host.shownAt);
    const loadMs = await page.evaluate((key) => {
      // The cipher's key is made from the device's identifier, read once the stored text is in.
      const calls = window.__calls.filter((c) => !(c.name === 'preferences.get' && c.key === 'thornvale.deviceId'));
      const read = calls.findIndex((c) => c.name === 'preferences.get' && c.key === key);
      return read >= 0 && calls[read + 1] ? calls[read + 1].at - calls[read].at : NaN;
    }, SAVE_KEY);
    log(`  saves x${throttle}: waiting for two autosaves`);
    const frames = await waitFor(
      async () => {
        const f = await page.evaluate(() => window.__saveFrames);
        return f.length >= 2 ? f : null;
      },
      'two autosaves',
      150000,
      1000,
    );
    if (trace) await trace(join(traceDir, `saves-run${run}-cpu${throttle}x.json`));
    await s.close();
    const suffix = throttle > 1 ? `_cpu${throttle}x` : '';
    const limit = throttle > 1 ? '<= 50' : '<= 16';
    line(run, `autosave_first_frame_ms${suffix}`, frames[0], 'ms', limit);
    line(run, `autosave_later_frame_ms${suffix}`, frames[1], 'ms', limit);
    if (throttle === 1) {
      // The same boot of a new game: the difference is the full record's load.
      const n = await launch();
      await consented(n.context);
      const np = n.context.pages()[0] ?? (await n.context.newPage());
      await np.goto(base);
      await waitFor(() => np.evaluate(() => window.thornvale?.host?.bootMs > 0), 'the boot');
      const fresh = await np.evaluate(() => window.thornvale.host.bootMs);
      await n.close();
      line(run, 'load_full_save_ms', loadMs, 'ms', '<= 15');
      line(run, 'boot_full_save_ms', bootMs, 'ms');
      line(run, 'shown_full_save_ms', shownMs, 'ms');
      line(run, 'boot_new_game_ms', fresh, 'ms');
    }
  }
}

// Starts a trace of the page's tasks, V8's compilation and the sampled stacks; the function it
// answers ends it and writes the events to a file (chrome://tracing or DevTools read it).
async function startTrace(cdp) {
  const events = [];
  cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
  const categories = ['devtools.timeline', 'v8', 'v8.wasm', 'v8.execute', 'disabled-by-default-v8.compile', 'disabled-by-default-devtools.timeline', 'disabled-by-default-v8.cpu_profiler'];
  await cdp.send('Tracing.start', { categories: categories.join(','), transferMode: 'ReportEvents' });
  return async (file) => {
    const finished = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
    await cdp.send('Tracing.end');
    await finished;
    writeFileSync(file, JSON.stringify({ traceEvents: events }));
    log(`  trace: ${file} (${events.length} events)`);
  };
}

// --- first and warm start ------------------------------------------------------------------------
async function starts(run) {
  for (const serviceWorkers of ['allow', 'block']) {
    const s = await launch({ serviceWorkers });
    const page = s.context.pages()[0] ?? (await s.context.newPage());
    bytesSent = 0;
    await page.goto(base);
    // The first start asks for consent first.
    const accept = page.locator('[data-button="accept-consent"]');
    await waitFor(() => accept.isVisible(), 'the consent dialog');
    await accept.tap();
    await waitFor(() => visible(page, FACTIONS), 'the faction choice', 60000);
    const first = bytesSent;
    if (serviceWorkers === 'allow') {
      line(run, 'first_start_kb', first / 1024, 'KB', '<= 350');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await sleep(1000);
    }
    await page.close();
    // The warm start: 4x slower CPU, a slow network.
    const warm = await s.context.newPage();
    const cdp = await s.context.newCDPSession(warm);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 });
    bytesSent = 0;
    await warm.goto(base);
    await waitFor(() => warm.evaluate(() => window.thornvale?.host?.shownAt > 0), 'the game to show', 60000);
    // The first loading frame is the page's own loading screen, painted before the module runs;
    // the game's own loading window follows once the module has booted.
    const { painted, shown } = await warm.evaluate(() => ({
      painted: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
      shown: window.thornvale.host.shownAt,
    }));
    const sent = bytesSent;
    let bare = NaN;
    if (serviceWorkers === 'allow') {
      // A bare page's first paint in the same browser, warm and throttled the same way: the floor
      // this machine sets for any page.
      const b = await s.context.newPage();
      await b.goto(`${base}bench/bare.html`);
      await b.close();
      const again = await s.context.newPage();
      const bcdp = await s.context.newCDPSession(again);
      await bcdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await again.goto(`${base}bench/bare.html`);
      bare = await waitFor(() => again.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime), 'the bare page to paint');
    }
    await s.close();
    const suffix = serviceWorkers === 'allow' ? '' : '_no_worker';
    if (serviceWorkers === 'allow') {
      line(run, 'warm_start_bare_page_first_paint_ms', bare, 'ms');
      line(run, 'warm_start_first_loading_frame_ratio', painted / bare, 'ratio');
    }
    line(run, `warm_start_first_loading_frame_ms${suffix}`, painted, 'ms', serviceWorkers === 'allow' ? '< 100' : undefined);
    line(run, `warm_start_game_shown_ms${suffix}`, shown, 'ms');
    line(run, `warm_start_kb${suffix}`, sent / 1024, 'KB');
  }
}

try {
  for (let run = 1; run <= runs; run++) {
    log(`== run ${run} of ${runs}`);
    if (!only || only === 'starts') await starts(run);
    if (!only || only === 'rest') await restAndTap(run);
    if (!only || only === 'saves') await saves(run);
  }
} finally {
  server.close();
}
