/*
 * Plain value types for positions and colours, plus the size of the reference screen; the
 * operators return new values and leave their operands alone.
 */
#pragma once
#include <cstdint>

namespace Engine {

struct Vec2 {
    float x = 0, y = 0;
    // Exact comparison, with no tolerance for rounding.
    friend bool operator==(const Vec2&, const Vec2&) = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
};

// 8-bit RGBA; packed as 0xRRGGBBAA in view ops.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
    constexpr std::uint32_t Packed() const {
        // Red ends up in the top byte: {0x12, 0x34, 0x56, 0x78} gives 0x12345678.
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }
    static constexpr Color FromPacked(std::uint32_t v) {
        // Each cast keeps the low 8 bits of the shifted value, so this undoes Packed exactly.
        return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    static constexpr Color White() { return {255, 255, 255, 255}; }
};

// The reference layout of screen units: 1080 x 1920, origin at the bottom-left, y up.
inline constexpr float ReferenceWidth = 1080.0f;
inline constexpr float ReferenceHeight = 1920.0f;

} // namespace Engine
