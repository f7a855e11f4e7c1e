#pragma once
#include <any>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "game/ui/Popup.hpp"
#include "game/upgrades/UpgradeItem.hpp"

namespace UI {
class CannotBuyNotify;
}

namespace UI::Windows {

class UpgradeWindow;

// The "Normal" section: the offered upgrades above the purchased ones. It grows by itself: every
// periodic check offers what has become obtainable, with a badge on the task-bar button and a
// popup while the window is closed.
class NormalUpgradeSection : public Engine::Component {
public:
    static constexpr float PurchasedRowsDelay = 0.25f;

    Engine::GameObject* informationNotPurchased = nullptr;
    Engine::GameObject* informationPurchased = nullptr;
    Engine::GameObject* notPurchasedListParent = nullptr;
    Engine::GameObject* purchasedListParent = nullptr;
    // The row template.
    Engine::Prefab upgradeItemTemplate;
    Engine::GameObject* upgradeNotify = nullptr;
    Popup* popupNotify = nullptr;
    UpgradeWindow* window = nullptr;
    CannotBuyNotify* notify = nullptr;
    // Every upgrade that has a row, offered or purchased: one row per upgrade.
    std::vector<const Upgrades::Upgrade*> createdUpgradesList;
    std::vector<UpgradeItem*> upgradeList;
    std::vector<UpgradeItem*> purchasedUpgradeItemList;

    // Rows for the upgrades bought earlier (after a start or a faction choice).
    void CheckForPurchasedUpgrades();
    // Rows for the upgrades that have become obtainable.
    void CheckForUpgrades();
    UpgradeItem* CreateUpgradeItem(const Upgrades::Upgrade& upgrade, bool purchased);
    void AddToPurchased(UpgradeItem& upgradeItem);
    // The hints of the empty lists.
    void RefreshUpgradeWindow();
    void RefreshUpgradeItems();
    // upgradeObject: const Upgrade*; upgradeItemObject: UpgradeItem*.
    void BuyUpgrade(const std::any& upgradeObject, const std::any& upgradeItemObject);
    void ResetSection();

    bool IsAnyUpgradeAvailable() const { return !upgradeList.empty(); }
    bool IsAnyUpgradeObtained() const { return !purchasedUpgradeItemList.empty(); }

protected:
    void Awake() override;

private:
    bool HasRow(const Upgrades::Upgrade& upgrade) const;
};

} // namespace UI::Windows
