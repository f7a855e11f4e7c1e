// The stored save, written and read in JavaScript over the page's crypto service, for the shell's
// tests and for add-cross-saves.sh: Base64 of a 16-byte IV followed by the AES-256-CBC (PKCS#7)
// ciphertext of the record's UTF-8 text, keyed by 32 zero bytes with the device id's UTF-8 bytes
// copied over the start. The game writes its saves in C++ over the same service; this copy lives
// with the vectors because only tests use it.
const KEY_BYTES = 32;
const IV_BYTES = 16;
const BLOCK_BYTES = 16;

const encoder = new TextEncoder();
const strictDecoder = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });

export function deriveKey(deviceId) {
  const key = new Uint8Array(KEY_BYTES);
  key.set(encoder.encode(deviceId).subarray(0, KEY_BYTES));
  return key;
}

/** The save format over crypto: { encrypt, decrypt, randomBytes, base64Encode, base64Decode }. */
export function saveFormat(crypto) {
  function encryptSave(deviceId, text, iv = crypto.randomBytes(IV_BYTES)) {
    const cipher = crypto.encrypt(deriveKey(deviceId), iv, encoder.encode(text));
    const buffer = new Uint8Array(IV_BYTES + cipher.length);
    buffer.set(iv, 0);
    buffer.set(cipher, IV_BYTES);
    return crypto.base64Encode(buffer);
  }

  function decryptSaveResult(deviceId, stored) {
    const bytes = crypto.base64Decode(stored);
    if (bytes === null) return { text: null, error: "not Base64" };
    if (bytes.length < IV_BYTES + BLOCK_BYTES) return { text: null, error: "too short" };
    const plain = crypto.decrypt(deriveKey(deviceId), bytes.subarray(0, IV_BYTES), bytes.subarray(IV_BYTES));
    if (plain === null) return { text: null, error: "wrong key or bad padding" };
    try {
      return { text: strictDecoder.decode(plain), error: null };
    } catch {
      return { text: null, error: "not UTF-8" };
    }
  }

  return {
    encryptSave,
    decryptSaveResult,
    decryptSave: (deviceId, stored) => decryptSaveResult(deviceId, stored).text,
  };
}
