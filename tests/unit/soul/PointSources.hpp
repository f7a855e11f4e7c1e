#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/player/Player.hpp"
#include "game/player/PlayerData.hpp"

namespace Testing {

class SoulGame;

// A source of points that outlives a soul reset and comes back with the faction reload. The reload
// table plays every reset with every source: after each row every point must be its default plus
// the soul bonuses plus each source's share exactly once. A feature adds its source to
// PointSources() when it lands (for example a talent, an artefact, a shop boost).
struct PointSource {
    using Shares = std::array<std::int64_t, PlayerData::PointCount>;
    std::string name;
    // Before the reset: the player gets it the way the game gives it (a purchase through its window,
    // or what the record says is owned when the test stores the record). Empty: nothing to give.
    std::function<void(SoulGame&, PlayerData&)> give;
    // Between the reset and the faction choice: the player tries to get it again the way they
    // could (its buttons). Nothing may come of it.
    std::function<void(SoulGame&)> tryInGap;
    // What it adds to each point now, from what the record owns and the faction being played.
    std::function<void(const Player&, Shares&)> adds;
};

const std::vector<PointSource>& PointSources();

} // namespace Testing
