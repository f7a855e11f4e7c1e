#pragma once
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "game/flow/AutoTapper.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/LoadManager.hpp"
#include "game/numbers/FormulaManager.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialPrefabs.hpp"
#include "game/ui/prefabs/Interface.hpp"

namespace UI::Windows {
class BuildingsWindow;
class BuyCountWindow;
class UnitWindow;
class FactionSelectWindow;
class SkillWindow;
class WelcomeAgainWindow;
class SoulWindow;
class CurrencyWindow;
class AchievementWindow;
class DebugWindow;
class UpgradeWindow;
} // namespace UI::Windows
class AdRequestWindow;
class SkillManager;
class UpgradeHandler;

namespace Game {

// What the main scene is made of, for the hosts and for tests that play it.
struct MainScene {
    Player* player = nullptr;
    GameManager* gameManager = nullptr;
    Code::Mechanics::FormulaManager* formulaManager = nullptr;
    UI::Interface ui;
    UI::Prefabs::Tutorial tutorial;
    // What building the lessons found: paths that lead nowhere, objects that wait for a window.
    UI::Prefabs::LessonsBuilt lessons;
    UI::Windows::BuildingsWindow* buildingsWindow = nullptr;
    UI::Windows::BuyCountWindow* buyCountWindow = nullptr;
    UI::Windows::UnitWindow* unitWindow = nullptr;
    UI::Windows::FactionSelectWindow* factionSelectWindow = nullptr;
    UI::Windows::WelcomeAgainWindow* welcomeAgainWindow = nullptr;
    UI::Windows::SoulWindow* soulWindow = nullptr;
    UI::Windows::CurrencyWindow* currencyWindow = nullptr;
    UI::Windows::AchievementWindow* achievementWindow = nullptr;
    // Development builds only.
    UI::Windows::DebugWindow* debugWindow = nullptr;
    AdRequestWindow* adRequestWindow = nullptr;
    SkillManager* skillManager = nullptr;
    UI::Windows::SkillWindow* skillWindow = nullptr;
    AutoTapper* autoTapper = nullptr;
    FactionManager* factionManager = nullptr;
    std::vector<Faction*> factions;
    LoadManager* loadManager = nullptr;
    UI::Windows::UpgradeWindow* upgradeWindow = nullptr;
    UpgradeHandler* upgradeHandler = nullptr;
    // The products the start-up initialises the purchase service with.
    std::vector<Engine::IPurchases::Product> purchaseCatalogue;
};

// Builds the main scene into a fresh runtime: the record is loaded first, the start-up sequence
// begins when the scene is complete.
MainScene BuildMainScene(Engine::Runtime& runtime);

} // namespace Game
