#include "game/flow/GameManager.hpp"

#include <algorithm>
#include <limits>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/flow/CurrencyProto.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/LoadManager.hpp"
#include "game/flow/Sounds.hpp"
#include "game/player/Player.hpp"

namespace {

constexpr const char* CheckOfflineMethod = "CheckOfflineProductionReward";
// The faction upgrade of the faction-less list that makes coins of every faction drop.
constexpr int AllFactionCoinsUpgrade = 38;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

BigNumber PlayerProduction() {
    Faction* faction = FactionManager::FindPlayerFaction();
    return faction ? faction->earnPerSecond : BigNumber::zero;
}

} // namespace

// --- currencies and flags ------------------------------------------------------------------------

void GameManager::AddCurrency(const BigNumber& valueToAdd, CurrencyType currencyType) {
    Player* player = Player::Instance();
    if (!player) return;
    player->AddCurrency(valueToAdd, currencyType);
    if (routes.refreshCurrencyValue) routes.refreshCurrencyValue(currencyType);
    if (currencyType == CurrencyType::GoddessCoin) {
        AddFlag("goddessCoinCount", valueToAdd, true);
    } else if (currencyType == CurrencyType::NormalCoin) {
        AddFlag("earnedMoney", valueToAdd, true);
        NudgeTutorialAfterGold();
    }
}

void GameManager::NudgeTutorialAfterGold() {
    // Once the first lesson is done, the second starts as soon as there is gold for a building.
    if (!routes.tutorialStateProgress || !routes.tutorialPerformNextAction) return;
    if (routes.tutorialStateProgress(0) < 100 || routes.tutorialStateProgress(1) != 0) return;
    Player* player = Player::Instance();
    if (player && player->HasEnoughCurrency(BigNumber{10}, CurrencyType::NormalCoin))
        routes.tutorialPerformNextAction(1);
}

int GameManager::TutorialProgress(int state) const {
    return routes.tutorialStateProgress ? routes.tutorialStateProgress(state) : -1;
}

bool GameManager::TutorialStateCanRun(int state) const {
    return !routes.tutorialStateCanRun || routes.tutorialStateCanRun(state);
}

void GameManager::ReportToTutorial(int state, int waitsFor) {
    if (routes.tutorialPerformNextAction && TutorialProgress(state) == waitsFor)
        routes.tutorialPerformNextAction(state);
}

bool GameManager::RemoveCurrency(const BigNumber& valueToRemove, CurrencyType currencyType) {
    Player* player = Player::Instance();
    if (!player || !player->RemoveCurrency(valueToRemove, currencyType)) return false;
    if (routes.refreshCurrencyValue) routes.refreshCurrencyValue(currencyType);
    // Every payment is a purchase the player made.
    Sounds::Play(Sounds::Purchase);
    return true;
}

void GameManager::AddFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag) {
    Player* player = Player::Instance();
    if (!player) return;
    SetFlag(flagName, player->GetFlag(flagName) + value, isAchievementFlag);
}

void GameManager::SetFlag(std::string_view flagName, const BigNumber& value, bool isAchievementFlag) {
    Player* player = Player::Instance();
    if (!player) return;
    player->SetFlag(flagName, value, true);
    if (isAchievementFlag && routes.refreshAchievementFlag)
        routes.refreshAchievementFlag(std::string(flagName));
}

// --- life cycle ----------------------------------------------------------------------------------

void GameManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    if (Player* player = Player::Instance()) _runStartedAt = player->GetCurrentTime();
    RegisterMethod(CheckOfflineMethod, [this] { CheckOfflineProductionReward(); });
}

void GameManager::ConsoleWrite(const std::string& line) {
    if (routes.consoleWrite)
        routes.consoleWrite(line);
    else
        Engine::Log::Info(line);
}

// --- taps and production -------------------------------------------------------------------------

void GameManager::Update() {
    const int touches = Engine::Input::TouchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Engine::Touch& touch = Engine::Input::GetTouch(i);
            // A touch over a window or button, or one held from an earlier frame, is no tap.
            if (touch.phase != Engine::TouchPhase::Began || Engine::Input::IsPointerOverUI(touch.fingerId))
                continue;
            PlayerTap(touch.position);
        }
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0) && !Engine::Input::IsPointerOverUI(-1)) {
        PlayerTap(Engine::Input::MousePosition());
        return;
    }
    // Space or Enter on the world (the page sends them only while no control has the focus) tap
    // it where the mouse rests over it, else in the middle.
    if (!Engine::Input::IsTextInputFocused() &&
        (Engine::Input::GetKeyDown(" ") || Engine::Input::GetKeyDown("Enter"))) {
        const Engine::Vec2 mouse = Engine::Input::MousePosition();
        const bool overWorld = (mouse.x != 0 || mouse.y != 0) && !Engine::Input::IsPointerOverUI(-1);
        PlayerTap(overWorld ? mouse : Engine::Vec2{Engine::ReferenceWidth / 2, Engine::ReferenceHeight / 2});
    }
}

void GameManager::PlayerTap(Engine::Vec2 at) {
    Player* player = Player::Instance();
    if (!player || player->Data.Faction == FactionType::None) return;
    const Engine::Vec2 shown = at + TapOffset;
    AddTapCurrency({shown.x, shown.y, 0});
    // The player's own taps only: the auto-tapper taps quietly.
    Sounds::Play(Sounds::Tap);
}

void GameManager::AddTapCurrency(Engine::Vec3 tapPosition) {
    Player* player = Player::Instance();
    // Without a faction there is no world to tap.
    if (!player || player->Data.Faction == FactionType::None) return;
    ReportToTutorial(0, 3);
    AddFlag("tapCount", BigNumber::one, true);
    const int r = GetRuntime().GetRandom().Range(1, 100);
    if (r <= 80 || !AddTapFactionCoin(tapPosition)) AddTapMoney(tapPosition);
}

void GameManager::AddTapMoney(Engine::Vec3 tapPosition) {
    Player* player = Player::Instance();
    if (!player) return;
    const BigNumber base = BigNumber::From(player->GetPoint(PointType::TapProduction));
    const BigNumber production = PlayerProduction();
    const int pct = player->GetPoint(PointType::TapProductionOfTotalPct);
    const BigNumber bonus = BigNumber::PercentageIncrease(production, pct) - production;
    const BigNumber value = (BigNumber::one + base) + bonus;
    AddCurrency(value, CurrencyType::NormalCoin);
    ShowTap(value, tapPosition, CurrencyType::NormalCoin);
}

int GameManager::GetFactionCoinDropValue(int factionDropCoin) {
    const int b = GetRuntime().GetRandom().Range(1, 1000);
    return factionDropCoin / 1000 + (factionDropCoin % 1000 >= b ? 1 : 0);
}

bool GameManager::AddTapFactionCoin(Engine::Vec3 tapPosition) {
    Player* player = Player::Instance();
    if (!player) return false;
    const int drop = player->GetPoint(PointType::FactionCoinDrop);
    if (drop <= 0) return false;
    const int n = GetFactionCoinDropValue(drop);
    CurrencyType currency = FactionManager::GetFactionCurrency(player->Data.Faction);
    // The coin of any faction, at random.
    const auto& factions = FactionCatalogue::Get().Records();
    if (player->IsFactionUpgradeObtained(AllFactionCoinsUpgrade, FactionType::None) && !factions.empty())
        currency = factions[static_cast<std::size_t>(
                                GetRuntime().GetRandom().Range(1, static_cast<int>(factions.size())) - 1)]
                       .coin;
    if (n <= 0) return false;
    const BigNumber value = BigNumber::From(n);
    AddCurrency(value, currency);
    ShowTap(value, tapPosition, currency);
    return true;
}

void GameManager::ShowTap(const BigNumber& value, Engine::Vec3 tapPosition, CurrencyType currencyType) {
    if (routes.showTap) routes.showTap(value, tapPosition, currencyType);
}

void GameManager::RefreshTotalEfficiency() {
    if (Faction* faction = FactionManager::FindPlayerFaction())
        faction->earnPerSecond = faction->GetTotalBuildingEfficiency();
    if (routes.refreshTotalProduction) routes.refreshTotalProduction();
}

void GameManager::SetBuyCount(const BigNumber& count, int index, bool saveData) {
    BuyCount = count;
    if (!saveData) return;
    if (Player* player = Player::Instance()) {
        player->Data.BuyCountIndex = index;
        player->Synchronise();
    }
}

// --- the soul reset -----------------------------------------------------------------------------

void GameManager::SoulReset(bool abandon) {
    Player* player = Player::Instance();
    if (!player) return;
    AddFlag(abandon ? "soulAbandon" : "soulTravel", BigNumber::one, true);
    FactionManager* factions = FactionManager::Existing();
    if (factions) factions->ResetFactionProperties();
    player->SoulReset(abandon);
    if (factions) factions->OnChangeFaction();
    if (routes.refreshUserInterface) routes.refreshUserInterface();
}

// --- start-up and time away ----------------------------------------------------------------------

void GameManager::SetAfterLoad() {
    ConsoleWrite("GameManager setAfterLoad performed");
    if (routes.refreshUserInterface) routes.refreshUserInterface();
    SetOfflineAffectsTimeOnAppFocus();
    Invoke(CheckOfflineMethod, OfflineCheckDelay);
}

void GameManager::OnApplicationPause(bool pauseStatus) {
    // Before loading has ended the record's time away is still to be paid by the start-up check.
    if (!LoadManager::IsGameLoaded()) return;
    Player* player = Player::Instance();
    if (!player) return;
    ConsoleWrite(std::string("pauseStatus: ") + TrueFalse(pauseStatus));
    if (pauseStatus) {
        ConsoleWrite("SaveLastPlayedTime On Pause");
        player->SaveLastPlayedTime();
        checkOfflineReward = true;
        player->SetAbsenceSettled(false);
    }
    // A hidden page gets no more frames: the record is written here and now.
    player->Save();
}

// Leaving the page (closing the tab, reloading) is the last moment the game runs: like a pause, the
// time is taken and the record written, or the play since the last autosave is lost.
void GameManager::OnApplicationQuit() {
    if (!LoadManager::IsGameLoaded()) return;
    Player* player = Player::Instance();
    if (!player) return;
    ConsoleWrite("SaveLastPlayedTime On Quit");
    player->SaveLastPlayedTime();
    player->Save();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!LoadManager::IsGameLoaded()) return;
    ConsoleWrite(std::string("hasFocus: ") + TrueFalse(hasFocus));
    if (!hasFocus) return;
    SetOfflineAffectsTimeOnAppFocus();
    ConsoleWrite("CheckOfflineProduction on Focus");
    Invoke(CheckOfflineMethod, OfflineCheckDelay);
}

void GameManager::SetOfflineAffectsTimeOnAppFocus() {
    ConsoleWrite("start SetOfflineAffectsTimeOnAppFocus");
    Player* player = Player::Instance();
    if (!player) return;
    const std::int64_t now = player->GetCurrentTime();
    const std::int64_t lastPlayed = player->Data.LastPlayedTime;
    // Only time nothing has counted yet. The player's one-second ticks count running effects down
    // while the game runs (the loading screen included), so the first charge of a run covers the
    // absence before the run started, and each later one the time since the last charge or tick,
    // whichever came last. A clock that went back charges nothing; 0 means never away.
    std::int64_t from = lastPlayed;
    std::int64_t to = _runStartedAt > 0 ? _runStartedAt : now;
    if (_affectsChargedUntil > 0) {
        from = std::max(_affectsChargedUntil, player->LastTickTime());
        to = now;
    }
    std::int64_t away = 0;
    if (from > 0) away = std::max<std::int64_t>(0, to - from);
    _affectsChargedUntil = std::max({_affectsChargedUntil, from, now});
    ConsoleWrite("OfflineAffectsDeltaTime: " + std::to_string(away));
    if (away == 0) return;
    for (Affect& affect : player->Data.Affects)
        if (affect.workOffline)
            affect.duration = static_cast<std::int32_t>(std::clamp<std::int64_t>(
                std::int64_t{affect.duration} - away, 0, std::numeric_limits<std::int32_t>::max()));
    player->Synchronise();
}

void GameManager::CheckOfflineProductionReward() {
    ConsoleWrite("Try Check Offline");
    if (!checkOfflineReward) return;
    ConsoleWrite("Start Checking Offline");
    checkOfflineReward = false;
    Player* player = Player::Instance();
    if (!player) return;
    // Whatever this pays, the absence is settled once it has run: autosaves take the time again.
    player->SetAbsenceSettled(true);
    if (player->Data.Faction == FactionType::None) return;
    const std::int64_t lastPlayed = player->Data.LastPlayedTime;
    // A record that was never paused has no absence to pay.
    if (lastPlayed <= 0) return;
    const std::int64_t delta = player->GetCurrentTime() - (lastPlayed + OfflineGraceSeconds);
    ConsoleWrite("deltaTime: " + std::to_string(delta));
    if (delta <= 0) return;
    ConsoleWrite("Give offline reward");
    GiveOfflineProductionReward(delta, false);
}

bool GameManager::GiveOfflineProductionReward(std::int64_t deltaTime, bool itemshop) {
    Player* player = Player::Instance();
    if (!player || deltaTime <= 0) return false;
    OfflineReward reward;
    reward.itemshop = itemshop;
    reward.awaySeconds = itemshop ? 0 : std::int64_t{deltaTime} + OfflineGraceSeconds;
    reward.capped = deltaTime > MaxOfflineSeconds;
    deltaTime = std::min(deltaTime, MaxOfflineSeconds);
    reward.paidSeconds = deltaTime;
    reward.production = PlayerProduction();
    reward.goldPerSecond = GetOfflineProductionRate();
    const BigNumber gold = GetOfflineProductionValue(deltaTime);
    const BigNumber coins = GetOfflineFactionCoinProductionValue(deltaTime);
    const CurrencyType currency = FactionManager::GetFactionCurrency(player->Data.Faction);
    ConsoleWrite("Reward value: " + gold.ToString());
    if (gold + coins < BigNumber::one) {
        // Nothing is paid and LastPlayedTime stays, but a player whose buildings do produce hears
        // why the absence earned nothing. Without any production there was nothing to expect (and
        // the first lessons run undisturbed); a shop purchase of nothing is the shop's to undo.
        if (!itemshop && reward.production > BigNumber::zero && routes.showOfflineReward)
            routes.showOfflineReward(reward);
        return false;
    }
    if (!itemshop) {
        ConsoleWrite("SaveLastPlayedTime On GiveReward");
        player->SaveLastPlayedTime();
    }

    // Paid now; the window lists the same amounts once everything is paid.
    std::vector<CurrencyProto>& paid = reward.paid;
    AddCurrency(gold, CurrencyType::NormalCoin);
    paid.push_back(CurrencyProto{gold, CurrencyType::NormalCoin});
    auto pay = [&](const BigNumber& value, CurrencyType type) {
        if (value < BigNumber::one) return;
        AddCurrency(value, type);
        paid.push_back(CurrencyProto{value, type});
    };
    const auto& factions = FactionCatalogue::Get().Records();
    if (player->IsFactionUpgradeObtained(AllFactionCoinsUpgrade, FactionType::None) && !factions.empty()) {
        // Coins of every faction, split evenly, the rest to one faction at random; a few coins go
        // one at a time to factions at random.
        const int count = static_cast<int>(factions.size());
        const BigNumber shares = BigNumber::From(count);
        std::vector<BigNumber> entries(factions.size());
        Engine::Random& random = GetRuntime().GetRandom();
        auto anyEntry = [&]() -> BigNumber& {
            return entries[static_cast<std::size_t>(random.Range(1, count) - 1)];
        };
        if (coins < shares) {
            for (int i = 0; i < 3; ++i)
                anyEntry().Add(1, BigNumberPostfix::none);
        } else {
            const BigNumber q = coins / shares;
            const BigNumber rest = coins - q * shares;
            if (rest > BigNumber::zero) {
                BigNumber& entry = anyEntry();
                entry = entry + rest;
            }
            for (BigNumber& entry : entries)
                entry = entry + q;
        }
        for (std::size_t i = 0; i < entries.size(); ++i)
            pay(entries[i], factions[i].coin);
    } else {
        pay(coins, currency);
    }
    if (routes.showOfflineReward) routes.showOfflineReward(reward);
    return true;
}

BigNumber GameManager::GetOfflineProductionRate() {
    Player* player = Player::Instance();
    if (!player) return BigNumber::zero;
    const BigNumber base = PlayerProduction() / BigNumber{10};
    return BigNumber::PercentageIncrease(base, player->GetPoint(PointType::OfflineProduction));
}

BigNumber GameManager::GetOfflineProductionValue(std::int64_t duration) {
    if (!Player::Instance() || duration <= 0) return BigNumber::zero;
    return GetOfflineProductionRate() * BigNumber::From(duration);
}

BigNumber GameManager::GetOfflineFactionCoinProductionValue(std::int64_t offlineTime) {
    Player* player = Player::Instance();
    if (!player || player->GetPoint(PointType::AutoTapPerSecond) <= 0) return BigNumber::zero;
    // Wide arithmetic: a day of drops at a large drop point passes 32 bits.
    const std::int64_t t = offlineTime / 5 * player->GetPoint(PointType::FactionCoinDrop);
    ConsoleWrite("Total coin drop: " + std::to_string(t));
    const int a = GetRuntime().GetRandom().Range(1, 1000);
    const std::int64_t n = t / 1000 + (a <= t % 1000 ? 1 : 0);
    const int offlinePoint = player->GetPoint(PointType::OfflineProduction);
    ConsoleWrite("offline point: " + std::to_string(offlinePoint));
    const std::int64_t m = offlinePoint / 1000;
    return BigNumber::From((n / 10) * (m + 1));
}
