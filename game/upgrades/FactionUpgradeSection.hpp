#pragma once
#include <any>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/ScrollView.hpp"
#include "game/upgrades/FactionUpgradeTree.hpp"

namespace UI {
class CannotBuyNotify;
}

namespace UI::Windows {

// The "Talents" section: the tree of every talent, built once a faction is played.
class FactionUpgradeSection : public Engine::Component {
public:
    // The tree template.
    Engine::Prefab talentTree;
    Engine::GameObject* treeParent = nullptr;
    Engine::ScrollView* scrollRect = nullptr;
    FactionUpgradeTree* currentFactionUpgradeTree = nullptr;
    CannotBuyNotify* notify = nullptr;

    // Builds the tree when there is none and a faction is played.
    void CreateUpgradeTree();
    void SetFactionUpgradeItemProperties();
    void RefreshFactionUpgradeItems();
    // upgradeObject: const Upgrade*; upgradeItemObject: UpgradeItem* (a FactionUpgradeItem).
    void BuyUpgrade(const std::any& upgradeObject, const std::any& upgradeItemObject);
    // Says in the notice why the item's talent cannot be learned now (nothing when it can).
    void ExplainTalent(FactionUpgradeItem& item);
    void ResetSection();

protected:
    void Awake() override;
};

} // namespace UI::Windows
