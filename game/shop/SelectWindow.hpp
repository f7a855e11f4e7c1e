#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/shop/SelectButton.hpp"
#include "game/shop/ShopSelectItem.hpp"
#include "game/ui/CannotBuyNotify.hpp"

namespace UI::Windows {

// The option window of a select item, a panel over the shop: one button per option with its price
// in gems. An option the player cannot pay, or time away that would pay nothing yet, is shown
// unavailable.
class SelectWindow : public Engine::Component {
public:
    Engine::Prefab buttonTemplate;
    Engine::GameObject* buttonParent = nullptr;
    Engine::Text* title = nullptr;
    Engine::Button* closeButton = nullptr;
    CannotBuyNotify* notify = nullptr;
    ShopSelectItem* currentShopSelectItem = nullptr;
    std::vector<SelectButton*> selectButtonList;

    // "Check" of a select row: nothing while the window shows.
    void SetWindow(ShopSelectItem* item);
    void SetProperties(ShopSelectItem* item);
    void OpenWindow();
    void CloseWindow();
    void RefreshButtons();
    // "Do you want to buy {0}: {1} for {2} gems?"
    void AskBuyOption(int optionIndex);
    // The question's accept: the purchase, tested again now; the window closes once it is bought.
    void BuyOption(int optionIndex);
    bool IsShowing() const { return Object().ActiveSelf(); }

protected:
    void Awake() override;
};

} // namespace UI::Windows
