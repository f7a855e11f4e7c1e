#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// AES-256-CBC with PKCS#7, random bytes and Base64. Byte strings travel as std::string.
class ICrypto {
public:
    virtual ~ICrypto() = default;
    // key: 32 bytes, iv: 16 bytes. Returns the ciphertext (without the IV).
    virtual std::string EncryptAes256Cbc(std::string_view key, std::string_view iv,
                                         std::string_view plain) = 0;
    // nullopt on a wrong length or bad padding.
    virtual std::optional<std::string> DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                        std::string_view cipher) = 0;
    virtual std::string RandomBytes(std::size_t count) = 0;
    virtual std::string Base64Encode(std::string_view bytes) = 0;
    // nullopt when the text is not canonical Base64.
    virtual std::optional<std::string> Base64Decode(std::string_view text) = 0;
};

} // namespace Engine
