#include "game/scene/Boot.hpp"

#include "game/scene/MainScene.hpp"

namespace Game {

void Boot(Engine::Runtime& runtime) {
    BuildMainScene(runtime);
}

} // namespace Game
