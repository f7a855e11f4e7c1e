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
    // What the next purchase adds ("+10/s"), and, while it cannot be paid, when it can ("in 2 m").
    Engine::Text* buildingGain = nullptr;
    Engine::Text* affordTime = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Color availableTextColor{255, 236, 180, 255};
    Engine::Color unavailableTextColor{150, 140, 125, 255};
    // A copy of the record, not a reference into the world: the row outlives a world that is
    // unloaded by a faction change until the window rebuilds its rows.
    Building myBuilding;

    // Takes the building and the action its buy button runs (with the building and this row).
    void SetProperties(const Building& building, Engine::Events::ActionTwo buyAction);
    void RefreshProperties();
    // The next purchase: its count and price on the button ("Buy ×10: 185"), what it adds, and the
    // button interactable exactly when the player's gold covers it (else the time to afford it at
    // the current production). Under Max the count follows the gold, so every gold change runs it.
    void RefreshBuyButton();
    void SetAvailable();
    void SetUnavailable();

    void SetName(std::string_view name);
    void SetIcon(std::string_view icon);
    void SetLevel(const BigNumber& level);
    void SetEfficiency(const BigNumber& efficiency);
    void SetPrice(const BigNumber& price);
    // The price with the batch's count.
    void SetOffer(const Building::Offer& offer);

private:
    std::string _buffer;
};

} // namespace UI::Windows
