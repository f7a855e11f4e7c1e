#include "game/scene/Boot.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/scene/TapCounter.hpp"

namespace Game {

void Boot(Engine::Runtime& runtime) {
    Engine::Runtime::BuildScope build(runtime);
    Engine::GameObject& ui = runtime.CreateObject("UI");
    Engine::GameObject& demo = ui.CreateChild("Demo");

    auto* counter = demo.AddComponent<TapCounter>();
    counter->countText = demo.CreateChild("countText").AddComponent<Engine::Text>();

    Engine::GameObject& button = demo.CreateChild("tapButton");
    counter->tapButton = button.AddComponent<Engine::Button>();
    button.CreateChild("label").AddComponent<Engine::Text>()->SetText("Tap");
}

} // namespace Game
