#pragma once
#include "engine/GameObject.hpp"
#include "game/ui/AdRequestWindow.hpp"

namespace UI::Prefabs {

// The advert request panel, inactive: requestText, cannotRequestText and cancelButton. Place it
// above the windows that use it and set WindowsManager::adRequestWnd to its object. Call inside a
// BuildScope.
AdRequestWindow& BuildAdRequestWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
