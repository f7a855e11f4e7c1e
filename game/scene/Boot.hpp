#pragma once
#include <vector>

#include "game/data/Catalogue.hpp"

namespace Engine {
class Runtime;
}

namespace Game {

// Builds the main scene into a freshly made runtime. Every host calls it once, right after it
// created the runtime and before the first frame. The game does not start on a catalogue with
// problems: false, and the screen and the log name every problem.
bool Boot(Engine::Runtime& runtime);

// The main scene when there are no problems; otherwise only a screen that lists them, each with
// its file and entry, and the same lines in the log as errors.
bool StartOrRefuse(Engine::Runtime& runtime, const std::vector<Data::Problem>& problems);

} // namespace Game
