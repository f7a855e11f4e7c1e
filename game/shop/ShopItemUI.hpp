#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/shop/ShopItem.hpp"
#include "game/ui/CannotBuyNotify.hpp"

namespace UI::Windows {

// One row of the shop: picture, name, description, price and buy button; a boost shows one star
// per tier and, once every tier is owned, the bought mark instead of the button; a select item
// shows "Check", which opens its option window.
//
// What the row shows of a boost is read from the player's boost flags at every refresh, in both
// directions: a full reset that clears them gives back the buy button and empty stars.
class ShopItemUI : public Engine::Component {
public:
    // Extra description lines make the row this much taller, at least (reference units).
    static constexpr float LineHeight = 50;

    Engine::Text* Name = nullptr;
    Engine::Text* Description = nullptr;
    Engine::Text* Price = nullptr;
    Engine::GameObject* PriceHolder = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::GameObject* alreadyBought = nullptr;
    Engine::Text* BuyButtonText = nullptr;
    Engine::Button* BuyButton = nullptr;
    Engine::Vec2 defaultSize{};
    Engine::Color availableTextColor{};
    Engine::Color unavailableTextColor{};
    std::string emptyStar;
    std::string fullStar;
    Engine::Prefab starTemplate;
    Engine::GameObject* starContener = nullptr;
    // Where refusals are told.
    CannotBuyNotify* notify = nullptr;
    ShopItem* myItem = nullptr;
    std::vector<Engine::Image*> starImages;

    using Action = std::function<void(ShopItem*)>;
    // Shows the item; action is what "Check" of a select item does.
    void SetProperties(ShopItem* item, Action action);
    void SetName(const std::string& name);
    void SetDescritpion(const std::string& text, int lineCount);
    void SetIcon(const std::string& sprite);
    void SetPrice(int gems);
    // The bought mark in place of the buy button, or the button back.
    void SetBought(bool bought);
    // The buy button from the gems, and a boost's stars, description and bought mark from its flags.
    void RefreshBuyButton();
    void CreateTierStars();
    // Each star full while its tier is owned, empty otherwise, and the bought mark for the last.
    void RefreshTierStars();
    // The buy button: asks "Do you want to buy {0} for {1} gems?" (select items open their options).
    void AskBuyItem();
    // The question's accept: the purchase, tested again now.
    void BuyShopItem();

protected:
    void Awake() override;

private:
    Action _checkAction;
};

} // namespace UI::Windows
