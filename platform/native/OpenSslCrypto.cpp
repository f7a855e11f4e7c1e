#include "platform/native/OpenSslCrypto.hpp"

#include "engine/Log.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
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

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
    std::array<signed char, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<signed char>(i);
    return table;
}
constexpr auto DecodeTable = MakeDecodeTable();

} // namespace

std::string OpenSslCrypto::EncryptAes256Cbc(std::string_view key, std::string_view iv,
                                            std::string_view plain) {
    if (key.size() != KeyBytes || iv.size() != BlockBytes) {
        Engine::Log::Error("EncryptAes256Cbc: the key must be 32 bytes and the IV 16");
        return {};
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    std::string out(plain.size() + BlockBytes, '\0');
    int written = 0;
    int final = 0;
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
    std::random_device device;
    for (auto& c : out)
        c = static_cast<char>(device() & 0xFF);
    return out;
}

std::string OpenSslCrypto::Base64Encode(std::string_view bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4);
    const auto* in = Bytes(bytes);
    std::size_t i = 0;
    std::size_t o = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        out[o++] = Alphabet[(v >> 18) & 63];
        out[o++] = Alphabet[(v >> 12) & 63];
        out[o++] = Alphabet[(v >> 6) & 63];
        out[o++] = Alphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t v = std::uint32_t{in[i]} << 16;
        if (rest == 2) v |= std::uint32_t{in[i + 1]} << 8;
        out[o++] = Alphabet[(v >> 18) & 63];
        out[o++] = Alphabet[(v >> 12) & 63];
        out[o++] = rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

std::optional<std::string> OpenSslCrypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.resize(text.size() / 4 * 3 - padding);
    std::size_t o = 0;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int d = 0;
            if (k < symbols) {
                d = DecodeTable[static_cast<unsigned char>(text[i + k])];
                if (d < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        // Canonical form: the bits that padding leaves over must be zero.
        if (symbols == 3 && (v & 0xFF) != 0) return std::nullopt;
        if (symbols == 2 && (v & 0xFFFF) != 0) return std::nullopt;
        out[o++] = static_cast<char>((v >> 16) & 0xFF);
        if (symbols >= 3) out[o++] = static_cast<char>((v >> 8) & 0xFF);
        if (symbols == 4) out[o++] = static_cast<char>(v & 0xFF);
    }
    return out;
}

} // namespace Native
