// The DOM renderer against op buffers written as the engine writes them (engine/ViewOps.hpp), on a
// stage of its own beside the game's.
import assert from 'node:assert/strict';
import { beforeEach, describe, test } from 'node:test';
import { readViewOps } from '../../platform/web/shell/scripts/viewOps.mjs';
import { newPhonePage, openGame, useGame } from './support.mjs';

// The engine's op table, read from its header as the shell's own table is generated.
const OPS = readViewOps();

// In the page: window.ops(list) encodes [op, id, ...payload] entries, op by name (or a raw code),
// each payload field by its kind in the table; window.view applies them to a fresh renderer on a
// 360 x 640 stage.
function installRenderer(ops) {
  const byName = Object.fromEntries(ops.map((o) => [o.name, o]));
  const byCode = Object.fromEntries(ops.map((o) => [o.code, o]));
  window.ops = (list) => {
    const bytes = [];
    const u32 = (v) => bytes.push(v & 255, (v >>> 8) & 255, (v >>> 16) & 255, (v >>> 24) & 255);
    const f32 = (v) => bytes.push(...new Uint8Array(new Float32Array([v]).buffer));
    const str = (s) => {
      const b = new TextEncoder().encode(s);
      u32(b.length);
      bytes.push(...b);
    };
    for (const [op, id, ...payload] of list) {
      const entry = typeof op === 'string' ? byName[op] : byCode[op];
      if (typeof op === 'string' && !entry) throw new Error(`no view op ${op}`);
      bytes.push(entry?.code ?? op);
      u32(id);
      (entry?.fields ?? []).forEach(({ kind }, i) => {
        const v = payload[i];
        if (kind === 'u8') bytes.push(v);
        else if (kind === 'u32') u32(v);
        else if (kind === 'f32') f32(v);
        else if (kind === 'str') str(v);
        else if (kind === 'points') {
          u32(v.length);
          for (const [x, y] of v) f32(x), f32(y);
        } else throw new Error(`no field kind ${kind}`);
      });
    }
    return new Uint8Array(bytes);
  };
  const stage = document.createElement('div');
  stage.id = 'test-stage';
  stage.style.cssText = 'position:fixed;left:0;top:0;width:360px;height:640px;';
  document.body.appendChild(stage);
  const Renderer = window.thornvale.renderer.constructor;
  window.view = new Renderer(stage, { spriteFolder: 'sprites/' });
  window.apply = (list) => window.view.apply(window.ops(list));
}

const at = (path) => `#test-stage [data-path="${path}"]`;

describe('the DOM renderer', () => {
  const game = useGame();
  let context;
  let page;
  let errors;
  beforeEach(async () => {
    await context?.close();
    ({ context, page, errors } = await newPhonePage(game.browser));
    await openGame(page, game.server.url);
    await page.evaluate(installRenderer, OPS);
    // A root with a text child and a button child: UI/title, UI/ok.
    await page.evaluate(() =>
      window.apply([
        ['Create', 1, 0, 0, 'node', 'UI'],
        ['Create', 2, 1, 0, 'node', 'title'],
        ['SetClass', 2, 'text', 1],
        ['Create', 3, 1, 1, 'node', 'ok'],
        ['SetClass', 3, 'button', 1],
        ['SetHitTest', 3, 1],
      ]),
    );
  });

  test('builds one element per node with its path, id and classes, and sets text as text only', async () => {
    await page.evaluate(() => window.apply([['SetText', 2, '<img src=x onerror="window.pwned=1">Gold'], ['Create', 4, 2, 0, 'node', 'badge']]));
    const title = await page.locator(at('UI/title')).evaluate((el) => ({
      cls: el.className,
      id: el.dataset.id,
      label: el.querySelector(':scope > .tv-label').textContent,
      images: el.querySelectorAll('img').length,
      // The label stays the first part; the child node follows it.
      order: [...el.children].map((c) => c.className),
    }));
    assert.deepEqual(title, {
      cls: 'node text',
      id: '2',
      label: '<img src=x onerror="window.pwned=1">Gold',
      images: 0,
      order: ['tv-label', 'node'],
    });
    assert.equal(await page.locator(at('UI/title/badge')).count(), 1);
    assert.equal(await page.locator(at('UI/ok')).getAttribute('role'), 'button');
    assert.equal(await page.evaluate(() => window.pwned ?? null), null);
  });

  test('maps each presentation op to its class, attribute or CSS variable', async () => {
    await page.evaluate(() =>
      window.apply([
        ['Create', 5, 1, 2, 'node', 'icon'],
        ['SetClass', 5, 'image', 1],
        ['SetColor', 5, 0xff8000cc],
        ['SetSprite', 5, 'icons/gold coin'],
        ['SetFill', 5, 0.25],
        ['SetInteractable', 3, 0],
        ['SetPosition', 5, 540, 960],
        ['SetSize', 5, 108, 192],
        ['SetRotation', 5, 90],
        ['SetParam', 5, 'glow', 0.5],
      ]),
    );
    const icon = await page.locator(at('UI/icon')).evaluate((el) => {
      const v = (n) => el.style.getPropertyValue(n);
      const r = el.getBoundingClientRect();
      return {
        color: v('--color'),
        sprite: v('--sprite'),
        fill: v('--fill'),
        glow: v('--param-glow'),
        classes: [...el.classList].sort(),
        centre: [r.left + r.width / 2, r.top + r.height / 2].map(Math.round),
        size: [el.offsetWidth, el.offsetHeight],
      };
    });
    assert.deepEqual(icon, {
      color: 'rgba(255, 128, 0, 0.8)',
      sprite: `url("${new URL('sprites/icons/gold%20coin.svg', game.server.url).href}")`,
      fill: '0.25',
      glow: '0.5',
      classes: ['image', 'node', 'tv-filled', 'tv-positioned', 'tv-rotated', 'tv-sized', 'tv-sprite'],
      // The reference screen's centre is the stage's centre; 108 x 192 units are 36 x 64 px.
      centre: [180, 320],
      size: [36, 64],
    });
    // A node's tint, place and size are its own: a child does not take them.
    await page.evaluate(() => window.apply([['Create', 9, 5, 0, 'node', 'caption'], ['SetClass', 9, 'text', 1], ['SetText', 9, 'x']]));
    const caption = await page.locator(at('UI/icon/caption')).evaluate((el) => {
      const s = getComputedStyle(el);
      return [s.getPropertyValue('--color'), s.getPropertyValue('--x'), s.position, s.color];
    });
    assert.deepEqual(caption, ['', '', 'static', 'rgb(244, 236, 220)']);
    const ok = page.locator(at('UI/ok'));
    assert.deepEqual(await ok.evaluate((el) => [el.classList.contains('disabled'), el.getAttribute('aria-disabled')]), [true, 'true']);
    await page.evaluate(() => window.apply([['SetInteractable', 3, 1]]));
    assert.deepEqual(await ok.evaluate((el) => [el.classList.contains('disabled'), el.getAttribute('aria-disabled')]), [false, null]);
  });

  test('moves nodes between parents and siblings, renames paths, and destroys subtrees', async () => {
    await page.evaluate(() =>
      window.apply([
        ['Create', 6, 1, 2, 'node', 'c'],
        ['SetSibling', 6, 0], // c first: c, title, ok
        ['Reparent', 2, 3, 0], // title under ok
        ['SetName', 1, 'Root'],
      ]),
    );
    const order = await page.evaluate(() => [...document.querySelectorAll('#test-stage .node')].map((e) => e.dataset.path));
    assert.deepEqual(order, ['Root', 'Root/c', 'Root/ok', 'Root/ok/title']);
    await page.evaluate(() => window.apply([['Destroy', 3]]));
    assert.deepEqual(await page.evaluate(() => [window.view.nodeCount(), document.querySelectorAll('#test-stage .node').length]), [2, 2]);
  });

  test('hides inactive nodes and stops their clips, so a finished clip does not replay when shown', async () => {
    await page.addStyleTag({ content: '@keyframes clip-pop { from { opacity: 0 } to { opacity: 1 } }' });
    await page.evaluate(() => window.apply([['SetClass', 2, 'anim', 1], ['PlayClip', 2, 'pop', 0.4, 2, 0]]));
    const title = page.locator(at('UI/title'));
    assert.deepEqual(await title.evaluate((el) => [el.style.animationName, el.style.animationDuration, el.style.animationFillMode]), [
      'clip-pop',
      '0.2s',
      'forwards',
    ]);
    // Hiding the parent stops the clip below it.
    await page.evaluate(() => window.apply([['SetActive', 1, 0]]));
    assert.equal(await page.locator(at('UI')).evaluate((el) => getComputedStyle(el).display), 'none');
    await page.evaluate(() => window.apply([['SetActive', 1, 1]]));
    assert.equal(await title.evaluate((el) => el.getAnimations().length), 0);
    // A new play starts it again.
    await page.evaluate(() => window.apply([['PlayClip', 2, 'pop', 0.4, 1, 1]]));
    assert.deepEqual(await title.evaluate((el) => [el.getAnimations().length, el.style.animationIterationCount]), [1, 'infinite']);
  });

  test('restarts a playing clip from its start without forcing a layout, and replays a pooled node without writing style', async () => {
    await page.addStyleTag({ content: '@keyframes clip-rise { from { opacity: 0 } to { opacity: 1 } }' });
    await page.evaluate(() => window.apply([['SetClass', 2, 'anim', 1], ['PlayClip', 2, 'rise', 10, 1, 0]]));
    const title = page.locator(at('UI/title'));
    const clipTime = () => title.evaluate((el) => el.getAnimations().map((a) => a.currentTime));
    await page.waitForFunction((sel) => document.querySelector(sel).getAnimations()[0]?.currentTime > 200, at('UI/title'));
    // Thirty plays in a row, each read back at once as a page script might: no layout is forced.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const layouts = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'LayoutCount').value;
    const before = await layouts();
    await page.evaluate(() => {
      for (let i = 0; i < 30; i++) {
        window.apply([['PlayClip', 2, 'rise', 10, 1, 0]]);
        void document.getElementById('test-stage').dataset.id;
      }
    });
    const forced = (await layouts()) - before;
    assert.ok(forced <= 2, `${forced} layouts for 30 restarts`);
    const [restarted] = await clipTime();
    assert.ok(restarted < 150, `the clip went back to its start (${restarted} ms)`);

    // A pooled node: hidden when its clip ended, shown and played again in one buffer.
    await page.evaluate(() => window.apply([['SetActive', 2, 0]]));
    const styleWrites = await title.evaluate((el) => {
      let writes = 0;
      const observer = new MutationObserver((list) => (writes += list.filter((m) => m.attributeName === 'style').length));
      observer.observe(el, { attributes: true });
      window.apply([['SetActive', 2, 1], ['PlayClip', 2, 'rise', 10, 1, 0]]);
      return new Promise((done) => setTimeout(() => done(writes), 0));
    });
    assert.equal(styleWrites, 0);
    const [again] = await clipTime();
    assert.ok(again !== undefined && again < 150, `shown again, the clip starts afresh (${again} ms)`);
    assert.deepEqual(errors, []);
  });

  test('makes text fields real inputs without autocorrect, and lines SVG polylines in stage units', async () => {
    await page.evaluate(() =>
      window.apply([
        ['Create', 7, 1, 2, 'node', 'name'],
        ['SetClass', 7, 'input', 1],
        ['SetAttr', 7, 'placeholder', 'Your name'],
        ['SetInputValue', 7, 'Ada'],
        ['Create', 8, 1, 3, 'node', 'path'],
        ['SetClass', 8, 'line', 1],
        ['SetLine', 8, 6, 0, [[0, 0], [1080, 1920]]],
      ]),
    );
    const field = await page.locator(`${at('UI/name')} > input`).evaluate((i) => [
      i.value,
      i.placeholder,
      i.getAttribute('autocomplete'),
      i.getAttribute('autocorrect'),
      i.getAttribute('autocapitalize'),
      i.spellcheck,
    ]);
    assert.deepEqual(field, ['Ada', 'Your name', 'off', 'off', 'off', false]);
    const line = await page.locator(`${at('UI/path')} polyline`).evaluate((l) => [l.getAttribute('points'), l.getAttribute('stroke-width')]);
    assert.deepEqual(line, ['0,1920 1080,0', '6']);
  });

  test('reads every op of the engine\'s table to its last byte', async () => {
    // Each op on a probe node with a plain value of each field's kind, then a marker: an op the
    // renderer read short or long would shift every byte after it, and the marker would not show.
    const sample = { u8: 1, u32: 0, f32: 0.5, str: 'probe', points: [[0, 0], [10, 10]] };
    const entry = (o) => [o.name, 60, ...o.fields.map((f) => sample[f.kind])];
    const middle = OPS.filter((o) => o.name !== 'Create' && o.name !== 'Destroy');
    const list = [
      entry(OPS.find((o) => o.name === 'Create')),
      ...middle.map(entry),
      entry(OPS.find((o) => o.name === 'Destroy')),
      ['Create', 61, 0, 0, 'node', 'marker'],
      ['SetText', 61, 'read to the end'],
    ];
    assert.equal(await page.evaluate((l) => window.apply(l), list), true);
    assert.equal(await page.locator(`${at('marker')} > .tv-label`).textContent(), 'read to the end');
    assert.equal(await page.locator('#test-stage [data-id="60"]').count(), 0, 'the probe was destroyed');
    assert.deepEqual(errors, []);
  });

  test('reports an unknown op and stops reading the buffer', async () => {
    const ok = await page.evaluate(() => window.apply([[99, 2], ['SetText', 2, 'never']]));
    assert.equal(ok, false);
    assert.equal(await page.locator(`${at('UI/title')} > .tv-label`).textContent(), '');
    assert.equal(errors.length, 1);
    assert.match(errors[0], /unknown view op 99/);
  });
});
