/*
 * Encrypts save text and reads it back, with the cipher itself supplied by the ICrypto it is
 * given. Encrypt puts the IV in front of the ciphertext and Base64 around both; Decrypt undoes
 * these steps in reverse order and stops at the first that fails, naming it in error. The key is
 * derived once, in the constructor.
 */
#include "game/player/Cryptor.hpp"

#include "engine/Utf8.hpp"

#include <algorithm>

const char* Cryptor::ErrorText(Error error) {
    switch (error) {
    case Error::None:
        return "no error";
    case Error::NotBase64:
        return "not Base64";
    case Error::TooShort:
        return "too short";
    case Error::BadKeyOrPadding:
        return "wrong key or bad padding";
    case Error::NotUtf8:
        return "not UTF-8";
    }
    return "?";
}

Cryptor::Cryptor(Engine::ICrypto& crypto, std::string_view deviceIdentifier)
    : _crypto(crypto), _key(DeriveKey(deviceIdentifier)) {}

std::string Cryptor::DeriveKey(std::string_view deviceIdentifier) {
    // The zero fill is what pads a short identifier: one of 10 bytes leaves 22 zero bytes behind
    // it.
    std::string key(KeyBytes, '\0');
    std::copy_n(deviceIdentifier.begin(), std::min(deviceIdentifier.size(), KeyBytes), key.begin());
    return key;
}

std::string Cryptor::EncryptBytes(std::string_view buffer) {
    return EncryptBytes(buffer, _crypto.RandomBytes(IvBytes));
}

// The IV given here has to be IvBytes long, since DecryptBytes cuts exactly that many bytes off
// the front.
std::string Cryptor::EncryptBytes(std::string_view buffer, std::string_view iv) {
    std::string out(iv);
    out += _crypto.EncryptAes256Cbc(_key, iv, buffer);
    return out;
}

std::optional<std::string> Cryptor::DecryptBytes(std::string_view buffer, Error* error) {
    auto fail = [error](Error e) -> std::optional<std::string> {
        if (error) *error = e;
        return std::nullopt;
    };
    // PKCS#7 always adds at least one byte, so a ciphertext has at least one block.
    if (buffer.size() < IvBytes + 16) return fail(Error::TooShort);
    auto plain = _crypto.DecryptAes256Cbc(_key, buffer.substr(0, IvBytes), buffer.substr(IvBytes));
    if (!plain) return fail(Error::BadKeyOrPadding);
    if (error) *error = Error::None;
    return plain;
}

std::string Cryptor::Encrypt(std::string_view text) {
    return _crypto.Base64Encode(EncryptBytes(text));
}

std::optional<std::string> Cryptor::Decrypt(std::string_view text, Error* error) {
    auto bytes = _crypto.Base64Decode(text);
    if (!bytes) {
        if (error) *error = Error::NotBase64;
        return std::nullopt;
    }
    // DecryptBytes has already set error to None when it succeeds, so a failed UTF-8 check below
    // has to set it again.
    auto plain = DecryptBytes(*bytes, error);
    if (!plain) return std::nullopt;
    // A wrong key passes the padding check about once in 256 tries; its text is then noise.
    if (!IsValidUtf8(*plain)) {
        if (error) *error = Error::NotUtf8;
        return std::nullopt;
    }
    return plain;
}

bool IsValidUtf8(std::string_view bytes) {
    return Engine::IsValidUtf8(bytes);
}
