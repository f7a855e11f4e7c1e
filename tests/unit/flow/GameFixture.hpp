#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Runtime.hpp"
#include "game/buildings/BuildingsWindow.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
#include "game/tutorial/TutorialState.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/welcome/WelcomeAgainWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// The real main scene in a headless host. Frames last 1/32 s, so the waits of the start-up (0.6,
// 1.2, 0.5, 0.75 s) end within one frame of their time. Each test writes what the store holds
// before the game starts, then starts it.
class GameTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 32;
    static HeadlessHost::Options Options() {
        HeadlessHost::Options o;
        o.frameTime = Frame;
        return o;
    }

    void SetUp() override { PrivacyConsent::Reset(); }
    void TearDown() override { PrivacyConsent::Reset(); }

    // The consent was given at an earlier start (advertising declined).
    void StoreConsent() {
        host.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
    }
    void StoreRecord(const PlayerData& data) {
        host.preferences.Put(Player::GameKey, SaveCodec::Encode(data, host.crypto, host.device.identifier));
    }
    // Every lesson done, as for a player who has played a while.
    static void FinishLessons(PlayerData& data) {
        for (const TutorialCatalogue::Lesson& lesson : TutorialCatalogue::Get().lessons)
            data.Flags.push_back({lesson.flag, BigNumber{TutorialState::Complete}});
    }
    // A record of a player of that faction who has done the lessons, last seen lastPlayedAgo
    // seconds ago (0: never paused).
    static PlayerData Record(FactionType faction, std::int64_t lastPlayedAgo = 0) {
        PlayerData data;
        data.Faction = faction;
        FinishLessons(data);
        if (lastPlayedAgo > 0) data.LastPlayedTime = 1'700'000'000 - lastPlayedAgo;
        return data;
    }

    void Start() { scene = Game::BuildMainScene(host.Runtime()); }
    // Runs the start-up sequence to its end.
    void Load() {
        ASSERT_TRUE(host.StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10))
            << "loading never ended";
    }
    // A returning player of that faction, consent given, the game loaded and its world shown.
    void PlayAs(FactionType faction, std::int64_t lastPlayedAgo = 0) {
        StoreConsent();
        StoreRecord(Record(faction, lastPlayedAgo));
        Start();
        Load();
    }

    Player& player() { return *scene.player; }
    GameManager& game() { return *scene.gameManager; }
    BigNumber Gold() { return player().GetCurrencyValue(CurrencyType::NormalCoin); }
    Faction* PlayerFaction() { return FactionManager::FindPlayerFaction(); }
    void SetLevel(int building, const BigNumber& level) {
        player().Data.BuildingsCount[static_cast<std::size_t>(building)].data = level;
        game().RefreshTotalEfficiency();
    }
    float LoadingTarget() const { return scene.ui.loadingWindow->destProgress; }

    HeadlessHost host{Options()};
    Game::MainScene scene;
};

} // namespace Testing
