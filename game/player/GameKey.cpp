/*
 * Makes the preferences key of the save and, from it, the keys of its backups.
 */
#include "game/player/GameKey.hpp"

#include <string_view>

namespace {
std::string Base64(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n input bytes give n + 1 characters and the rest is padding: a single byte left over
        // gives two characters and "==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? alphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}
} // namespace

const std::string& GameKey::Value() {
    static const std::string key = Base64("Thornvale");
    return key;
}

std::string GameKey::Backup(int slot) {
    return Value() + "_Backup" + (slot <= 1 ? "" : std::to_string(slot));
}
