/*
 * Shows the options of one select item and takes a purchase from the click, through a question, to
 * the shop manager. SetWindow builds new buttons for a new item and reuses the old ones for the
 * same item; both ways end in OpenWindow, which refreshes them. Buttons and questions carry an
 * option index, not a pointer, and it is looked up again in the current item at each step.
 */
#include "game/shop/SelectWindow.hpp"

#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopText.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void SelectWindow::Awake() {
    if (closeButton) closeButton->AddListener([this] { CloseWindow(); });
}

void SelectWindow::SetWindow(ShopSelectItem* item) {
    if (!item || IsShowing()) return;
    // The same item keeps its buttons and texts; only their availability is worked out again on
    // opening.
    if (item == currentShopSelectItem)
        OpenWindow();
    else
        SetProperties(item);
}

void SelectWindow::SetProperties(ShopSelectItem* item) {
    for (SelectButton* b : selectButtonList)
        GetRuntime().Destroy(b->Object());
    // RefreshButtons follows these pointers, so the list must be emptied together with the objects
    // destroyed above.
    selectButtonList.clear();
    currentShopSelectItem = item;
    if (title) title->SetText(item->GetName());
    if (buttonTemplate && buttonParent) {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (std::size_t i = 0; i < item->SelectOptions.size(); ++i) {
            Engine::GameObject& o = buttonTemplate(*buttonParent);
            o.SetName("SelectButton[" + std::to_string(i) + "]");
            o.SetActive(true);
            auto* button = o.GetComponent<SelectButton>();
            if (!button) continue;
            const SelectOptionProto& option = item->SelectOptions[i];
            if (button->ButtonText) button->ButtonText->SetText(item->GetOptionDescription(option));
            if (button->PriceText)
                button->PriceText->SetText(std::to_string(option.Price) + ShopText::GemsSuffix);
            // This is the option's place in SelectOptions, not the button's place in the list, so
            // it stays right even if an earlier option got no button.
            button->selectIdx = static_cast<int>(i);
            button->clickAction = [this](int index) { AskBuyOption(index); };
            selectButtonList.push_back(button);
        }
    }
    OpenWindow();
}

void SelectWindow::OpenWindow() {
    Object().SetActive(true);
    // The player's gems may have changed while the window was closed.
    RefreshButtons();
}

void SelectWindow::CloseWindow() {
    Object().SetActive(false);
}

void SelectWindow::RefreshButtons() {
    const ShopManager* manager = ShopManager::Existing();
    // Without a manager or an item the buttons keep the state they had.
    if (!manager || !currentShopSelectItem) return;
    for (SelectButton* button : selectButtonList) {
        const SelectOptionProto* option = currentShopSelectItem->GetOption(button->selectIdx);
        // All three must hold: the index names an option, its price can be paid, and it would pay
        // something now. An affordable option that pays nothing is still unavailable.
        if (option && manager->CanAfford(option->Price) &&
            currentShopSelectItem->OptionPays(button->selectIdx))
            button->SetAvailable();
        else
            button->SetUnavailable();
    }
}

void SelectWindow::AskBuyOption(int optionIndex) {
    UserInterface* ui = UserInterface::Existing();
    const SelectOptionProto* option =
        currentShopSelectItem ? currentShopSelectItem->GetOption(optionIndex) : nullptr;
    if (!ui || !ui->wndMgr || !option) return;
    const std::string question =
        ShopText::Fill(ShopText::AskBuyOption,
                       {currentShopSelectItem->GetName(),
                        currentShopSelectItem->GetOptionDescription(*option), std::to_string(option->Price)});
    // The answer comes later, when this window may be gone, so the callback holds a weak reference
    // to it.
    Engine::Weak<SelectWindow> self(this);
    // Kept to compare with the window's item at the answer; the callback never reads through it.
    ShopSelectItem* asked = currentShopSelectItem;
    ui->wndMgr->CreateAskWindow(question, [self, asked, optionIndex] {
        SelectWindow* window = self.Get();
        // The question is about the item it named: a window set up for another item since buys nothing.
        if (window && window->currentShopSelectItem == asked) window->BuyOption(optionIndex);
    });
}

void SelectWindow::BuyOption(int optionIndex) {
    ShopManager* manager = ShopManager::Existing();
    if (!manager || !currentShopSelectItem) return;
    // The button's state may be old by now, so the manager's result decides. A purchase closes the
    // window; otherwise it stays open, and a refusal is shown if there is a text for it.
    const ShopManager::Purchase purchase = manager->BuySelectOption(*currentShopSelectItem, optionIndex);
    if (purchase.result == ShopManager::Result::Bought) {
        CloseWindow();
        return;
    }
    if (!purchase.refusal.empty() && notify) {
        notify->SetText(purchase.refusal);
        notify->ShowNotify();
    }
    // Whatever prevented the purchase may also have changed which options are available.
    RefreshButtons();
}

} // namespace UI::Windows
