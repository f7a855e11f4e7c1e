/*
 * Builds the object trees for the buildings window, its rows and the level badge, and wires the
 * created widgets into the component fields. The window gets a scrolling list and a row template
 * but no rows; CreateAllBuildingButtons later calls the template once per building. Texts start
 * empty because BuildingItem writes them when it receives its properties.
 */
#include "game/buildings/BuildingsWindowPrefab.hpp"

#include <string>

#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {
// Rows are named after their place among the rows still alive (those of a reset go at the end of
// the frame).
int LiveChildren(const Engine::GameObject& parent) {
    // Counting destroyed rows would shift the names: with three of them still attached, the next
    // row must be BuildingItem[0], not BuildingItem[3].
    int n = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (!parent.Child(i)->IsDestroyed()) ++n;
    return n;
}
} // namespace

Windows::BuildingsWindow& BuildBuildingsWindow(Engine::GameObject& parent) {
    auto& window = BuildWindow<Windows::BuildingsWindow>(parent, {"Buildings", "Close", ""});
    Engine::GameObject& scroll = window.Object().CreateChild("scroll");
    scroll.SetClass("scroll");
    scroll.SetClass("building-list");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    Engine::GameObject& list = scroll.CreateChild("listContener");
    list.SetClass("rows");
    // The same object serves as the scroll view's content and as the window's container, so rows
    // added through listContener land inside the scrolling area.
    view->SetContent(&list);
    window.listContener = &list;
    // The template captures nothing and takes its parent from the caller, so it can run long after
    // this function has returned. What it returns must carry a BuildingItem, as the window looks
    // that component up and skips a row without one.
    window.buildingItemTemplate = [](Engine::GameObject& rowParent) -> Engine::GameObject& {
        return BuildBuildingItem(rowParent);
    };
    return window;
}

Engine::GameObject& BuildBuildingItem(Engine::GameObject& parent) {
    Engine::GameObject& row =
        parent.CreateChild("BuildingItem[" + std::to_string(LiveChildren(parent)) + "]");
    row.SetClass("row");
    row.SetClass("building-item");
    auto* item = row.AddComponent<Windows::BuildingItem>();
    item->buildingIcon = &MakeIcon(row, "buildingIcon", "");
    Engine::GameObject& texts = row.CreateChild("texts");
    texts.SetClass("row-texts");
    item->buildingName = &MakeText(texts, "buildingName", "", "name");
    item->buildingLevel = &MakeText(texts, "buildingLevel", "", "level");
    item->buildingEfficiency = &MakeText(texts, "buildingEfficiency", "", "efficiency");
    item->buildingGain = &MakeText(texts, "buildingGain", "", "gain");
    item->buyButton = &MakeButton(row, "buyButton", "", "buy");
    // Price and waiting time hang under the button's own object rather than the row, so they
    // belong to the button and move with it.
    item->buildingPrice = &MakeText(item->buyButton->Object(), "buildingPrice", "", "price");
    item->affordTime = &MakeText(item->buyButton->Object(), "affordTime", "", "afford-time");
    // Hidden until RefreshBuyButton has a waiting time to show; that method switches it on and off
    // from then on.
    item->affordTime->Object().SetActive(false);
    return row;
}

Windows::BuildingButton& BuildBuildingButton(Engine::GameObject& parent, int buildingIndex) {
    Engine::GameObject& o = parent.CreateChild("BuildingButton[" + std::to_string(buildingIndex) + "]");
    o.SetClass("building-badge");
    auto* badge = o.AddComponent<Windows::BuildingButton>();
    badge->buildingIndex = buildingIndex;
    badge->background = o.AddComponent<Engine::Image>();
    // The badge's pictures are for display only and should not catch pointer input.
    badge->background->SetRaycastTarget(false);
    badge->buildingIcon = &MakeIcon(o, "buildingIcon", "");
    Engine::GameObject& button = o.CreateChild("buttonImage");
    badge->buttonImage = button.AddComponent<Engine::Image>();
    badge->buttonImage->SetRaycastTarget(false);
    badge->levelText = &MakeText(button, "levelText", "0", "level");
    return *badge;
}

} // namespace UI::Prefabs
