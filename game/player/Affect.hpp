#pragma once
#include "game/player/AffectType.hpp"
#include "game/player/PointType.hpp"

#include <cstdint>

// A timed effect in the player record. While it is in the list, value is added to point.
struct Affect {
    AffectType type = AffectType::None;
    PointType point = PointType::None;
    std::int32_t value = 0;
    // Seconds left.
    std::int32_t duration = 0;
    // Keeps counting down while the game is closed.
    bool workOffline = false;

    // Which running affect this is, for the whole run; never saved. A copy held by a caller still
    // names its affect after the list has grown, and names nothing once the affect has ended.
    std::uint64_t handle = 0;
};
