#pragma once
#include <string>
#include <string_view>

#include "engine/Runtime.hpp"
#include "game/numbers/MoneyParser.hpp"

namespace UI {

// The player's notation for amounts, kept under its own key of the preferences store beside the
// consent record, so the save's format does not change for it. Stored as "suffix", "scientific" or
// "engineering"; anything else reads as the game's own suffixes.
class NotationSetting {
public:
    // Player::GameKey followed by "_Notation".
    static const std::string& Key();
    static std::string_view Name(MoneyNotation notation);
    static MoneyNotation FromName(std::string_view name);

    // Puts the stored choice in force (the suffixes when there is none); the interface does it
    // when it is built, before any amount is shown.
    static void Load(Engine::Runtime& runtime);
    // Puts the choice in force and stores it; false when the store refused (the choice still
    // holds for this visit).
    static bool Choose(Engine::Runtime& runtime, MoneyNotation notation);
};

} // namespace UI
