/*
 * Builds one button per entry of NotationChoice::Order, each passing its notation to the shared
 * NotationChoice when pressed.
 */
#include "game/ui/prefabs/NotationPrefab.hpp"

#include <string>

#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

NotationChoice& BuildNotationChoice(Engine::GameObject& parent) {
    Engine::GameObject& block = parent.CreateChild("notation");
    block.SetClass("notation");
    block.SetAttr("role", "group");
    block.SetAttr("label", "Numbers");
    auto* choice = block.AddComponent<NotationChoice>();
    MakeText(block, "label", "Numbers", "hint");
    // Each shows the same amount as its notation writes it.
    constexpr const char* Samples[] = {"12.30 K", "1.23e4", "12.3e3"};
    // Both arrays run parallel to NotationChoice::Order and write the amount 12300. A new notation
    // needs an entry in each, or the loop would read past their end.
    constexpr const char* Names[] = {"Suffixes, 12.30 K", "Scientific, 1.23e4", "Engineering, 12.3e3"};
    for (std::size_t i = 0; i < std::size(NotationChoice::Order); ++i) {
        Engine::Button& button =
            MakeButton(block, "NotationButton[" + std::to_string(i) + "]", Samples[i], "choice");
        button.Object().SetAttr("label", Names[i]);
        const MoneyNotation notation = NotationChoice::Order[i];
        // The notation is captured by value, since the loop's local is gone when the button is
        // pressed.
        button.AddListener([choice, notation] { choice->Choose(notation); });
        choice->buttons[i] = &button;
    }
    return *choice;
}

} // namespace UI::Prefabs
