export interface SaveCrypto {
  encrypt(key: Uint8Array, iv: Uint8Array, plain: Uint8Array): Uint8Array;
  decrypt(key: Uint8Array, iv: Uint8Array, cipher: Uint8Array): Uint8Array | null;
  randomBytes(count: number): Uint8Array;
  base64Encode(bytes: Uint8Array): string;
  base64Decode(text: string): Uint8Array | null;
}

export type DecryptFailure = "not Base64" | "too short" | "wrong key or bad padding" | "not UTF-8";

/** 32 zero bytes with the identifier's UTF-8 bytes copied over the start (at most 32 of them). */
export function deriveKey(deviceId: string): Uint8Array;

export function saveFormat(crypto: SaveCrypto): {
  /** A stored save: Base64 of a fresh (or given) IV followed by the ciphertext of the UTF-8 text. */
  encryptSave(deviceId: string, text: string, iv?: Uint8Array): string;
  /** The save's text, or the reason it cannot be read. */
  decryptSaveResult(deviceId: string, stored: string): { text: string; error: null } | { text: null; error: DecryptFailure };
  decryptSave(deviceId: string, stored: string): string | null;
};
