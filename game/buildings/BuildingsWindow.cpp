#include "game/buildings/BuildingsWindow.hpp"

#include "engine/Runtime.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/UserInterface.hpp"

namespace UI::Windows {

namespace {
constexpr const char* CreateMethod = "CreateAllBuildingButtons";

// The lesson each purchase reports to, by building id: {state, progress it waits for}.
struct BuyHook {
    int buildingId;
    int state;
    int waitsFor;
};
constexpr BuyHook BuyHooks[] = {{0, 1, 4}, {3, 2, 0}, {5, 3, 0}, {7, 4, 0}, {9, 6, 0}};
} // namespace

void BuildingsWindow::OnAwake() {
    RegisterMethod(CreateMethod, [this] { CreateAllBuildingButtons(); });
    if (UserInterface* ui = UserInterface::Existing()) {
        ui->RegisterRefresh(RefreshRoute::BuildingBuyButtons, Object(),
                            [this] { RefreshAllBuildingItemBuyButton(); });
        ui->RegisterRefresh(RefreshRoute::NumberTexts, Object(), [this] { RefreshAllBuildingItems(); });
        ui->RegisterReset(ResetRoute::BuildingsWindow, [this] { ResetWindow(); });
    }
}

void BuildingsWindow::OnStart() {
    Invoke(CreateMethod, CreateDelay);
    TutorialHook::Report(1, 2);
}

void BuildingsWindow::CreateAllBuildingButtons() {
    if (!buildingItemList.empty() || !buildingItemTemplate || !listContener) return;
    Faction* faction = FactionManager::FindPlayerFaction();
    if (!faction) return;
    // A world still loading has no buildings yet: look again shortly rather than stay empty.
    if (faction->IsLoading()) {
        Invoke(CreateMethod, CreateDelay);
        return;
    }
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (std::size_t i = 0; i < faction->Buildings().size(); ++i) {
            Engine::GameObject& row = buildingItemTemplate(*listContener);
            auto* item = row.GetComponent<BuildingItem>();
            if (!item) continue;
            buildingItemList.push_back(item);
        }
    }
    // Properties once the rows are live, so their texts and colours reach the screen.
    const auto& buildings = faction->Buildings();
    for (std::size_t i = 0; i < buildingItemList.size() && i < buildings.size(); ++i)
        buildingItemList[i]->SetProperties(
            buildings[i], [this](const std::any& b, const std::any& item) { BuyBuilding(b, item); });
    // Every later opening refreshes the rows; subscribed once, however often the rows are remade.
    if (!_refreshOnOpen) {
        _refreshOnOpen = true;
        OnWindowOpen.Add([this] { RefreshAllBuildingItems(); });
    }
}

void BuildingsWindow::RefreshAllBuildingItems() {
    for (BuildingItem* item : buildingItemList)
        item->RefreshProperties();
}

void BuildingsWindow::RefreshAllBuildingItemBuyButton() {
    for (BuildingItem* item : buildingItemList)
        item->RefreshBuyButton();
}

void BuildingsWindow::ResetWindow() {
    for (BuildingItem* item : buildingItemList)
        GetRuntime().Destroy(item->Object());
    buildingItemList.clear();
    CancelInvoke(CreateMethod);
    OnStart();
}

void BuildingsWindow::SetHelpCircles(bool state) {
    if (Faction* faction = FactionManager::FindPlayerFaction()) faction->SetHelpCircle(state);
}

void BuildingsWindow::BuyBuilding(const std::any& buildingObject, const std::any& buildingItemObject) {
    const Building* building = std::any_cast<Building>(&buildingObject);
    BuildingItem* const* item = std::any_cast<BuildingItem*>(&buildingItemObject);
    if (!building) return;
    // Count and price together, at the moment of the click: what the player pays is what they get.
    const Building::Offer offer = building->GetOffer(PlayerBuildings::GetBuildingLevel(building->Id));
    // The lessons hear of the purchase before it is paid for.
    for (const BuyHook& hook : BuyHooks)
        if (hook.buildingId == building->Id) TutorialHook::Report(hook.state, hook.waitsFor);
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->RemoveCurrency(offer.price, CurrencyType::NormalCoin)) return;
    PlayerBuildings::UpgradeBuilding(building->Id, offer.count);
    if (item && *item) (*item)->RefreshProperties();
    if (UserInterface* ui = UserInterface::Existing()) ui->RefreshTotalEfficiencyValue();
}

} // namespace UI::Windows
