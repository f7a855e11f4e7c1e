#pragma once
#include <cstdint>
#include <string>

#include "game/numbers/BigNumber.hpp"
#include "game/player/FactionType.hpp"

// The texts the save windows and notices share.
namespace Saves {

// "Elf, 1.23 K gold, soul level 2"; "no faction yet" for a save made before the choice.
std::string Summary(FactionType faction, const BigNumber& gold, const BigNumber& soul);
// How long ago: "just now", "25 min ago", "3 h ago", "2 days ago".
std::string Age(std::int64_t then, std::int64_t now);

} // namespace Saves
