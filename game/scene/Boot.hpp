#pragma once

namespace Engine {
class Runtime;
}

namespace Game {

// Builds the main scene into a freshly made runtime. Every host calls it once, right after it
// created the runtime and before the first frame.
void Boot(Engine::Runtime& runtime);

} // namespace Game
