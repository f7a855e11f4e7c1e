#pragma once
#include "game/player/PointType.hpp"

class Building;

namespace Play {

class Driver;

// What a bonus would add to the gold income now, in gold per second, counted as the game counts
// it: a production bonus is tenths of a percent of each building's production before bonuses,
// a tap bonus pays on every tap of the bot and the auto-tapper. Zero for a point that pays no gold.
namespace Gains {

// What one level of the building produces now, with every bonus: its production per level times
// one plus its bonuses. The game keeps a bonus only on whole thousands of a production, so the
// level that crosses the next thousand gets it all and the others none; this is their mean, which
// is what buying levels brings over many of them.
double PerLevel(const ::Building& building);
// `tenths` more on one building's production point.
double OnBuilding(int buildingId, double tenths);
// `value` more on a point.
double Point(Driver& driver, PointType point, double value);

} // namespace Gains

} // namespace Play
