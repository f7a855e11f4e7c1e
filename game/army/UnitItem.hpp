#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Events/Events.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/army/Unit.hpp"

namespace UI::Windows {

// One unit row: icon, name, line, count, the per-unit statistics and the buy button with the
// batch's price.
class UnitItem : public Engine::Component {
public:
    Engine::Image* icon = nullptr;
    Engine::Text* nameText = nullptr;
    Engine::Text* descriptionText = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::Text* statStr = nullptr;
    Engine::Text* statRap = nullptr;
    Engine::Text* statGreed = nullptr;
    Engine::Text* priceText = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Color availableTextColor{255, 236, 180, 255};
    Engine::Color unavailableTextColor{150, 140, 125, 255};
    Unit myUnit;

    // Takes the unit and the action its buy button runs (with the unit and this row).
    void SetProperties(const Unit& unit, Engine::Events::ActionTwo buyAction);
    // Availability by gold, then the count and the price.
    void RefreshUnitItem();
    void SetAvailable();
    void SetUnavailable();
    void SetName(std::string_view name);
    void SetIcon(std::string_view unitIcon);
    void SetLevel(const BigNumber& level);
    void SetStat(UnitStats statType, const BigNumberSigned& value);
    // "Buy: 10" for one unit, "Buy ×10: 185" for a batch.
    void SetOffer(const Unit::Offer& offer);

private:
    std::string _buffer;
};

} // namespace UI::Windows
