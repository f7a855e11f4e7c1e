#pragma once
#include "engine/GameObject.hpp"
#include "game/welcome/WelcomeAgainWindow.hpp"

namespace UI::Prefabs {

// The welcome-again window, inactive: earnMoneyText, the advert offer (advertObjects with
// watchAdButton) and acceptButton. Its requestWindow is the registry's advert panel unless set.
// The scene gives it the game manager's showOfflineReward route. Call inside a BuildScope.
Windows::WelcomeAgainWindow& BuildWelcomeAgainWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
