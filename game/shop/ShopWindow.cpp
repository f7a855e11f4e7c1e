/*
 * Runs the shop's tabs and keeps what they show current. Waking connects the tabs, the opening
 * handlers, a refresh route and the notice for failed purchases, then calls ShowPage once so that
 * the sections agree with currentPage. ShowPage makes one of the two sections active and marks its
 * tab; Refresh updates the parts on opening. The parts are pointers set from outside, and each is
 * tested before use.
 */
#include "game/shop/ShopWindow.hpp"

#include "engine/Trackable.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopText.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

ShopWindow* ShopWindow::Find() {
    UserInterface* ui = UserInterface::Existing();
    // Null when there is no interface, no window manager, or no shop window of this type in it.
    return ui && ui->wndMgr ? dynamic_cast<ShopWindow*>(ui->wndMgr->shopWnd) : nullptr;
}

void ShopWindow::OnAwake() {
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    OnWindowOpen.Add([this] { Refresh(); });
    for (int page = 0; page < PageCount; ++page)
        if (Engine::Button* tab = tabs[static_cast<std::size_t>(page)])
            tab->AddListener([this, page] { ShowPage(page); });
    if (UserInterface* ui = UserInterface::Existing())
        ui->RegisterRefresh(RefreshRoute::ShopCategoryButtons, Object(), [this] {
            if (itemShopSection) itemShopSection->RefreshCurrentCategoryButton();
        });
    if (ShopManager* manager = ShopManager::Instance()) {
        // The manager lives for the whole run and keeps this callback, so it holds a weak handle
        // instead of the window itself.
        Engine::Weak<ShopWindow> self(this);
        manager->onPurchaseFailed = [self](const std::string& reason) {
            ShopWindow* window = self.Get();
            // The player cancelled in the store's own sheet: nothing to tell.
            if (!window || !window->Object().ActiveInHierarchy() || !window->notify ||
                reason == "UserCancelled")
                return;
            window->notify->SetText(ShopText::PurchaseFailed);
            window->notify->ShowNotify();
        };
    }
    ShowPage(currentPage);
}

void ShopWindow::Refresh() {
    if (notify) notify->ResetProperties();
    if (itemShopSection) itemShopSection->RefreshCurrentCategoryButton();
    if (buyGemSection) buyGemSection->RefreshPrices();
    if (shopAdvert) shopAdvert->RefreshAdvertButtons();
}

void ShopWindow::ShowPage(int page) {
    if (page < 0 || page >= PageCount) return;
    currentPage = page;
    const bool gems = page == GemsPage;
    if (itemShopSection) {
        itemShopSection->Object().SetActive(!gems);
        // Item pages share their numbers with the categories, 0 to 2; page 3 is the gem packs and
        // has no category.
        if (!gems) itemShopSection->ChangeCategory(page);
        // The option window isn't a child of the item section, so hiding the section would leave
        // it open over another page.
        if (itemShopSection->selectWnd) itemShopSection->selectWnd->CloseWindow();
    }
    if (buyGemSection) buyGemSection->Object().SetActive(gems);
    for (int i = 0; i < PageCount; ++i)
        if (Engine::Button* tab = tabs[static_cast<std::size_t>(i)])
            tab->Object().SetClass("selected", i == page);
}

void ShopWindow::OnTutorialOpen() {
    TutorialHook::Report(ShopLesson, LessonWaitsFor);
}

} // namespace UI::Windows
