// The page's crypto service: AES-256-CBC with PKCS#7 (@noble/ciphers), random bytes from
// crypto.getRandomValues and a strict Base64. The game's save cipher runs over it and writes the
// same bytes as the native build for the same key, IV and text, so a save moves between them.
import { cbc } from '@noble/ciphers/aes.js';

const KEY_BYTES = 32;
const IV_BYTES = 16;
const BLOCK_BYTES = 16;

export function randomBytes(count: number): Uint8Array {
  const out = new Uint8Array(count);
  // getRandomValues fills at most 65536 bytes per call.
  for (let i = 0; i < count; i += 65536) crypto.getRandomValues(out.subarray(i, Math.min(count, i + 65536)));
  return out;
}

/** The ciphertext without the IV. */
export function encryptAes256Cbc(key: Uint8Array, iv: Uint8Array, plain: Uint8Array): Uint8Array {
  if (key.length !== KEY_BYTES || iv.length !== IV_BYTES) throw new RangeError('key must be 32 bytes, IV 16');
  return cbc(key, iv).encrypt(plain);
}

/** The plaintext, or null on a wrong length or bad padding. */
export function decryptAes256Cbc(key: Uint8Array, iv: Uint8Array, cipher: Uint8Array): Uint8Array | null {
  if (key.length !== KEY_BYTES || iv.length !== IV_BYTES) return null;
  if (cipher.length === 0 || cipher.length % BLOCK_BYTES !== 0) return null;
  try {
    return cbc(key, iv).decrypt(cipher);
  } catch {
    return null;
  }
}

const ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const DECODE = (() => {
  const table = new Int16Array(256).fill(-1);
  for (let i = 0; i < 64; i++) table[ALPHABET.charCodeAt(i)] = i;
  return table;
})();

/** Standard Base64 with padding and no line breaks. */
export function base64Encode(bytes: Uint8Array): string {
  const parts: string[] = [];
  let chunk = '';
  let i = 0;
  for (; i + 3 <= bytes.length; i += 3) {
    const v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    chunk += ALPHABET[(v >> 18) & 63] + ALPHABET[(v >> 12) & 63] + ALPHABET[(v >> 6) & 63] + ALPHABET[v & 63];
    if (chunk.length >= 8192) {
      parts.push(chunk);
      chunk = '';
    }
  }
  const rest = bytes.length - i;
  if (rest > 0) {
    const v = (bytes[i] << 16) | (rest === 2 ? bytes[i + 1] << 8 : 0);
    chunk += ALPHABET[(v >> 18) & 63] + ALPHABET[(v >> 12) & 63];
    chunk += rest === 2 ? ALPHABET[(v >> 6) & 63] + '=' : '==';
  }
  parts.push(chunk);
  return parts.join('');
}

/** The bytes, or null when the text is not canonical Base64 (length, alphabet, padding, spare bits). */
export function base64Decode(text: string): Uint8Array | null {
  if (text.length % 4 !== 0) return null;
  let padding = 0;
  if (text.endsWith('==')) padding = 2;
  else if (text.endsWith('=')) padding = 1;
  const out = new Uint8Array((text.length / 4) * 3 - padding);
  let o = 0;
  for (let i = 0; i < text.length; i += 4) {
    const symbols = i + 4 === text.length ? 4 - padding : 4;
    let v = 0;
    for (let k = 0; k < 4; k++) {
      let d = 0;
      if (k < symbols) {
        const c = text.charCodeAt(i + k);
        d = c < 256 ? DECODE[c] : -1;
        if (d < 0) return null;
      }
      v = (v << 6) | d;
    }
    if (symbols === 3 && (v & 0xff) !== 0) return null;
    if (symbols === 2 && (v & 0xffff) !== 0) return null;
    out[o++] = (v >> 16) & 0xff;
    if (symbols >= 3) out[o++] = (v >> 8) & 0xff;
    if (symbols === 4) out[o++] = v & 0xff;
  }
  return out;
}
