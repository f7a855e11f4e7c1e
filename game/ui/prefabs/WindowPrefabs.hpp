#pragma once
#include "engine/GameObject.hpp"
#include "game/ui/AskWindow.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/ui/SettingsWindow.hpp"

namespace UI::Prefabs {

// The windows of the framework, each built inactive under parent (call inside a BuildScope).
Windows::AskWindow& BuildAskWindow(Engine::GameObject& parent);
Windows::LoadingWindow& BuildLoadingWindow(Engine::GameObject& parent);
Windows::SettingsWindow& BuildSettingsWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
