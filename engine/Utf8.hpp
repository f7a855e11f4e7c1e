#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

// Length of the well-formed UTF-8 sequence that starts at p (1 for ASCII), or 0 when the bytes
// there are not one (overlongs, surrogates and values above U+10FFFF are refused).
inline std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left) {
    if (left == 0) return 0;
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    return length;
}

inline std::size_t Utf8SequenceLength(std::string_view s, std::size_t at) {
    return Utf8SequenceLength(reinterpret_cast<const unsigned char*>(s.data()) + at, s.size() - at);
}

// True when the bytes are well-formed UTF-8 throughout.
inline bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = Utf8SequenceLength(bytes, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

} // namespace Engine
