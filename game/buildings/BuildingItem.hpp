#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Events/Events.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/flow/Building.hpp"

namespace UI::Windows {

// One row of the buildings window: name, icon, level, production and the buy button with its
// price.
class BuildingItem : public Engine::Component {
public:
    Engine::Image* buildingIcon = nullptr;
    Engine::Text* buildingName = nullptr;
    Engine::Text* buildingLevel = nullptr;
    Engine::Text* buildingEfficiency = nullptr;
    Engine::Text* buildingPrice = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Color availableTextColor{255, 236, 180, 255};
    Engine::Color unavailableTextColor{150, 140, 125, 255};
    // A copy of the record, not a reference into the world: the row outlives a world that is
    // unloaded by a faction change until the window rebuilds its rows.
    Building myBuilding;

    // Takes the building and the action its buy button runs (with the building and this row).
    void SetProperties(const Building& building, Engine::Events::ActionTwo buyAction);
    void RefreshProperties();
    // Interactable exactly when the player's gold covers the next purchase.
    void RefreshBuyButton();
    void SetAvailable();
    void SetUnavailable();

    void SetName(std::string_view name);
    void SetIcon(std::string_view icon);
    void SetLevel(const BigNumber& level);
    void SetEfficiency(const BigNumber& efficiency);
    void SetPrice(const BigNumber& price);

private:
    std::string _buffer;
};

} // namespace UI::Windows
