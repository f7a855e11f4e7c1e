#pragma once
#include "engine/Math.hpp"
#include "engine/Utils/Singleton.hpp"
#include "game/flow/CurrencyProto.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/player/FactionType.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a payout for time away was made of, for the window that shows it.
struct OfflineReward {
    // Bought in the shop: no advert offer, no absence behind it.
    bool itemshop = false;
    // What was paid, in listing order; empty when the time earned nothing.
    std::vector<CurrencyProto> paid;
    // How long the game was away (0 for a bought payout), the seconds that were paid for (the
    // first two minutes never are, a day at most) and whether that day's limit cut them.
    std::int64_t awaySeconds = 0;
    std::int64_t paidSeconds = 0;
    bool capped = false;
    // The gold a second paid while away, and the production it is a tenth of.
    BigNumber goldPerSecond;
    BigNumber production;
};

// The game's manager. Its currency and flag layer is what the rest of the game calls to change
// currencies and flags: besides the player's ledger it refreshes what shows them, feeds the
// achievement counters and nudges the tutorial. It also turns taps on the world into gold and
// faction coins, keeps the production rate current, and pays the time spent away.
class GameManager : public Engine::Utils::Singleton<GameManager> {
public:
    // How the game manager tells the parts above it: the interface, the achievements, the
    // tutorial and the welcome-back window fill their slot when they are built or wake; an empty
    // slot is skipped.
    struct Routes {
        // The currency's display and the buy buttons that depend on it.
        std::function<void(CurrencyType)> refreshCurrencyValue;
        // The production total shown on the top bar.
        std::function<void()> refreshTotalProduction;
        // Once, when loading ends: every display from the record.
        std::function<void()> refreshUserInterface;
        // A tap's floating text with its amount and coin, at a screen position.
        std::function<void(const BigNumber& value, Engine::Vec3 position, CurrencyType currency)> showTap;
        // What the time away paid (also an absence that earned nothing, so the player learns why).
        std::function<void(const OfflineReward& reward)> showOfflineReward;
        // An achievement flag changed: the open achievement window and the row counting it.
        std::function<void(const std::string& flagName)> refreshAchievementFlag;
        // The progress (0..100) of the tutorial state at a position of the tutorial's list (-1 when
        // there is no such state), and that state performing its next action. Every part below the
        // tutorial reaches the lessons through these two.
        std::function<int(int state)> tutorialStateProgress;
        std::function<void(int state)> tutorialPerformNextAction;
        // Whether that state can start in this build (false: it waits for windows the build lacks).
        std::function<bool(int state)> tutorialStateCanRun;
        // The debug console's trace lines; the engine log (info) while there is no console.
        std::function<void(const std::string& line)> consoleWrite;
    };
    Routes routes;

    // Offsets from the finger to where a tap's floating text appears (reference screen units).
    static constexpr Engine::Vec2 TapOffset{50, 75};
    // Time away is paid only past this many seconds, and those seconds never.
    static constexpr std::int64_t OfflineGraceSeconds = 120;
    // At most this much time away is paid.
    static constexpr std::int64_t MaxOfflineSeconds = 86400;
    // The offline check runs this long after start-up and after each return.
    static constexpr float OfflineCheckDelay = 0.65f;

    // How many levels or units one purchase buys (the buy-amount selector sets it).
    BigNumber BuyCount = BigNumber::one;
    // The selector's Max: each purchase buys as many as the gold affords (BuyCount is then 1, for
    // whatever buys in batches without a Max of its own; ArithmeticSeries::MaxAffordable gives one).
    bool BuyMax = false;
    // Set on every pause, cleared by the offline check: one check per start and per return.
    bool checkOfflineReward = true;

    // --- currencies and flags ----------------------------------------------------------------
    void AddCurrency(const BigNumber& valueToAdd, CurrencyType currencyType);
    // The player's RemoveCurrency; only a payment that happened refreshes the display.
    bool RemoveCurrency(const BigNumber& valueToRemove, CurrencyType currencyType);
    void AddFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag);
    void SetFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag);

    // --- taps and production -------------------------------------------------------------------
    // One tap on the world at a screen position: mostly gold, now and then faction coins. Ignored
    // while the player has no faction.
    void AddTapCurrency(Engine::Vec3 tapPosition);
    // Pays 1 + TapProduction gold plus TapProductionOfTotalPct tenths of a percent of the
    // production per second.
    void AddTapMoney(Engine::Vec3 tapPosition);
    // Tries to drop faction coins; true when it paid.
    bool AddTapFactionCoin(Engine::Vec3 tapPosition);
    // factionDropCoin counts thousandths of a coin: whole coins, plus one more with the chance of
    // the remainder.
    int GetFactionCoinDropValue(int factionDropCoin);
    // Recomputes the production of the player's faction and shows it.
    void RefreshTotalEfficiency();
    void SetBuyCount(const BigNumber& count, int index, bool saveData);

    // --- the soul reset -------------------------------------------------------------------------
    // A soul travel (abandon false) or abandonment: counted in its achievement flag, every world's
    // production stopped, the record rebuilt (Player::SoulReset), the worlds emptied, and the
    // screen of a game without a faction (routes.refreshUserInterface: the game windows close, the
    // task bar hides, the faction choice opens).
    void SoulReset(bool abandon);

    // --- start-up and time away ----------------------------------------------------------------
    // The last step of the start-up sequence.
    void SetAfterLoad();
    // Shortens offline-working effects by the time away not charged yet.
    void SetOfflineAffectsTimeOnAppFocus();
    void CheckOfflineProductionReward();
    // Pays deltaTime seconds away (at most a day) and shows it. itemshop: bought in the shop, with
    // no advert offer and LastPlayedTime left alone. True when something was paid.
    bool GiveOfflineProductionReward(std::int64_t deltaTime, bool itemshop);
    // Gold for duration seconds away: a tenth of the production, raised by the offline points.
    BigNumber GetOfflineProductionValue(std::int64_t duration);
    // The gold a second of those: a tenth of the production (whole gold), raised by the points.
    BigNumber GetOfflineProductionRate();
    // Faction coins for offlineTime seconds away; zero without the auto-tapper.
    BigNumber GetOfflineFactionCoinProductionValue(std::int64_t offlineTime);

    void ConsoleWrite(const std::string& line);
    // The tutorial's progress of a state through the routes; -1 without a tutorial or such a state.
    int TutorialProgress(int state) const;
    // Whether the state can start in this build; true without the route.
    bool TutorialStateCanRun(int state) const;
    // A lesson hook: the state performs its next action when its progress is exactly waitsFor.
    void ReportToTutorial(int state, int waitsFor);

protected:
    void OnAwake() override;
    void Update() override;
    // Update only reacts to taps, and a skipped frame has none.
    int QuietFrames(float, int limit) const override { return limit; }
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    // A tap of the player's finger, mouse or keyboard at a screen position.
    void PlayerTap(Engine::Vec2 at);
    void NudgeTutorialAfterGold();
    void ShowTap(const BigNumber& value, Engine::Vec3 tapPosition, CurrencyType currencyType);
    // Unix time up to which offline-working effects have been charged this run (0: not yet), and
    // when this run started.
    std::int64_t _affectsChargedUntil = 0;
    std::int64_t _runStartedAt = 0;
};
