/*
 * Encrypts and decrypts 16 bytes at a time with the Rijndael block calls, and passes random bytes
 * and Base64 on to the page and the engine. Both directions need the same key and IV; the IV is
 * not part of the output, so the caller has to keep it. Wrong sizes give an empty string when
 * encrypting and no value when decrypting.
 */
#include "platform/web/src/WebCrypto.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Base64.hpp"
#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

extern "C" {
#include "rijndael-alg-fst.h"
}

namespace Web {
namespace {
constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;
// AES uses 14 rounds for a 256-bit key; this has to change together with KeyBytes.
constexpr int Rounds = 14;

struct Block {
    char bytes[BlockBytes];
};

void Xor(char* into, const char* with) {
    for (std::size_t i = 0; i < BlockBytes; ++i)
        into[i] = static_cast<char>(into[i] ^ with[i]);
}
} // namespace

// CBC with PKCS#7 around the Rijndael block function, in the module: a full save is sealed without
// leaving WebAssembly or touching the page's script.
std::string WebCrypto::EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    if (key.size() != KeyBytes || iv.size() != BlockBytes) {
        Engine::Log::Error("EncryptAes256Cbc: the key must be 32 bytes and the IV 16");
        return {};
    }
    // Each round key is four 32-bit words, and there is one more of them than there are rounds.
    std::uint32_t schedule[4 * (RIJNDAEL_MAXNR + 1)];
    rijndaelKeySetupEnc(schedule, key.data(), KeyBytes * 8);
    // From 1 to 16, never 0: 20 bytes get 12 more, and 16 bytes get a whole extra block. Even an
    // empty text yields one block, so an empty result means failure.
    const std::size_t padding = BlockBytes - plain.size() % BlockBytes;
    std::string out(plain.size() + padding, '\0');
    Block chain;
    std::memcpy(chain.bytes, iv.data(), BlockBytes);
    for (std::size_t at = 0; at < out.size(); at += BlockBytes) {
        Block block;
        // For 20 bytes this is 16, then 4; it is 0 in a block that is all padding.
        const std::size_t have = at < plain.size() ? std::min(BlockBytes, plain.size() - at) : 0;
        std::memcpy(block.bytes, plain.data() + at, have);
        std::memset(block.bytes + have, static_cast<int>(padding), BlockBytes - have);
        // The chain holds the IV first and then the last cipher block, so each block depends on
        // those before it.
        Xor(block.bytes, chain.bytes);
        rijndaelEncrypt(schedule, Rounds, block.bytes, chain.bytes);
        std::memcpy(out.data() + at, chain.bytes, BlockBytes);
    }
    return out;
}

std::optional<std::string> WebCrypto::DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                       std::string_view cipher) {
    // An empty cipher is refused because the padding count is read from the last byte below.
    if (key.size() != KeyBytes || iv.size() != BlockBytes || cipher.empty() ||
        cipher.size() % BlockBytes != 0)
        return std::nullopt;
    std::uint32_t schedule[4 * (RIJNDAEL_MAXNR + 1)];
    rijndaelKeySetupDec(schedule, key.data(), KeyBytes * 8);
    std::string out(cipher.size(), '\0');
    const char* previous = iv.data();
    for (std::size_t at = 0; at < cipher.size(); at += BlockBytes) {
        Block block;
        rijndaelDecrypt(schedule, Rounds, cipher.data() + at, block.bytes);
        // CBC chains on cipher blocks, so previous points into the input and not into the
        // decrypted output.
        Xor(block.bytes, previous);
        std::memcpy(out.data() + at, block.bytes, BlockBytes);
        previous = cipher.data() + at;
    }
    // PKCS#7: 1 to 16 bytes, each holding their count; a wrong key almost always fails here.
    const auto padding = static_cast<unsigned char>(out.back());
    // This check comes first: a count above the output's length would make the subtraction below
    // wrap around.
    if (padding == 0 || padding > BlockBytes) return std::nullopt;
    for (std::size_t i = out.size() - padding; i < out.size(); ++i)
        if (static_cast<unsigned char>(out[i]) != padding) return std::nullopt;
    out.resize(out.size() - padding);
    return out;
}

std::string WebCrypto::RandomBytes(std::size_t count) {
    if (count == 0) return {};
    // No block from the page becomes an empty string, so callers can tell a failure by the size.
    return Js::TakeBlock(tvjs_crypto_random(static_cast<std::uint32_t>(count))).value_or(std::string{});
}

std::string WebCrypto::Base64Encode(std::string_view bytes) {
    return Engine::Base64Encode(bytes);
}

std::optional<std::string> WebCrypto::Base64Decode(std::string_view text) {
    return Engine::Base64Decode(text);
}

} // namespace Web
