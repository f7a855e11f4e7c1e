/*
 * Keeps two lists of rows, offered and purchased, in step with what the player can obtain and
 * owns. Checks walk the handler's upgrades and make a row for each one that has none yet; buying
 * moves the row from the offered list to the purchased one and checks again. The list of created
 * upgrades spans both and prevents second rows. A reset must empty all three lists before rows are
 * made anew.
 */
#include "game/upgrades/NormalUpgradeSection.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/upgrades/UpgradeHandler.hpp"
#include "game/upgrades/UpgradeWindow.hpp"

namespace UI::Windows {

namespace {
constexpr const char* PurchasedMethod = "CheckForPurchasedUpgrades";
// The popup waits until the lesson about buildings and upgrades is over; a build without that
// lesson has nothing to wait for.
constexpr int UpgradesLesson = 1;
bool LessonAllowsPopup() {
    return TutorialHook::Progress(UpgradesLesson) < 0 || TutorialHook::IsComplete(UpgradesLesson);
}

std::string RowName(const Upgrades::Upgrade& upgrade) {
    return "UpgradeItem[" + std::string(FactionManager::GetFactionName(upgrade.Faction)) + "." +
           std::to_string(upgrade.Id) + "]";
}
} // namespace

void NormalUpgradeSection::Awake() {
    // The method is registered under the same constant that Invoke uses, and before it, so the
    // delayed call can find it by name.
    RegisterMethod(PurchasedMethod, [this] { CheckForPurchasedUpgrades(); });
    Invoke(PurchasedMethod, PurchasedRowsDelay);
}

bool NormalUpgradeSection::HasRow(const Upgrades::Upgrade& upgrade) const {
    // Compares addresses, not ids: an upgrade and a talent may share an id, but each is one
    // object.
    return std::find(createdUpgradesList.begin(), createdUpgradesList.end(), &upgrade) !=
           createdUpgradesList.end();
}

void NormalUpgradeSection::CheckForPurchasedUpgrades() {
    UpgradeHandler* handler = UpgradeHandler::Existing();
    if (!handler) return;
    for (const Upgrades::Upgrade* upgrade : handler->upgradeList)
        if (!HasRow(*upgrade) && upgrade->IsUpgradeObtained()) CreateUpgradeItem(*upgrade, true);
}

void NormalUpgradeSection::CheckForUpgrades() {
    UpgradeHandler* handler = UpgradeHandler::Existing();
    // Before the faction choice nothing can be played for: no offer, no badge, no popup over it.
    Player* player = Player::Instance();
    if (!handler || !player || player->Data.Faction == FactionType::None) return;
    for (const Upgrades::Upgrade* upgrade : handler->upgradeList)
        if (!HasRow(*upgrade) && upgrade->CanObtain()) CreateUpgradeItem(*upgrade, false);
}

UpgradeItem* NormalUpgradeSection::CreateUpgradeItem(const Upgrades::Upgrade& upgrade, bool purchased) {
    // Nothing is recorded when a part is absent, so a later check tries the same upgrade again.
    if (!upgradeItemTemplate || !notPurchasedListParent || !purchasedListParent) return nullptr;
    UpgradeItem* item = nullptr;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        Engine::GameObject& row = upgradeItemTemplate(*notPurchasedListParent);
        row.SetName(RowName(upgrade));
        item = row.GetComponent<UpgradeItem>();
    }
    if (!item) return nullptr;
    item->SetProperties(upgrade, [this](const std::any& u, const std::any& row) { BuyUpgrade(u, row); });
    // A purchased row counts as made too: however often the purchased rows are looked for, each
    // upgrade gets one row.
    createdUpgradesList.push_back(&upgrade);
    if (purchased) {
        AddToPurchased(*item);
        return item;
    }
    upgradeList.push_back(item);
    item->RefreshUpgradeItem(CurrencyType::NormalCoin);
    // Badge and popup are for a player who cannot see the new row; with the window open the row
    // itself is enough, and the badge is switched off.
    const bool windowShown = window && window->Object().ActiveInHierarchy();
    if (upgradeNotify) upgradeNotify->SetActive(!windowShown);
    if (!windowShown && popupNotify && LessonAllowsPopup()) popupNotify->Show();
    RefreshUpgradeWindow();
    return item;
}

// An offered row must have left upgradeList before it comes here; held in both lists, it would be
// destroyed twice by ResetSection.
void NormalUpgradeSection::AddToPurchased(UpgradeItem& upgradeItem) {
    if (purchasedListParent) upgradeItem.Object().SetParent(purchasedListParent);
    upgradeItem.SetPurchased();
    purchasedUpgradeItemList.push_back(&upgradeItem);
    RefreshUpgradeWindow();
}

void NormalUpgradeSection::RefreshUpgradeWindow() {
    // Each hint shows exactly while its list is empty.
    if (informationNotPurchased) informationNotPurchased->SetActive(!IsAnyUpgradeAvailable());
    if (informationPurchased) informationPurchased->SetActive(!IsAnyUpgradeObtained());
}

void NormalUpgradeSection::RefreshUpgradeItems() {
    for (UpgradeItem* item : upgradeList)
        item->RefreshUpgradeItem(CurrencyType::NormalCoin);
}

void NormalUpgradeSection::BuyUpgrade(const std::any& upgradeObject, const std::any& upgradeItemObject) {
    const auto* upgrade = std::any_cast<const Upgrades::Upgrade*>(&upgradeObject);
    auto* const* item = std::any_cast<UpgradeItem*>(&upgradeItemObject);
    if (!upgrade || !*upgrade || !item || !*item) return;
    // Only an offered row buys: a second click on a row already moved does nothing.
    auto offered = std::find(upgradeList.begin(), upgradeList.end(), *item);
    if (offered == upgradeList.end()) return;
    if (!UpgradeHandler::Buy(**upgrade)) {
        if (notify) {
            notify->SetText((*upgrade)->RefusalText());
            notify->ShowNotify();
        }
        (*item)->RefreshUpgradeItem(CurrencyType::NormalCoin);
        return;
    }
    // Erased before anything else touches the list: CheckForUpgrades may append to it, which could
    // invalidate the iterator.
    upgradeList.erase(offered);
    AddToPurchased(**item);
    // What waited for this one is offered at once.
    CheckForUpgrades();
    RefreshUpgradeWindow();
}

void NormalUpgradeSection::ResetSection() {
    for (UpgradeItem* item : upgradeList)
        GetRuntime().Destroy(item->Object());
    for (UpgradeItem* item : purchasedUpgradeItemList)
        GetRuntime().Destroy(item->Object());
    upgradeList.clear();
    purchasedUpgradeItemList.clear();
    // Without this HasRow would still find the old upgrades and no row would come back.
    createdUpgradesList.clear();
    if (upgradeNotify) upgradeNotify->SetActive(false);
    // Only purchased rows return here; offers wait for the next CheckForUpgrades.
    CheckForPurchasedUpgrades();
}

} // namespace UI::Windows
