#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Events/Events.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/upgrades/Upgrade.hpp"

namespace UI::Windows {

// One row of the upgrade window: name, description, icon and the buy button with the price. It
// shows a catalogue upgrade, which outlives it.
class UpgradeItem : public Engine::Component {
public:
    Engine::Text* upgradeNameText = nullptr;
    Engine::Text* upgradeDescriptionText = nullptr;
    Engine::Text* upgradePriceText = nullptr;
    Engine::Text* upgradeButtonText = nullptr;
    // What shows the price on the button (text and coin).
    Engine::GameObject* costTextObject = nullptr;
    Engine::Image* upgradeButtonImage = nullptr;
    Engine::Image* upgradeIcon = nullptr;
    Engine::Button* buyButton = nullptr;
    Engine::Color availableButtonColor{217, 164, 65, 255};
    Engine::Color availableTextColor{42, 29, 5, 255};
    Engine::Color unavailableButtonColor{90, 82, 96, 255};
    Engine::Color unavailableTextColor{190, 180, 170, 255};
    const Upgrades::Upgrade* myUpgrade = nullptr;

    // Shows the upgrade; the buy button runs onBuyEvent with the upgrade (const Upgrade*) and this
    // row (UpgradeItem*).
    void SetProperties(const Upgrades::Upgrade& upgrade, Engine::Events::ActionTwo onBuyEvent);
    // Available exactly when the player holds the price in that currency.
    bool RefreshUpgradeItem(CurrencyType currency);
    void SetAvailable();
    void SetUnavailable();
    // Bought: no button, no price.
    void SetPurchased();

    void SetName(std::string_view name);
    void SetIcon(std::string_view icon);
    void SetPrice(const BigNumber& price);

private:
    std::string _buffer;
};

} // namespace UI::Windows
