#pragma once
#include "engine/Runtime.hpp"
#include "game/scene/MainScene.hpp"

// The parts of the main scene, each built and wired into it by a function of its own file in this
// folder. BuildMainScene calls them in this order; a new feature adds its function here and one
// call there. A part may use what the parts before it made.
namespace Game::Parts {

// Buildings.cpp: the buildings window and the buy-amount selector with its task-bar button.
void AddBuildings(Engine::Runtime& runtime, MainScene& scene);
// Soul.cpp: the soul window with the two soul resets, the goddess-coin exchange, the interface's
// soul and full-reset hooks.
void AddSoul(Engine::Runtime& runtime, MainScene& scene);
// Achievements.cpp: the achievements window, its badge, and the flags' route to it.
void AddAchievements(Engine::Runtime& runtime, MainScene& scene);
// Army.cpp: the unit window with its expeditions, its badge on the task bar and its refreshes.
void AddArmy(Engine::Runtime& runtime, MainScene& scene);
// FactionChoice.cpp: the faction choice window and its reload.
void AddFactionChoice(Engine::Runtime& runtime, MainScene& scene);
// Welcome.cpp: the welcome-back window and the advert panel it asks.
void AddWelcome(Engine::Runtime& runtime, MainScene& scene);
// Skills.cpp: the skill manager, the skill window on the task bar's spell button, and the skill
// step of the faction reload (after AddFactionChoice).
void AddSkills(Engine::Runtime& runtime, MainScene& scene);
// Consent.cpp: the privacy dialog in the settings.
void AddConsent(Engine::Runtime& runtime, MainScene& scene);
// Factions.cpp: the auto-tapper, the faction manager with a world per faction record, and what the
// interface asks of them.
void AddAutoTapper(Engine::Runtime& runtime, MainScene& scene);
void AddFactions(Engine::Runtime& runtime, MainScene& scene);
// Debug.cpp: the development console, in development builds only.
void AddDebug(Engine::Runtime& runtime, MainScene& scene);
// Artefacts.cpp: the artefact window with its chest panel and the artefact manager, and the
// reload's step that puts the artefacts' bonuses back.
void AddArtefacts(Engine::Runtime& runtime, MainScene& scene);
// Shop.cpp: the shop window on the task bar's shop button, the shop manager with the purchase
// service's listener and the products it starts with, the chest item's roll, the advert panel's
// request time, and the reload's step that puts bought boosts back.
void AddShop(Engine::Runtime& runtime, MainScene& scene);
// Saves.cpp: the save's export, import and backups windows in the settings, and the notices of a
// failing or damaged save.
void AddSaves(Engine::Runtime& runtime, MainScene& scene);
// StartUp.cpp: the start-up sequence with its steps. Last: it starts what the others made.
void AddStartUp(Engine::Runtime& runtime, MainScene& scene);
// Upgrades.cpp: the upgrade window, its badge and popup, the registry among the managers the
// start-up switches on, and its share of the faction reload. After AddStartUp: it joins the
// sequence's list of managers (the sequence reads the list only when it runs).
void AddUpgrades(Engine::Runtime& runtime, MainScene& scene);
// Tutorial.cpp: the eight lessons with their help arrows, found by the paths of data/tutorial.json,
// and the help circles that turn while the buildings window is open. Last: the lessons point at
// what every other part made.
void AddTutorial(Engine::Runtime& runtime, MainScene& scene);

} // namespace Game::Parts
