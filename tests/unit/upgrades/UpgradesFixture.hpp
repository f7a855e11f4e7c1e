#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Runtime.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Point.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/tutorial/TutorialState.hpp"
#include "game/upgrades/UpgradeCatalogue.hpp"
#include "game/upgrades/UpgradeHandler.hpp"
#include "game/upgrades/UpgradeWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// A lesson that writes down each step it runs ("<lesson>.<step>") and sets the progress for the
// next, as the real scripts do.
class NotedLesson : public TutorialState {
public:
    int index = 0;
    std::vector<std::string>* ran = nullptr;

protected:
    void RegisterActions() override {
        for (int i = 0; i < 12; ++i)
            RegisterTutorialAction([this, i] {
                ran->push_back(std::to_string(index) + "." + std::to_string(i));
                SetProgress(i + 1);
            });
    }
};

// The real main scene in a headless host, started from a record the test writes, with what a
// returning player keeps: the consent given. Frames last 1/32 s. Restart() plays a closed and
// reopened game: a new host starts from what the store had made durable.
class UpgradesGame : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 32;
    // Frames a world's scene takes to load.
    int sceneLoadFrames = 1;
    // Stand-ins for the eight lessons that write down their steps (NotedLesson, flags
    // "lesson0".."lesson7"); without them the game's lessons are there, all done.
    bool withLessons = false;
    std::vector<std::string> lessonSteps;

    void SetUp() override { PrivacyConsent::Reset(); }
    void TearDown() override {
        scene = {};
        _host.reset();
        PrivacyConsent::Reset();
    }

    // A player of that faction who has done the lessons.
    static PlayerData Record(FactionType faction) {
        PlayerData data;
        data.Faction = faction;
        data.FirstPlay = false;
        for (const TutorialCatalogue::Lesson& lesson : TutorialCatalogue::Get().lessons)
            data.Flags.push_back({lesson.flag, BigNumber{TutorialState::Complete}});
        return data;
    }

    // A new game from data, loaded to the end of its start-up.
    void Begin(const PlayerData& data) {
        PlayerData record = data;
        // The stand-ins' faction lesson is done: the record is one of a player who met the lessons.
        if (withLessons) record.Flags.push_back({"lesson7", BigNumber{TutorialState::Complete}});
        Start({{PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})"}}, &record);
    }
    // The game closed (nothing more reaches the store) and started again.
    void Restart() {
        std::map<std::string, std::string, std::less<>> stored(host().preferences.Durable().begin(),
                                                               host().preferences.Durable().end());
        scene = {};
        _host.reset();
        PrivacyConsent::Reset();
        Start(stored, nullptr);
    }

    HeadlessHost& host() { return *_host; }
    Player& player() { return *scene.player; }
    GameManager& game() { return *scene.gameManager; }
    UI::Windows::UpgradeWindow& window() { return *scene.upgradeWindow; }
    UpgradeHandler& handler() { return *scene.upgradeHandler; }
    BigNumber Amount(CurrencyType type) { return player().GetCurrencyValue(type); }
    void Give(CurrencyType type, std::int64_t amount) { game().AddCurrency(BigNumber::From(amount), type); }
    void SetLevel(int building, std::int64_t level) {
        player().Data.BuildingsCount[static_cast<std::size_t>(building)].data = BigNumber::From(level);
        game().RefreshTotalEfficiency();
    }
    static const Upgrades::Upgrade& Normal(FactionType slot, int id) {
        return *UpgradeCatalogue::Get().Find(slot, false, id);
    }
    static const Upgrades::Upgrade& Talent(FactionType slot, int id) {
        return *UpgradeCatalogue::Get().Find(slot, true, id);
    }

    // A soul reset as the soul window will make it: a new record that keeps the talents, flags,
    // gems and soul points, written at once, no faction and no world, and the faction choice open.
    void SoulReset() {
        PlayerData kept;
        const PlayerData& old = player().Data;
        kept.FactionUpgrades = old.FactionUpgrades;
        kept.Flags = old.Flags;
        kept.Currencies[static_cast<std::size_t>(CurrencyType::Gem)] =
            old.Currencies[static_cast<std::size_t>(CurrencyType::Gem)];
        for (PointType p : Point::GetSoulPoints())
            kept.Points[static_cast<std::size_t>(p)] = old.Points[static_cast<std::size_t>(p)];
        kept.FirstPlay = false;
        player().ReplaceData(std::move(kept));
        player().Save();
        scene.factionManager->OnChangeFaction();
        scene.ui.userInterface->RefreshUserInterface();
        host().Advance(0.5);
    }
    // Picks a faction in the open faction choice and lets its reload run to the end.
    void ChooseFaction(FactionType faction) {
        scene.factionSelectWindow->SetFaction(faction);
        host().Advance(6);
    }

    std::unique_ptr<HeadlessHost> _host;
    Game::MainScene scene;

private:
    void Start(const std::map<std::string, std::string, std::less<>>& stored, const PlayerData* data) {
        HeadlessHost::Options options;
        options.frameTime = Frame;
        options.sceneLoadFrames = sceneLoadFrames;
        _host = std::make_unique<HeadlessHost>(options);
        for (const auto& [key, value] : stored)
            _host->preferences.Put(key, value);
        if (data)
            _host->preferences.Put(Player::GameKey,
                                   SaveCodec::Encode(*data, _host->crypto, _host->device.identifier));
        scene = Game::BuildMainScene(_host->Runtime());
        if (withLessons) {
            Engine::Runtime::BuildScope scope(_host->Runtime());
            scene.tutorial.manager->tutorialStateList.clear();
            for (int i = 0; i < TutorialManager::StateCount; ++i) {
                auto* lesson = scene.tutorial.manager->Object()
                                   .CreateChild("Lesson" + std::to_string(i))
                                   .AddComponent<NotedLesson>();
                lesson->stateProgressFlag = "lesson" + std::to_string(i);
                lesson->index = i;
                lesson->ran = &lessonSteps;
                scene.tutorial.manager->tutorialStateList.push_back(lesson);
            }
        }
        ASSERT_TRUE(_host->StepUntil([this] { return scene.loadManager->isGameLoaded; }, 10))
            << "loading never ended";
    }
};

} // namespace Testing
