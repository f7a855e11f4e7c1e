/*
 * Builds the two fixed bars as object trees and hands their driving components pointers to the
 * parts made here. Each builder returns a struct of plain pointers, which BuildInterface uses to
 * wire the bars to the windows. The top bar comes first, because the task bar is given its
 * TopBarWindow. No settings or task button has a listener yet: BuildInterface and AddWindow add
 * those, and only the hide toggle is connected here.
 */
#include "game/ui/prefabs/BarPrefabs.hpp"

#include <string>

#include "game/flow/Currency.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

TopBarParts BuildTopBar(Engine::GameObject& parent) {
    TopBarParts parts;
    Engine::GameObject& bar = parent.CreateChild("TopBar");
    bar.SetClass("topbar");
    bar.SetHitTest(true);
    parts.topbar = bar.AddComponent<TopBarWindow>();
    parts.topbar->totalValue = &MakeText(bar, "totalValue", TopBarWindow::UnknownTotal, "total");

    Engine::GameObject& strip = bar.CreateChild("currencyUIHandler");
    strip.SetClass("currencies");
    strip.SetHitTest(true); // the strip scrolls under a finger
    // The page reads the amounts out politely as they change, at most once a second.
    strip.SetAttr("announce", "polite");
    parts.currencies = strip.AddComponent<CurrencyInterfaceHandler>();
    // The index is the CurrencyType value, and the row, its icon, its name and its contener all
    // share it. For example, i = 8 makes "Currency[8]" with the "key" icon and fills
    // currencyRows[8] and currencyContenerList[8]. Building the rows in another order would need
    // all of these to move together.
    for (std::size_t i = 0; i < CurrencyInterfaceHandler::CurrencyCount; ++i) {
        const auto type = static_cast<CurrencyType>(i);
        Engine::GameObject& row = strip.CreateChild("Currency[" + std::to_string(i) + "]");
        row.SetClass("currency");
        const std::string name(Currency::GetCurrencyName(type));
        // Named for screen readers and, on a desktop, on hover: the icon alone says little.
        row.SetAttr("role", "group");
        row.SetAttr("label", name);
        row.SetAttr("title", name);
        parts.currencies->currencyRows[i] = &row;
        MakeIcon(row, "icon", Sprites::Currency(type));
        auto& contener = parts.currencies->currencyContenerList[i];
        contener.name = name;
        contener.currencyTextList.push_back(&MakeText(row, "value", "0", "value"));
    }

    // An empty label makes MakeButton add no text child, so the button shows only its icon and
    // needs the attributes below for its name.
    parts.settingsButton = &MakeButton(bar, "settingsButton", "", "icon-button");
    parts.settingsButton->Object().SetAttr("label", "Settings");
    parts.settingsButton->Object().SetAttr("title", "Settings");
    MakeIcon(parts.settingsButton->Object(), "icon", "settings");
    return parts;
}

namespace {
// The label is added here, not through MakeButton, so that the icon becomes the first child and
// the text follows it. The object is returned because Taskbar keeps objects; AddWindow later looks
// up the Engine::Button on it.
Engine::GameObject& TaskButton(Engine::GameObject& row, std::string_view name, std::string_view label,
                               std::string_view sprite, std::string_view iconName = "icon") {
    auto& button = MakeButton(row, name, "", "task");
    MakeIcon(button.Object(), iconName, sprite);
    MakeText(button.Object(), "label", label, "label");
    return button.Object();
}
} // namespace

TaskbarParts BuildTaskbar(Engine::GameObject& parent, TopBarWindow* topbar) {
    TaskbarParts parts;
    Engine::GameObject& bar = parent.CreateChild("Taskbar");
    bar.SetClass("taskbar");
    bar.SetHitTest(true);
    Taskbar* t = bar.AddComponent<Taskbar>();
    parts.taskbar = t;
    t->topbar = topbar;
    // These are the same sprites the two buttons are built with below, so the stored icons and the
    // first look agree.
    t->noFactionBuildingsIcon = std::string(Sprites::NoFactionBuildings);
    t->noFactionUnitsIcon = std::string(Sprites::NoFactionUnits);

    // The main buttons sit in a row of their own, which is the one object given to the hide
    // toggle. The toggle, the auto-tapper and the debug button are children of the bar itself, so
    // they do not go away with the row.
    Engine::GameObject& row = bar.CreateChild("buttons");
    row.SetClass("task-row");
    row.SetHitTest(true);
    t->buildingBtn =
        &TaskButton(row, "buildingBtn", "Build", Sprites::NoFactionBuildings, "buildingButtonImage");
    // The name must equal the iconName passed to TaskButton just above, since the result of Find
    // is used without a check. The same holds for unitButtonImage.
    t->buildingButtonImage = t->buildingBtn->Find("buildingButtonImage")->GetComponent<Engine::Image>();
    t->upgradeBtn = &TaskButton(row, "upgradeBtn", "Upgrades", "upgrades");
    t->unitsBtn = &TaskButton(row, "unitsBtn", "Army", Sprites::NoFactionUnits, "unitButtonImage");
    t->unitButtonImage = t->unitsBtn->Find("unitButtonImage")->GetComponent<Engine::Image>();
    t->spellBtn = &TaskButton(row, "spellBtn", "Spells", "spells");
    t->artifactsBtn = &TaskButton(row, "artifactsBtn", "Relics", "artefacts");
    t->achievBtn = &TaskButton(row, "achievBtn", "Deeds", "achievements");
    t->itemshopBtn = &TaskButton(row, "itemshopBtn", "Shop", "shop");
    t->soulBtn = &TaskButton(row, "soulBtn", "Soul", "soul");
    // Until their lessons are done, the tutorial decides which of these show.
    for (Engine::GameObject* b : {t->buildingBtn, t->upgradeBtn, t->unitsBtn, t->spellBtn, t->artifactsBtn,
                                  t->achievBtn, t->itemshopBtn, t->soulBtn})
        b->SetActive(false);

    // The auto-tapper's place on the bar; it shows once it has points.
    t->autoTapper = &bar.CreateChild("autoTapper");
    t->autoTapper->SetClass("auto-tapper");
    t->autoTapper->SetActive(false);
    t->debugButton = &TaskButton(bar, "debugButton", "Debug", "debug");
    t->debugButton->SetActive(false);

    auto& hide = MakeButton(bar, "HideButtonsButton", "", "hide-toggle");
    MakeIcon(hide.Object(), "icon", "hide");
    parts.hideButtons = hide.Object().AddComponent<HideButtonsButton>();
    parts.hideButtons->buttonText = &MakeText(hide.Object(), "buttonText", "Hide Buttons", "label");
    parts.hideButtons->hideObjects.push_back(&row);
    // The listener outlives this call, so it captures a copy of the component pointer and not the
    // local parts.
    HideButtonsButton* toggle = parts.hideButtons;
    hide.AddListener([toggle] { toggle->ToggleButtonsShow(); });
    return parts;
}

} // namespace UI::Prefabs
