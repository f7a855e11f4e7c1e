#pragma once
#include "engine/Services/Crypto.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The save cipher: AES-256-CBC with PKCS#7 under a key made from the device identifier, a random
// 16-byte IV in front of every ciphertext, Base64 around the whole. One instance per load or write.
class Cryptor {
public:
    static constexpr std::size_t IvBytes = 16;
    static constexpr std::size_t KeyBytes = 32;

    enum class Error { None, NotBase64, TooShort, BadKeyOrPadding, NotUtf8 };
    static const char* ErrorText(Error error);

    Cryptor(Engine::ICrypto& crypto, std::string_view deviceIdentifier);

    // UTF-8 text -> Base64 of IV + ciphertext. Every call draws a fresh IV, so no two writes share one.
    std::string Encrypt(std::string_view text);
    // Base64 text -> UTF-8 text; nullopt (and the reason in error) when it cannot be read.
    std::optional<std::string> Decrypt(std::string_view text, Error* error = nullptr);

    // The byte forms: IV followed by ciphertext.
    std::string EncryptBytes(std::string_view buffer);
    std::string EncryptBytes(std::string_view buffer, std::string_view iv);
    std::optional<std::string> DecryptBytes(std::string_view buffer, Error* error = nullptr);

    // The key: 32 zero bytes with the identifier's UTF-8 bytes copied over its start (at most 32 of
    // them). Short identifiers therefore still give a full key, the same in every host.
    static std::string DeriveKey(std::string_view deviceIdentifier);
    const std::string& Key() const { return _key; }

private:
    Engine::ICrypto& _crypto;
    std::string _key;
};

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or values above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
