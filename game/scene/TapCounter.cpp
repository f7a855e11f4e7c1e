/*
 * Shows "Taps: 0" on waking, then counts each click and rewrites the text; without a button no
 * listener is added.
 */
#include "game/scene/TapCounter.hpp"

#include <string>

#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

namespace Game {

void TapCounter::Awake() {
    Show();
    if (tapButton)
        tapButton->AddListener([this] {
            ++_taps;
            Show();
        });
}

void TapCounter::Show() {
    if (countText) countText->SetText("Taps: " + std::to_string(_taps));
}

} // namespace Game
