#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Runtime.hpp"
#include "game/data/Catalogue.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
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

// A help arrow: a picture that never catches a tap, hidden until its lesson shows it. It points
// "down", "up", "left" or "right" at its parent (the style places it beside the parent), or, as
// "tap", at a place of the screen.
Engine::GameObject& BuildHelpArrow(Engine::GameObject& parent, std::string_view name, std::string_view points,
                                   Engine::Vec2 position = {});

// What BuildLessons found.
struct LessonsBuilt {
    // Each names the file and the entry: an object path that leads nowhere.
    std::vector<Data::Problem> problems;
    // Objects inside a window this build does not have yet, which their lesson lists: they are
    // made or found once that window is in the game. "<field> waits for <window>".
    std::vector<std::string> waiting;
};

// Adds the catalogue's eight lessons under the tutorial manager, in the catalogue's order, with
// their flags, windows and the shared panel; makes the help arrows it names and finds every
// object by its path. Call once every part of the scene is built. The panel takes the catalogue's
// places.
LessonsBuilt BuildLessons(Engine::Runtime& runtime, Interface& ui, const Tutorial& tutorial,
                          const TutorialCatalogue& catalogue);

} // namespace UI::Prefabs
