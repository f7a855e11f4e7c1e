#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "game/upgrades/FactionUpgradeItem.hpp"

namespace UI::Windows {

// The talent tree as the template lays it out: one item per talent, each naming its talent.
class FactionUpgradeTree : public Engine::Component {
public:
    std::vector<FactionUpgradeItem*> factionUpgradeItems;
};

} // namespace UI::Windows
