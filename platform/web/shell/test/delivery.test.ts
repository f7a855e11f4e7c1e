import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { chooseFile } from '../scripts/delivery.mjs';

// A built site in small: a hashed script with both copies, a page with only a gzip copy, a picture.
const dist = mkdtempSync(join(tmpdir(), 'thornvale-dist-'));
mkdirSync(join(dist, 'assets'));
for (const f of ['assets/index-AbCdEf12.js', 'assets/index-AbCdEf12.js.br', 'assets/index-AbCdEf12.js.gz', 'index.html', 'index.html.gz', 'icon.png'])
  writeFileSync(join(dist, f), f);
afterAll(() => rmSync(dist, { recursive: true, force: true }));

describe('serving the built site', () => {
  it.each([
    ['assets/index-AbCdEf12.js', 'gzip, deflate, br', 'assets/index-AbCdEf12.js.br', 'br'],
    ['assets/index-AbCdEf12.js', 'gzip', 'assets/index-AbCdEf12.js.gz', 'gzip'],
    ['assets/index-AbCdEf12.js', 'br;q=0, gzip;q=0.5', 'assets/index-AbCdEf12.js.gz', 'gzip'],
    ['assets/index-AbCdEf12.js', 'br;q=0.0', 'assets/index-AbCdEf12.js', undefined],
    ['assets/index-AbCdEf12.js', 'brotli, xgzip', 'assets/index-AbCdEf12.js', undefined],
    ['assets/index-AbCdEf12.js', '', 'assets/index-AbCdEf12.js', undefined],
    ['index.html', 'br, gzip', 'index.html.gz', 'gzip'],
    ['icon.png', 'br, gzip', 'icon.png', undefined],
  ])('%s for "%s" is %s', (path, accept, file, encoding) => {
    const chosen = chooseFile(dist, path, accept);
    expect(chosen.file).toBe(join(dist, file));
    expect(chosen.headers['Content-Encoding']).toBe(encoding);
  });

  it('lets browsers keep hashed files for good and asks again about the others', () => {
    expect(chooseFile(dist, 'assets/index-AbCdEf12.js').headers['Cache-Control']).toBe('public, max-age=31536000, immutable');
    for (const path of ['index.html', 'icon.png']) {
      const { headers } = chooseFile(dist, path);
      expect(headers['Cache-Control']).toBe('no-cache');
      expect(headers.ETag).toMatch(/^W\/"/);
    }
    // The type is the file's own, whichever copy is sent; caches keep the copies apart.
    const { headers } = chooseFile(dist, 'assets/index-AbCdEf12.js', 'br');
    expect(headers['Content-Type']).toBe('text/javascript; charset=utf-8');
    expect(headers.Vary).toBe('Accept-Encoding');
  });
});
