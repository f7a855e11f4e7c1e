#!/usr/bin/env python3
"""Writes cryptor.json: save-cipher vectors computed with the openssl command line, an
implementation independent of both of ours. Run it again only when cases are added; the
ciphertexts are deterministic because every IV is fixed here."""
import base64
import json
import pathlib
import subprocess

HERE = pathlib.Path(__file__).resolve().parent


def key_of(device_id: str) -> bytes:
    raw = device_id.encode("utf-8")[:32]
    return raw + bytes(32 - len(raw))


def openssl_encrypt(key: bytes, iv: bytes, plain: bytes, pad: bool = True) -> bytes:
    args = ["openssl", "enc", "-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()]
    if not pad:
        args.append("-nopad")
    return subprocess.run(args, input=plain, capture_output=True, check=True).stdout


def openssl_decrypts(key: bytes, iv: bytes, cipher: bytes) -> bool:
    args = ["openssl", "enc", "-d", "-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()]
    return subprocess.run(args, input=cipher, capture_output=True).returncode == 0


IDS = [
    "0123456789abcdef0123456789abcdef",  # a machine id: exactly 32 bytes
    "device-7",  # short: zero padded
    "f3a1c2e4-58b6-4d7e-9a0b-1c2d3e4f5a6b-extra",  # long: first 32 bytes
    "Grüße aus Thornvales, 设备标识",  # multi-byte, cut inside a character at byte 32
    "",  # empty: all-zero key
]
TEXTS = [
    "",
    "{}",
    "0123456789abcdef",  # one full block: padding adds a whole block
    '{"Faction":2,"SoundMute":true}',
    '{"Flags":[{"flagName":"tapCount ✓","bigValue":[7,0,0,0,0,0,0,0,0,0,0,0,0]}],"FirstPlay":false}',
]

cases = []
for n, device_id in enumerate(IDS):
    for m, text in enumerate(TEXTS):
        if (n + m) % 2 and m not in (0, 2):
            continue  # a spread of pairs is enough
        key = key_of(device_id)
        iv = bytes((n * 37 + m * 11 + i * 7) & 0xFF for i in range(16))
        cipher = openssl_encrypt(key, iv, text.encode("utf-8"))
        cases.append({
            "deviceId": device_id,
            "keyHex": key.hex(),
            "ivHex": iv.hex(),
            "plaintext": text,
            "cipherHex": cipher.hex(),
            "stored": base64.b64encode(iv + cipher).decode("ascii"),
        })

# Texts that must not decrypt, each with why.
good_id = IDS[0]
key = key_of(good_id)
iv = bytes(range(16))
other = openssl_encrypt(key_of("another-device"), iv, b'{"Faction":1,"FirstPlay":false}')
assert not openssl_decrypts(key, iv, other), "pick another text: this one passes padding by chance"
bad_pad = openssl_encrypt(key, iv, b"0123456789abcde\x00", pad=False)
not_utf8 = openssl_encrypt(key, iv, b'{"flagName":"\xff\xfe"}')
failures = [
    {"stored": "not base64!", "reason": "not Base64"},
    {"stored": "QQ", "reason": "not Base64"},  # missing padding
    {"stored": "QR==", "reason": "not Base64"},  # spare bits set
    {"stored": "QUJD\nREVG", "reason": "not Base64"},  # line break
    {"stored": base64.b64encode(iv).decode(), "reason": "too short"},
    {"stored": base64.b64encode(iv + bad_pad[:8] * 3).decode(), "reason": "wrong key or bad padding"},
    {"stored": base64.b64encode(iv + other).decode(), "reason": "wrong key or bad padding"},
    {"stored": base64.b64encode(iv + bad_pad).decode(), "reason": "wrong key or bad padding"},
    {"stored": base64.b64encode(iv + not_utf8).decode(), "reason": "not UTF-8"},
]

out = {
    "about": "AES-256-CBC/PKCS#7 save cipher: key = 32 zero bytes with the device id's UTF-8 bytes "
             "copied over the start; stored = Base64(IV + ciphertext). Made by generate.py with openssl.",
    "cases": cases,
    "failures": [dict(f, deviceId=good_id) for f in failures],
}
existing = {}
path = HERE / "cryptor.json"
if path.exists():
    existing = json.loads(path.read_text(encoding="utf-8"))
# Saves written by each host are added by the hosts' own tests tools; keep them.
if "crossSaves" in existing:
    out["crossSaves"] = existing["crossSaves"]
path.write_text(json.dumps(out, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
print(f"{len(cases)} cases, {len(failures)} failures -> {path}")
