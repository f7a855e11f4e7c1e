#pragma once
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "game/buildings/BuildingItem.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// Lists one row per building of the player's faction. The rows are made 0.25 s after the window
// first starts and again after every reset, and kept while the window is hidden.
class BuildingsWindow : public UIWindow {
public:
    static constexpr float CreateDelay = 0.25f;

    // The row template.
    Engine::Prefab buildingItemTemplate;
    Engine::GameObject* listContener = nullptr;
    std::vector<BuildingItem*> buildingItemList;

    void CreateAllBuildingButtons();
    void RefreshAllBuildingItems();
    // Called by the gold refresh while the window is active.
    void RefreshAllBuildingItemBuyButton();
    // After a faction change or a reset: the rows go, and come back for the then current faction.
    void ResetWindow();
    void SetHelpCircles(bool state);
    // The buy action of every row: building (Building) and buildingItem (BuildingItem*).
    void BuyBuilding(const std::any& buildingObject, const std::any& buildingItemObject);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    bool _refreshOnOpen = false;
};

} // namespace UI::Windows
