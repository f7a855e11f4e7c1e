#pragma once
#include <any>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Text.hpp"
#include "game/army/Unit.hpp"
#include "game/army/UnitItem.hpp"
#include "game/ui/CannotBuyNotify.hpp"

namespace UI::Windows {

// The recruit list of the player's faction with the army's total and statistics above it.
class UnitSection : public Engine::Component {
public:
    static constexpr const char* CannotRecruitText =
        "You cannot recruit while your army is on an expedition.";

    // The row template.
    Engine::Prefab unitItemTemplate;
    Engine::GameObject* listParent = nullptr;
    Engine::Text* totalCountText = nullptr;
    Engine::Text* strText = nullptr;
    Engine::Text* rapText = nullptr;
    Engine::Text* greedText = nullptr;
    CannotBuyNotify* notify = nullptr;
    std::vector<Unit> myUnitList;
    std::vector<UnitItem*> unitItemList;

    // One row per unit of the player's faction, once; then the army's figures.
    void CreateUnitItems();
    // The rows go and come back for the faction played now.
    void ResetSection();
    void RefreshUnitItems();
    // A row's buy button: unitObject a Unit, unitItemObject the UnitItem*.
    void BuyUnit(const std::any& unitObject, const std::any& unitItemObject);
    // The army's figures from the listed units, their texts and the "armyTotalCount" flag.
    void RefreshArmyStats();

protected:
    void Awake() override;

private:
    std::string _buffer;
};

} // namespace UI::Windows
