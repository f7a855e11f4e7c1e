#pragma once
#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"
#include "game/buildings/BuyCountWindow.hpp"

namespace UI::Prefabs {

// The task-bar button that opens the buy-amount window, with its "Buy <size>" text.
struct BuyCountTaskButton {
    Engine::GameObject* button = nullptr;
    Engine::Text* text = nullptr;
};
// Builds "buyCountBtn" under parent (the task bar).
BuyCountTaskButton BuildBuyCountTaskButton(Engine::GameObject& parent);

// The buy-amount window, inactive, with the sizes of data/buycount.json. taskbarText is the text the
// choice is shown on (BuildBuyCountTaskButton's). The scene gives it the interface's saveBuyCount
// slot, so the stored choice is applied at start before the window was ever opened. Call inside a
// BuildScope.
Windows::BuyCountWindow& BuildBuyCountWindow(Engine::GameObject& parent, Engine::Text* taskbarText = nullptr);

} // namespace UI::Prefabs
