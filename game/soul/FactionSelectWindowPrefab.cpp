#include "game/soul/FactionSelectWindowPrefab.hpp"

#include <array>
#include <string>
#include <string_view>

#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {
struct FactionChoice {
    FactionType type;
    std::string_view name;
    std::string_view flavour;
};
constexpr std::array<FactionChoice, 4> Choices = {{
    {FactionType::Human, "Human", "Stone keeps and busy markets. Every building produces 10% more."},
    {FactionType::Elf, "Elf", "Groves older than kings. Elves start each reign with 10 more mana."},
    {FactionType::Undead, "Undead", "The grave gives back what it takes: cold, patient, tireless."},
    {FactionType::Orc, "Orc", "War drums and iron. What the horde cannot buy, it takes."},
}};
} // namespace

Windows::FactionSelectWindow& BuildFactionSelectWindow(Engine::GameObject& parent) {
    // No close button: a game without a faction has nothing behind this window.
    auto& w = BuildWindow<Windows::FactionSelectWindow>(parent, {"Choose your faction", "", ""});
    // It covers the screen like the loading window and stays open while the faction loads.
    w.closeOtherWindows = true;
    w.Object().SetClass("faction-select");
    Engine::GameObject& list = w.Object().CreateChild("factions");
    list.SetClass("choices");
    for (const FactionChoice& choice : Choices) {
        const int value = static_cast<int>(choice.type);
        auto& button = MakeButton(list, "FactionButton[" + std::to_string(value) + "]", "", "faction");
        MakeIcon(button.Object(), "icon", Sprites::UnitsByFaction[static_cast<std::size_t>(value)]);
        // The name above its line, beside the picture.
        Engine::GameObject& about = button.Object().CreateChild("about");
        about.SetClass("about");
        MakeText(about, "name", choice.name, "name");
        MakeText(about, "flavour", choice.flavour, "flavour");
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
