import { describe, expect, it } from 'vitest';
import {
  base64Decode,
  base64Encode,
  decryptAes256Cbc,
  encryptAes256Cbc,
  randomBytes,
} from '../src/services/crypto';
import vectorsJson from '../../../../tests/vectors/cryptor.json';
import { deriveKey, saveFormat } from '../../../../tests/vectors/saveFormat.mjs';

// The stored save over the page's crypto service, as the game writes it.
const { encryptSave, decryptSave, decryptSaveResult } = saveFormat({
  encrypt: encryptAes256Cbc,
  decrypt: decryptAes256Cbc,
  randomBytes,
  base64Encode,
  base64Decode,
});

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
// The same file the native tests read.
const vectors = vectorsJson as { cases: Case[]; failures: Failure[]; crossSaves?: CrossSave[] };

const hex = (bytes: Uint8Array) => Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
const fromHex = (text: string) => new Uint8Array(text.match(/../g)?.map((h) => parseInt(h, 16)) ?? []);
// The platform's own encoder, as a reference.
const platformBase64 = (bytes: Uint8Array) => btoa(String.fromCharCode(...bytes));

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
      expect(text).toBe(platformBase64(bytes));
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
