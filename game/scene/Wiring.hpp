#pragma once
#include "game/buildings/BuyCountWindow.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialPrefabs.hpp"
#include "game/ui/prefabs/Interface.hpp"
#include "game/welcome/WelcomeAgainWindow.hpp"

// The connections between the parts of the game: every route and hook a lower part calls is filled
// here, by the scene, and nowhere else. Each connects two built parts and is safe before either has
// woken (what it calls looks for an existing manager first). BuildMainScene calls them; tests that
// build parts without the main scene call the ones they need.
namespace Game::Wiring {

// The record's hooks to the game manager: a bonus that ends refreshes the production.
void ConnectManagers(Player& player, GameManager& gameManager);
// The currency layer's refreshes, the production total, the end of loading and the tap texts, to
// the interface.
void ConnectInterface(GameManager& gameManager, UI::Interface& ui);
// The lesson routes of the game manager to the tutorial, and the tutorial's task-bar refresh.
void ConnectTutorial(GameManager& gameManager, UI::Interface& ui, const UI::Prefabs::Tutorial& tutorial);
// The interface's saveBuyCount slot to the buy-amount window (the stored choice at start).
void ConnectBuyCount(UI::Interface& ui, UI::Windows::BuyCountWindow& window);
// The time away's payout to the welcome-back window.
void ConnectWelcome(GameManager& gameManager, UI::Windows::WelcomeAgainWindow& window);

} // namespace Game::Wiring
