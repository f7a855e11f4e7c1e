#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/soul/CurrencyWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/soul/SoulWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// The real game in a headless host that can be killed: a kill keeps only what the store had made
// durable, and the game starts again on it. Frames last 1/32 s, so every wait of the game ends on
// a frame.
class SoulGame : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 32;
    static constexpr const char* FactionWindow = "UI/Windows/FactionSelectWindow";
    static constexpr const char* SoulWindowPath = "UI/Windows/SoulWindow";
    static constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
    static constexpr const char* AskDecline = "UI/Windows/AskWindow/closeButton";

    void SetUp() override {
        PrivacyConsent::Reset();
        NewHost();
    }
    void TearDown() override {
        scene = {};
        _host.reset();
        PrivacyConsent::Reset();
    }

    HeadlessHost& host() { return *_host; }
    Player& player() { return *scene.player; }
    GameManager& game() { return *scene.gameManager; }
    UI::Windows::SoulWindow& soul() { return *scene.soulWindow; }
    UI::Windows::FactionSelectWindow& factionChoice() { return *scene.factionSelectWindow; }

    // The record the next start finds in the store.
    void Store(const PlayerData& data) {
        host().preferences.Put(Player::GameKey,
                               SaveCodec::Encode(data, host().crypto, host().device.identifier));
    }
    std::optional<PlayerData> Stored() {
        auto text = host().preferences.Get(Player::GameKey);
        if (!text) return std::nullopt;
        return SaveCodec::Decode(*text, host().crypto, host().device.identifier).data;
    }

    // Builds the game and plays its start-up to the end: the world of the player's faction, or the
    // faction choice.
    void Start() {
        scene = Game::BuildMainScene(host().Runtime());
        ASSERT_TRUE(host().StepUntil(
            [this] {
                if (!scene.loadManager->isGameLoaded) return false;
                if (player().Data.Faction == FactionType::None) return factionChoice().IsOpen();
                FactionManager* fm = FactionManager::Existing();
                return fm && !fm->IsLoadingWorld();
            },
            15))
            << "the start-up never ended";
    }
    // The tab dies: whatever the store had not made durable is gone, and the game starts again.
    void Kill() {
        const MemoryPreferences::Values durable = host().preferences.Durable();
        const std::int64_t clock = host().device.now;
        scene = {};
        _host.reset();
        PrivacyConsent::Reset();
        NewHost();
        host().device.now = clock;
        for (const auto& [key, value] : durable)
            host().preferences.Put(key, value);
        Start();
    }

    // Picks the faction with its button and accepts the question; the reload starts in that frame.
    bool Choose(FactionType faction) {
        // After a full reset the faction lesson speaks first; its panel holds the choice back until
        // the player has read it.
        for (int texts = 0; texts < 4 && host().Visible("UI/Windows/clickBlocker"); ++texts) {
            const std::string next = "UI/TutorialPanel/buttonBar/nextButton";
            if (!host().StepUntil([&] { return host().Visible(next) || !host().Visible("UI/Windows/clickBlocker"); },
                                  10))
                return false;
            if (host().Visible("UI/Windows/clickBlocker")) host().Click(next);
        }
        const std::string button = std::string(FactionWindow) + "/factions/FactionButton[" +
                                   std::to_string(static_cast<int>(faction)) + "]";
        if (!host().Click(button)) return false;
        if (!host().StepUntil([this] { return scene.ui.askWindow->IsOpen(); }, 2)) return false;
        return host().Click(AskAccept);
    }
    // Plays until the reload has ended and the faction window is gone.
    bool FinishReload() {
        return host().StepUntil(
            [this] { return !factionChoice().IsReloading() && !factionChoice().Object().ActiveSelf(); }, 20);
    }
    bool OpenSoul() {
        if (!host().Click("UI/Taskbar/buttons/soulBtn")) return false;
        return host().StepUntil([this] { return soul().IsOpen(); }, 2);
    }
    // Types RESET in the settings, presses the button and accepts the question.
    bool ResetFromSettings() {
        scene.ui.settingsWindow->OpenWindow();
        if (!host().StepUntil([this] { return scene.ui.settingsWindow->IsOpen(); }, 2)) return false;
        if (!host().Type("UI/Windows/SettingsWindow/reset/resetInput", "RESET")) return false;
        if (!host().Click("UI/Windows/SettingsWindow/reset/resetButton")) return false;
        if (!host().StepUntil([this] { return scene.ui.askWindow->IsOpen(); }, 2)) return false;
        return host().Click(AskAccept);
    }
    BigNumber Amount(CurrencyType type) { return player().GetCurrencyValue(type); }

    Game::MainScene scene;

private:
    void NewHost() {
        HeadlessHost::Options options;
        options.frameTime = Frame;
        _host = std::make_unique<HeadlessHost>(options);
        host().preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                               R"({"advertising":2,"wasConsentShown":true})");
    }
    std::unique_ptr<HeadlessHost> _host;
};

} // namespace Testing
