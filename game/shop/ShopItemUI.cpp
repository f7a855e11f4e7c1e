/*
 * Shows one ShopItem as a row and leads its button to the purchase. SetProperties binds the item,
 * which the row borrows and does not own, and RefreshBuyButton then reads the gems and boost flags
 * anew whenever it is called. A click goes through AskBuyItem to a question window, and accepting
 * it calls BuyShopItem, which leaves the purchase to ShopManager and refreshes the row.
 */
#include "game/shop/ShopItemUI.hpp"

#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/shop/ShopBoost.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopSelectItem.hpp"
#include "game/shop/ShopText.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void ShopItemUI::Awake() {
    if (BuyButton) BuyButton->AddListener([this] { AskBuyItem(); });
}

void ShopItemUI::SetProperties(ShopItem* item, Action action) {
    if (!item) return;
    // The size before the description grows the row.
    defaultSize = Object().Size();
    SetName(item->GetName());
    SetDescritpion(item->GetDescription(), item->LineCount);
    SetPrice(item->GetPrice());
    if (!item->Icon.empty()) SetIcon(item->Icon);
    // Must be set before the refresh and the stars, which both read myItem and return early
    // without it.
    myItem = item;
    RefreshBuyButton();
    if (dynamic_cast<ShopBoost*>(item)) CreateTierStars();
    if (dynamic_cast<ShopSelectItem*>(item)) {
        // A select item's own price is 0, so it is hidden; its options show theirs.
        if (PriceHolder) PriceHolder->SetActive(false);
        if (BuyButtonText) BuyButtonText->SetText(ShopText::Check);
        _checkAction = std::move(action);
    }
}

void ShopItemUI::SetName(const std::string& name) {
    if (Name) Name->SetText(name);
}

void ShopItemUI::SetDescritpion(const std::string& text, int lineCount) {
    if (Description) Description->SetText(text);
    // Computed from defaultSize and not from the current size, so repeated refreshes do not add
    // up: 2 lines make the row 100 taller each time.
    Object().SetSize({defaultSize.x, defaultSize.y + LineHeight * static_cast<float>(lineCount)});
}

void ShopItemUI::SetIcon(const std::string& sprite) {
    if (Icon) Icon->SetSprite(sprite);
}

void ShopItemUI::SetPrice(int gems) {
    if (Price) Price->SetText(std::to_string(gems));
}

void ShopItemUI::SetBought(bool bought) {
    if (BuyButton) BuyButton->Object().SetActive(!bought);
    if (alreadyBought) alreadyBought->SetActive(bought);
}

void ShopItemUI::RefreshBuyButton() {
    const ShopManager* manager = ShopManager::Existing();
    if (!myItem || !manager) return;
    const bool available = manager->CanAfford(myItem->GetPrice()) && myItem->CanObtain();
    if (BuyButton) BuyButton->SetInteractable(available);
    if (BuyButtonText) BuyButtonText->SetColor(available ? availableTextColor : unavailableTextColor);
    // Buying a tier changes the current one, so the description is written again too.
    if (auto* boost = dynamic_cast<ShopBoost*>(myItem)) {
        SetDescritpion(boost->GetDescription(), boost->LineCount);
        RefreshTierStars();
    }
}

void ShopItemUI::CreateTierStars() {
    auto* boost = dynamic_cast<ShopBoost*>(myItem);
    if (!boost || !starTemplate || !starContener) return;
    Engine::Runtime::BuildScope scope(GetRuntime());
    // Starts at the stars already made, so a second call for the same boost adds none.
    for (std::size_t i = starImages.size(); i < boost->TierProto.size(); ++i) {
        Engine::GameObject& star = starTemplate(*starContener);
        star.SetActive(true);
        if (auto* image = star.GetComponent<Engine::Image>()) starImages.push_back(image);
    }
    RefreshTierStars();
}

void ShopItemUI::RefreshTierStars() {
    auto* boost = dynamic_cast<ShopBoost*>(myItem);
    if (!boost) return;
    // Owned tiers are counted from the first without a gap: 2 of 3 fill stars 0 and 1.
    const int owned = boost->OwnedTiers();
    for (std::size_t i = 0; i < starImages.size(); ++i)
        starImages[i]->SetSprite(static_cast<int>(i) < owned ? fullStar : emptyStar);
    SetBought(boost->IsBought());
}

void ShopItemUI::AskBuyItem() {
    if (!myItem) return;
    if (dynamic_cast<ShopSelectItem*>(myItem)) {
        if (_checkAction) _checkAction(myItem);
        return;
    }
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    const std::string question =
        ShopText::Fill(ShopText::AskBuyItem, {myItem->GetName(), std::to_string(myItem->GetPrice())});
    // The answer may come after the row is destroyed; the weak handle then turns it into nothing.
    Engine::Weak<ShopItemUI> self(this);
    ui->wndMgr->CreateAskWindow(question, [self] {
        if (ShopItemUI* row = self.Get()) row->BuyShopItem();
    });
}

void ShopItemUI::BuyShopItem() {
    ShopManager* manager = ShopManager::Existing();
    if (!manager || !myItem) return;
    const ShopManager::Purchase purchase = manager->BuyShopItem(*myItem);
    if (!purchase.refusal.empty() && notify) {
        notify->SetText(purchase.refusal);
        notify->ShowNotify();
    }
    // Runs after a refusal as well, since the gems may have changed while the question was open.
    RefreshBuyButton();
}

} // namespace UI::Windows
