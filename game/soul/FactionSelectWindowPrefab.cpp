#include "game/soul/FactionSelectWindowPrefab.hpp"

#include <string>

#include "game/flow/FactionCatalogue.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

Windows::FactionSelectWindow& BuildFactionSelectWindow(Engine::GameObject& parent) {
    // No close button: a game without a faction has nothing behind this window.
    auto& w = BuildWindow<Windows::FactionSelectWindow>(parent, {"Choose your faction", "", ""});
    // It covers the screen like the loading window and stays open while the faction loads.
    w.closeOtherWindows = true;
    w.Object().SetClass("faction-select");
    Engine::GameObject& list = w.Object().CreateChild("factions");
    list.SetClass("choices");
    for (const FactionRecord& faction : FactionCatalogue::Get().Records()) {
        const int value = static_cast<int>(faction.type);
        auto& button = MakeButton(list, "FactionButton[" + std::to_string(value) + "]", "", "faction");
        MakeIcon(button.Object(), "icon", faction.unitsIcon);
        // The name above its line, beside the picture.
        Engine::GameObject& about = button.Object().CreateChild("about");
        about.SetClass("about");
        MakeText(about, "name", faction.name, "name");
        MakeText(about, "flavour", faction.bonus, "flavour");
        button.AddListener([&w, value] { w.SelectFaction(value); });
    }
    // The faction lesson's help arrows, shown by the tutorial.
    Engine::GameObject& arrows = w.Object().CreateChild("factionArrows");
    arrows.SetClass("help-arrows");
    MakeIcon(arrows, "arrow", "help-arrow");
    arrows.SetActive(false);
    return w;
}

} // namespace UI::Prefabs
