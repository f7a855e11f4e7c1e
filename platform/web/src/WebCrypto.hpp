#pragma once
#include "engine/Services/Crypto.hpp"

namespace Web {

// AES-256-CBC with PKCS#7 and a strict Base64, both inside the module (the Rijndael block function
// is the optimised public-domain code kept in Debian's gnulib), and random bytes from the page's
// crypto.getRandomValues.
class WebCrypto final : public Engine::ICrypto {
public:
    std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) override;
    std::optional<std::string> DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                std::string_view cipher) override;
    std::string RandomBytes(std::size_t count) override;
    std::string Base64Encode(std::string_view bytes) override;
    std::optional<std::string> Base64Decode(std::string_view text) override;
};

} // namespace Web
