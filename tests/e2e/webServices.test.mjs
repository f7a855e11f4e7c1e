// The module's web services (platform/web/src) against the page's services, through the same
// bridge the game uses: the services check module runs them and answers what they returned.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { before, describe, test } from 'node:test';
import { MODULE_DIR, newPhonePage, openGame, useGame, waitFor } from './support.mjs';

const vectors = JSON.parse(readFileSync(new URL('../vectors/cryptor.json', import.meta.url), 'utf8'));

describe('the web services of the module', () => {
  const game = useGame();
  before(async () => {
    for (const f of ['thornvale_services_check.js', 'thornvale_services_check.wasm'])
      assert.ok(existsSync(`${MODULE_DIR}/${f}`), `${f} is not built in ${MODULE_DIR} (cmake --build --preset web)`);
  });

  test('store text exactly, match the cipher vectors, keep one device id and read remote settings', async () => {
    const { context, page, errors, console: lines } = await newPhonePage(game.browser);
    try {
      // The check module is served beside the page from the build folder.
      await page.route('**/check/*', (route) => {
        const name = new URL(route.request().url()).pathname.split('/').pop();
        route.fulfill({ path: `${MODULE_DIR}/${name}` });
      });
      await openGame(page, game.server.url);
      // The remote settings the page fetched at boot.
      await waitFor(() => page.evaluate(() => window.thornvale.services.remoteSettings.get('UpgradeTierFormula') !== null), {
        what: 'the remote settings',
      });
      const pageDevelopment = await page.evaluate(() => window.thornvale.services.device.isDevelopmentBuild());
      const text = 'Gold: 1.50 K\nwörld ✓ 🏰';
      const before = Date.now();
      const answer = await page.evaluate(
        async ([input]) => {
          const url = new URL('check/thornvale_services_check.js', document.baseURI).href;
          const create = (await import(url)).default;
          const m = await create({
            services: window.thornvale.services,
            locateFile: (p) => new URL(`check/${p}`, document.baseURI).href,
          });
          const bytes = new TextEncoder().encode(input);
          const ptr = m._malloc(bytes.length);
          m.HEAPU8.set(bytes, ptr);
          const out = m._tv_check(ptr, bytes.length);
          let end = out;
          while (m.HEAPU8[end] !== 0) end++;
          return JSON.parse(new TextDecoder().decode(m.HEAPU8.subarray(out, end)));
        },
        [JSON.stringify({ cases: vectors.cases, text })],
      );
      const textHex = Buffer.from(text + '\0end').toString('hex');
      assert.deepEqual(answer.prefs, { set: true, get: textHex, has: true, delete: true, afterDelete: null, persist: true });
      assert.equal(answer.textHex, textHex);

      for (const [i, c] of vectors.cases.entries()) {
        const got = answer.cases[i];
        const name = `vector ${i} (${JSON.stringify(c.plaintext.slice(0, 20))})`;
        assert.equal(got.cipherHex, c.cipherHex, name);
        assert.equal(got.decrypted, c.plaintext, name);
        assert.equal(got.stored, c.stored, name);
        assert.equal(got.decodedHex, c.ivHex + c.cipherHex, name);
        assert.notEqual(got.wrongKey, Buffer.from(c.plaintext).toString('hex'), name);
      }
      assert.deepEqual(answer.badBase64, [null, null, '41']);
      assert.deepEqual(answer.random, [40, 40, true]);
      assert.equal(answer.shortKey, '');

      const { id, same, stored, reread, now, development } = answer.device;
      assert.match(id, /^[0-9a-f]{32}$/);
      assert.deepEqual([same, stored, reread, development], [true, id, id, pageDevelopment]);
      assert.ok(Math.abs(now - Math.floor(before / 1000)) <= 5, `device clock ${now}, page clock ${before / 1000}`);

      const file = await (await fetch(new URL('remote-settings.json', game.server.url))).json();
      assert.deepEqual(answer.remote, [file.UpgradeTierFormula, 'default', false]);
      assert.deepEqual(answer.pending, { answered: ['second 2', 'third 3', 'first 1'], waiting: 0 });
      assert.deepEqual(lines.filter((l) => l.includes('Pending check')), [
        'warning: Pending check: an answer to unknown request 1',
        'warning: Pending check: an answer to unknown request 99',
      ]);
      // The only error is the one the check asked for: a key of the wrong length.
      assert.deepEqual(errors, ['console: EncryptAes256Cbc: the key must be 32 bytes and the IV 16']);
    } finally {
      await context.close();
    }
  });
});
