/*
 * Encrypts and decrypts with AES-256 in CBC mode through OpenSSL, and supplies random bytes and
 * Base64 text. Both cipher directions check the sizes first, run init, update and final in that
 * order on one context, then trim an oversized buffer to the bytes produced. A failed encryption
 * logs an error and returns an empty string; a failed decryption returns nullopt without logging.
 */
#include "platform/native/OpenSslCrypto.hpp"

#include "engine/Base64.hpp"
#include "engine/Log.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <random>

namespace Native {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* Bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

} // namespace

std::string OpenSslCrypto::EncryptAes256Cbc(std::string_view key, std::string_view iv,
                                            std::string_view plain) {
    if (key.size() != KeyBytes || iv.size() != BlockBytes) {
        Engine::Log::Error("EncryptAes256Cbc: the key must be 32 bytes and the IV 16");
        return {};
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 plain bytes become 32, and 20
    // also become 32, in a buffer of 36.
    std::string out(plain.size() + BlockBytes, '\0');
    int written = 0;
    int final = 0;
    // The chain stops at the first failing call, so no later step runs on a null or uninitialised
    // context.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), Bytes(out), &written, Bytes(plain), static_cast<int>(plain.size())) !=
            1 ||
        EVP_EncryptFinal_ex(ctx.get(), Bytes(out) + written, &final) != 1) {
        Engine::Log::Error("EncryptAes256Cbc: OpenSSL failed");
        return {};
    }
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

std::optional<std::string> OpenSslCrypto::DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                           std::string_view cipher) {
    // Padded CBC output is a non-empty whole number of blocks, so 0 or 20 bytes are refused before
    // OpenSSL is called.
    if (key.size() != KeyBytes || iv.size() != BlockBytes || cipher.empty() ||
        cipher.size() % BlockBytes != 0)
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new());
    std::string out(cipher.size() + BlockBytes, '\0');
    int written = 0;
    int final = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), Bytes(out), &written, Bytes(cipher), static_cast<int>(cipher.size())) !=
            1)
        return std::nullopt;
    // The final step checks the PKCS#7 padding; a wrong key almost always fails here.
    if (EVP_DecryptFinal_ex(ctx.get(), Bytes(out) + written, &final) != 1) return std::nullopt;
    // Drops the padding and the spare block: 32 cipher bytes that hold 20 plain ones leave a
    // string of 20. An encrypted empty text comes back as an empty string, distinct from nullopt.
    out.resize(static_cast<std::size_t>(written + final));
    return out;
}

std::string OpenSslCrypto::RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (count == 0) return out;
    if (RAND_bytes(Bytes(out), static_cast<int>(count)) == 1) return out;
    // OpenSSL's generator only fails when the system gives it no entropy; the OS device is the
    // next best source, and an IV must never be left as zeros.
    Engine::Log::Warning("RandomBytes: OpenSSL's generator failed, using the system device");
    // One draw is made per byte, keeping its low 8 bits.
    std::random_device device;
    for (auto& c : out)
        c = static_cast<char>(device() & 0xFF);
    return out;
}

std::string OpenSslCrypto::Base64Encode(std::string_view bytes) {
    return Engine::Base64Encode(bytes);
}

std::optional<std::string> OpenSslCrypto::Base64Decode(std::string_view text) {
    return Engine::Base64Decode(text);
}

} // namespace Native
