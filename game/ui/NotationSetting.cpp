/*
 * Keeps the chosen money notation as a word in the preferences store and puts it in force in
 * MoneyParser. Load turns the stored word back through FromName, which compares against the words
 * Name gives, so reading and writing cannot drift apart.
 */
#include "game/ui/NotationSetting.hpp"

#include "engine/Log.hpp"
#include "game/player/Player.hpp"

namespace UI {

const std::string& NotationSetting::Key() {
    static const std::string key = Player::GameKey + "_Notation";
    return key;
}

std::string_view NotationSetting::Name(MoneyNotation notation) {
    switch (notation) {
    case MoneyNotation::Scientific:
        return "scientific";
    case MoneyNotation::Engineering:
        return "engineering";
    case MoneyNotation::Suffix:
        break;
    }
    return "suffix";
}

MoneyNotation NotationSetting::FromName(std::string_view name) {
    // Suffix needs no test of its own: its word and an unknown one both reach the final return.
    for (MoneyNotation n : {MoneyNotation::Scientific, MoneyNotation::Engineering})
        if (name == Name(n)) return n;
    return MoneyNotation::Suffix;
}

void NotationSetting::Load(Engine::Runtime& runtime) {
    Engine::IPreferences* prefs = runtime.GetServices().preferences;
    const auto stored = prefs ? prefs->Get(Key()) : std::nullopt;
    MoneyParser::SetNotation(stored ? FromName(*stored) : MoneyNotation::Suffix);
}

bool NotationSetting::Choose(Engine::Runtime& runtime, MoneyNotation notation) {
    MoneyParser::SetNotation(notation);
    Engine::IPreferences* prefs = runtime.GetServices().preferences;
    // Persist runs only after Set succeeded; a missing store or a failure of either step leads to
    // the warning.
    if (prefs && prefs->Set(Key(), Name(notation)) && prefs->Persist()) return true;
    Engine::Log::Warning("NotationSetting: the choice could not be stored; it holds until the page closes");
    return false;
}

} // namespace UI
