#pragma once
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Runtime.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/tutorial/TutorialPanel.hpp"
#include "game/ui/prefabs/Interface.hpp"

namespace UI::Prefabs {

// Where the panel sits normally, and the point SetCenter moves it to (reference screen units).
inline constexpr Engine::Vec2 TutorialPanelPosition{540, 1400};
inline constexpr Engine::Vec2 TutorialCenterPosition{540, 960};

// The screen-wide click blocker, the panel drawn above it, and the centre point, appended under
// parent in that order (so the blocker lies above everything built before it). Call inside a
// BuildScope.
TutorialPanel& BuildTutorialPanel(Engine::GameObject& parent);

// What BuildTutorial made.
struct Tutorial {
    TutorialManager* manager = nullptr;
    TutorialPanel* panel = nullptr;
};

// Adds the tutorial to a built interface: the blocker and the panel right above its windows, and
// the root TutorialManager, whose lessons are added under it. The scene connects it to the task bar
// and the game manager (Game::Wiring::ConnectTutorial).
Tutorial BuildTutorial(Engine::Runtime& runtime, Interface& ui);

} // namespace UI::Prefabs
