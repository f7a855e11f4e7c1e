import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import {
  base64Decode,
  base64Encode,
  decryptSave,
  decryptSaveResult,
  deriveKey,
  encryptSave,
  randomBytes,
} from '../src/services/crypto';

interface Case {
  deviceId: string;
  keyHex: string;
  ivHex: string;
  plaintext: string;
  cipherHex: string;
  stored: string;
}
interface Failure {
  deviceId: string;
  stored: string;
  reason: string;
}
interface CrossSave {
  writer: string;
  deviceId: string;
  stored: string;
  json: string;
}
const vectors: { cases: Case[]; failures: Failure[]; crossSaves?: CrossSave[] } = JSON.parse(
  readFileSync(new URL('../../../../tests/vectors/cryptor.json', import.meta.url), 'utf8'),
);

const hex = (bytes: Uint8Array) => Buffer.from(bytes).toString('hex');
const fromHex = (text: string) => new Uint8Array(Buffer.from(text, 'hex'));

describe('save cipher vectors (made with the openssl command line)', () => {
  it.each(vectors.cases.map((c) => [c.deviceId, c.plaintext, c] as const))(
    'id %j, text %j: same key, bytes and text',
    (_id, _text, c) => {
      expect(hex(deriveKey(c.deviceId))).toBe(c.keyHex);
      expect(encryptSave(c.deviceId, c.plaintext, fromHex(c.ivHex))).toBe(c.stored);
      expect(decryptSave(c.deviceId, c.stored)).toBe(c.plaintext);
    },
  );

  it.each(vectors.failures.map((f) => [f.reason, f.stored, f] as const))(
    'refuses (%s): %j',
    (_reason, _stored, f) => {
      expect(decryptSaveResult(f.deviceId, f.stored)).toEqual({ text: null, error: f.reason });
    },
  );

  it('reads the saves written by every host', () => {
    const saves = vectors.crossSaves ?? [];
    expect(saves.map((s) => s.writer).sort()).toEqual(['native', 'web']);
    for (const save of saves) expect(decryptSave(save.deviceId, save.stored)).toBe(save.json);
  });
});

describe('encryptSave', () => {
  it('draws a fresh IV for every write; both texts decrypt to the same JSON', () => {
    const json = '{"Faction":3,"FirstPlay":false}';
    const a = encryptSave('device-7', json);
    const b = encryptSave('device-7', json);
    expect(a).not.toBe(b);
    expect(decryptSave('device-7', a)).toBe(json);
    expect(decryptSave('device-7', b)).toBe(json);
    expect(decryptSave('device-8', a)).toBeNull();
  });
});

describe('base64', () => {
  it('matches the platform encoder for every length and decodes back', () => {
    for (let n = 0; n < 70; n++) {
      const bytes = randomBytes(n);
      const text = base64Encode(bytes);
      expect(text).toBe(Buffer.from(bytes).toString('base64'));
      expect(base64Decode(text)).toEqual(bytes);
    }
  });

  it.each(['A', 'AB=', 'A===', '=AAA', 'AA=A', 'QR==', 'QUI=x', 'QUJ ', 'QUJD\n', 'é===', 'QUJDRA'])(
    'refuses the non-canonical %j',
    (text) => {
      expect(base64Decode(text)).toBeNull();
    },
  );
});
