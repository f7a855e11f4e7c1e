#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// The skills' arithmetic, in 64 bits and saturating, so that no level, army or clock can wrap a
// value into a negative one (which the points would store as 0).
namespace SkillMath {

inline std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// min(base + step * k, max): the pattern of every level-dependent value; a max of 0 caps at 0.
inline std::int32_t Stepped(std::int32_t base, std::int32_t step, std::int32_t k, std::int32_t max) {
    return Clamp32(std::min<std::int64_t>(std::int64_t{base} + std::int64_t{step} * k, max));
}

// min(value * count, max), for the values that grow with a building's level or the army's size
// (count is at most 2,000,000,000, so the product fits 64 bits).
inline std::int32_t Scaled(std::int32_t value, std::int32_t count, std::int32_t max) {
    return Clamp32(std::min<std::int64_t>(std::int64_t{value} * count, max));
}

// The cooldown c shortened by reduce tenths of a percent, truncated toward zero in single
// precision; never below 0, and 0 from 1000 (100 %) on.
inline std::int32_t ReduceCooldown(std::int32_t c, std::int32_t reduce) {
    if (reduce <= 0) return c;
    if (c <= 0 || reduce >= 1000) return 0;
    const float cut = (static_cast<float>(reduce) / 1000.0f) * static_cast<float>(c);
    return std::max<std::int32_t>(0, c - static_cast<std::int32_t>(cut));
}

// Mana m of max regenerating r per second for t seconds: min(max, m + t * r) without overflow.
// Unchanged when m is already at or above max, or nothing regenerates.
inline std::int32_t Regenerate(std::int32_t m, std::int32_t max, std::int64_t t, std::int32_t r) {
    if (m >= max || t <= 0 || r <= 0) return m;
    const std::int64_t missing = std::int64_t{max} - m;
    // t * r >= missing, asked without forming t * r (t may be any 64-bit span).
    if (t >= (missing + r - 1) / r) return max;
    return static_cast<std::int32_t>(m + t * r);
}

// The mana bar's whole percent, m * 100 / max; 0 for a maximum of 0.
inline std::int32_t ManaPercent(std::int32_t m, std::int32_t max) {
    if (max <= 0) return 0;
    return Clamp32(std::int64_t{m} * 100 / max);
}

// The share of left in max, 0..1; 0 when max is 0 (a skill without cooldown).
inline float Fill(std::int32_t left, std::int32_t max) {
    if (max <= 0 || left <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(left) / static_cast<float>(max));
}

} // namespace SkillMath
