#pragma once
#include <cstdint>

// How a text of the tutorial panel ends: the player presses the button for the next text
// (NextInfo), the follow-up action runs as soon as the text is typed (WaitForAction), or the
// button dismisses the panel (Information).
enum class TutoralPanelStates : std::int32_t {
    Information = 0,
    NextInfo = 1,
    WaitForAction = 2,
};
