#include "platform/web/src/WebCrypto.hpp"

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {
namespace {
constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;
} // namespace

std::string WebCrypto::EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    if (key.size() != KeyBytes || iv.size() != BlockBytes) {
        Engine::Log::Error("EncryptAes256Cbc: the key must be 32 bytes and the IV 16");
        return {};
    }
    auto out = Js::TakeBlock(tvjs_crypto_encrypt(key.data(), iv.data(), plain.data(), Js::Length(plain)));
    if (!out) {
        Engine::Log::Error("EncryptAes256Cbc: the browser cipher failed");
        return {};
    }
    return *out;
}

std::optional<std::string> WebCrypto::DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                       std::string_view cipher) {
    if (key.size() != KeyBytes || iv.size() != BlockBytes || cipher.empty() ||
        cipher.size() % BlockBytes != 0)
        return std::nullopt;
    return Js::TakeBlock(tvjs_crypto_decrypt(key.data(), iv.data(), cipher.data(), Js::Length(cipher)));
}

std::string WebCrypto::RandomBytes(std::size_t count) {
    if (count == 0) return {};
    return Js::TakeBlock(tvjs_crypto_random(static_cast<std::uint32_t>(count))).value_or(std::string{});
}

std::string WebCrypto::Base64Encode(std::string_view bytes) {
    return Js::TakeBlock(tvjs_base64_encode(bytes.data(), Js::Length(bytes))).value_or(std::string{});
}

std::optional<std::string> WebCrypto::Base64Decode(std::string_view text) {
    return Js::TakeBlock(tvjs_base64_decode(text.data(), Js::Length(text)));
}

} // namespace Web
