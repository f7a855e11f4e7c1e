#pragma once
#include "game/upgrades/Upgrade.hpp"

namespace Upgrades {

// A talent whose effect is a rule of the game that asks whether it is owned (for example the
// faction-free talent that makes every faction's coin drop); buying it changes nothing else.
class FactionUpgrade : public Upgrade {
public:
    // Ids are places in the record's talent lists: below this.
    static constexpr int MaxFactionUpgrades = 128;
};

} // namespace Upgrades
