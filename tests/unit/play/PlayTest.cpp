#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/LoadManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/buildings/BuildingsWindow.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Schedule.hpp"
#include "tools/play/Strategy.hpp"

using Json = nlohmann::json;

namespace {

// What a run leaves: its lines, the player's record and the frames it ran and skipped.
struct Outcome {
    std::string lines;
    std::string record;
    std::string production;
    // The clock the player's last one-second tick read (skipped ticks read it too).
    std::int64_t lastTick = 0;
    std::uint64_t framesRun = 0;
    std::uint64_t framesSkipped = 0;
    std::optional<std::string> save;

    std::vector<Json> Lines(const std::string& type) const {
        std::vector<Json> out;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            Json j = Json::parse(line);
            if (j["type"] == type) out.push_back(j);
        }
        return out;
    }
    Json Summary() const { return Lines("summary").at(0); }
};

Play::RunOptions Options(FactionType faction, double hours) {
    Play::RunOptions o;
    o.faction = faction;
    o.hours = hours;
    return o;
}

Outcome PlayRun(const Play::RunOptions& options, const std::string& strategyName = "greedy") {
    auto strategy = Play::MakeStrategy(strategyName);
    std::ostringstream out;
    Play::Driver driver(options, *strategy, out);
    Outcome o;
    if (!driver.Run()) {
        ADD_FAILURE() << driver.Error();
        return o;
    }
    Play::Session& s = driver.GetSession();
    o.lines = out.str();
    o.record = PlayerDataJson::Write(s.GetPlayer().Data);
    o.production = FactionManager::FindPlayerFaction()->earnPerSecond.ToString();
    o.lastTick = s.GetPlayer().LastTickTime();
    o.framesRun = s.FramesRun();
    o.framesSkipped = s.FramesSkipped();
    o.save = driver.FinalSave();
    return o;
}

} // namespace

// Two hours of the greedy bot tapping for the first hour, once with every frame run and once with
// the quiet frames skipped: the same lines, and the same record to the last group of every number.
TEST(PlayTest, SkippingQuietFramesPlaysExactlyAsRunningEveryFrame) {
    Play::RunOptions options = Options(FactionType::Orc, 2);
    options.session.skip = false;
    const Outcome stepped = PlayRun(options);
    options.session.skip = true;
    const Outcome skipped = PlayRun(options);

    EXPECT_EQ(stepped.framesSkipped, 0u);
    // The Orc's auto-tapper taps several times a second from its first talents on, and each of its
    // taps is a frame to run, so a third of the frames is what skipping can take out here.
    EXPECT_GT(skipped.framesSkipped * 3, stepped.framesRun) << "skipping took few frames out";
    ASSERT_FALSE(stepped.lines.empty());
    EXPECT_EQ(skipped.lines, stepped.lines);
    EXPECT_EQ(skipped.record, stepped.record);
    EXPECT_EQ(skipped.production, stepped.production);
    EXPECT_EQ(skipped.lastTick, stepped.lastTick);
    // The run did play: every building but the last (it comes after three hours) was bought, taps
    // counted.
    const Json summary = stepped.Summary();
    const Json& firsts = summary["firstBuilding"];
    ASSERT_EQ(firsts.size(), 10u);
    for (std::size_t i = 0; i + 1 < firsts.size(); ++i)
        EXPECT_FALSE(firsts[i].is_null()) << "building " << i;
    EXPECT_GT(summary["taps"].get<int>(), 15000);
}

// The active bot casts, sends the army and counts affects down: its ticks cannot be done in skipped
// frames while an affect runs, and its windows open and close all the time. Skipped or not, the
// same game.
TEST(PlayTest, ActivePlayWithSpellsAndTheArmyIsTheSameSkipped) {
    Play::RunOptions options = Options(FactionType::Undead, 1.5);
    options.session.skip = false;
    const Outcome stepped = PlayRun(options, "active");
    options.session.skip = true;
    const Outcome skipped = PlayRun(options, "active");
    ASSERT_FALSE(stepped.lines.empty());
    EXPECT_EQ(skipped.lines, stepped.lines);
    EXPECT_EQ(skipped.record, stepped.record);
    EXPECT_EQ(skipped.lastTick, stepped.lastTick);
    EXPECT_LT(skipped.framesRun * 2, stepped.framesRun) << "skipping took few frames out";
    const Json summary = stepped.Summary();
    EXPECT_GT(summary["casts"].get<int>(), 0);
    EXPECT_GT(summary["expeditions"]["sent"].get<int>(), 0);
}

// The bot buys with the buildings window open, then closes it, which shows the task bar's other
// buttons and the offers behind them again. It is asked again at once, in the same frame: asked only
// at the next frame run, it would decide later when frames are skipped than when all are run.
TEST(PlayTest, AfterActingTheStrategyIsAskedAgainInTheSameFrameWithTheWindowsClosed) {
    struct Call {
        std::uint64_t frame;
        bool windowOpen;
        bool acted;
    };
    class Recorder : public Play::Strategy {
    public:
        std::vector<Call> calls;
        std::string_view Name() const override { return _inner->Name(); }
        double DefaultTapMinutes() const override { return _inner->DefaultTapMinutes(); }
        std::optional<Play::Offer> Next() const override { return _inner->Next(); }
        Play::Style GetStyle() const override { return _inner->GetStyle(); }
        bool Act(Play::Driver& driver) override {
            const UI::Windows::BuildingsWindow* window = driver.Scene().buildingsWindow;
            const Call call{driver.Host().Runtime().FrameCount(), window && window->IsOpen(), false};
            calls.push_back(call);
            calls.back().acted = _inner->Act(driver);
            return calls.back().acted;
        }

    private:
        std::unique_ptr<Play::Strategy> _inner = Play::MakeStrategy("greedy");
    };
    Recorder recorder;
    std::ostringstream out;
    Play::Driver driver(Options(FactionType::Human, 0.1), recorder, out);
    ASSERT_TRUE(driver.Run()) << driver.Error();
    int rounds = 0;
    for (std::size_t i = 1; i + 1 < recorder.calls.size(); ++i) {
        const Call& last = recorder.calls[i];
        // The end of a round of purchases: it bought, then chose nothing with the window open.
        if (!recorder.calls[i - 1].acted || last.acted || !last.windowOpen) continue;
        ++rounds;
        const Call& next = recorder.calls[i + 1];
        EXPECT_EQ(next.frame, last.frame) << "asked again only at a later frame, after call " << i;
        EXPECT_FALSE(next.windowOpen) << "call " << i + 1;
    }
    EXPECT_GT(rounds, 10) << "six minutes of greedy play bought in few rounds";
}

// The same seed plays the same game: with absences (pause, the clock moved, the welcome back) the
// output is byte for byte the same, and an absence pays through the welcome back.
TEST(PlayTest, TheSameSeedGivesTheSameLinesWithAbsences) {
    Play::RunOptions options = Options(FactionType::Elf, 9);
    std::string error;
    options.away = *Play::ParseSchedule("20m-play,4h-away", error);
    const Outcome first = PlayRun(options, "idle");
    const Outcome second = PlayRun(options, "idle");
    EXPECT_EQ(second.lines, first.lines);

    const auto welcomes = first.Lines("welcome");
    const auto aways = first.Lines("away");
    ASSERT_EQ(aways.size(), 2u);
    ASSERT_EQ(welcomes.size(), 2u);
    for (const Json& w : welcomes)
        EXPECT_GT(w["gold"].get<double>(), 0);
    // The welcome back comes a moment after the return, 4 h later on the clock, 20 min of play after
    // the faction was chosen.
    EXPECT_NEAR(welcomes[0]["t"].get<double>() - aways[0]["t"].get<double>(), 4 * 3600, 2);
    EXPECT_NEAR(welcomes[0]["played"].get<double>() - aways[0]["played"].get<double>(), 0, 2);
    EXPECT_NEAR(aways[0]["played"].get<double>() - first.Lines("faction").at(0)["played"].get<double>(),
                20 * 60, 0.1);
    EXPECT_NEAR(first.Summary()["t"].get<double>(), 9 * 3600, 5);
}

// The save a run leaves behind starts the next game with the same gold and levels.
TEST(PlayTest, TheSaveWrittenAtTheEndLoadsWithTheSameGoldAndLevels) {
    Play::RunOptions options = Options(FactionType::Human, 0.5);
    options.session.deviceId = "device-of-the-test-0123456789abcdef";
    const Outcome played = PlayRun(options);
    ASSERT_TRUE(played.save);
    const Json summary = played.Summary();

    Play::Session::Options again;
    again.deviceId = options.session.deviceId;
    again.save = played.save;
    Engine::CaptureLog log;
    Play::Session session(again);
    ASSERT_TRUE(session.AdvanceUntil([] { return LoadManager::IsGameLoaded(); }, 30));
    Player& player = session.GetPlayer();
    EXPECT_EQ(player.Data.Faction, FactionType::Human);
    EXPECT_EQ(Play::Driver::ToDouble(player.GetCurrencyValue(CurrencyType::NormalCoin)),
              summary["gold"].get<double>());
    for (int i = 0; i < FactionManager::BuildingsPerFaction; ++i)
        EXPECT_EQ(Play::Driver::ToDouble(PlayerBuildings::GetBuildingLevel(i)),
                  summary["levels"][i].get<double>())
            << i;
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);

    // Sealed for another device, it does not load, and the run says so instead of playing a new game.
    Play::RunOptions other = Options(FactionType::None, 0.1);
    other.session.save = played.save;
    other.session.deviceId = "another-device-0123456789abcdef0123";
    auto greedy = Play::MakeStrategy("greedy");
    std::ostringstream out;
    Play::Driver driver(other, *greedy, out);
    EXPECT_FALSE(driver.Run());
    EXPECT_NE(driver.Error().find("does not load"), std::string::npos) << driver.Error();
    EXPECT_EQ(out.str(), "");
}

TEST(PlayTest, SchedulesAndDurationsAreReadOrRefusedWithAReason) {
    struct Case {
        const char* text;
        std::vector<std::pair<double, bool>> segments; // empty: refused
    };
    const Case cases[] = {
        {"10m-play,8h-away", {{600, false}, {28800, true}}},
        {"1.5h-play", {{5400, false}}},
        {"90s-play,2d-away,30m-play", {{90, false}, {172800, true}, {1800, false}}},
        {"8h-away", {}},
        {"10m-plays", {}},
        {"10x-play", {}},
        {"-play", {}},
        {"0m-play", {}},
        {"10m-play,", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto schedule = Play::ParseSchedule(c.text, error);
        if (c.segments.empty()) {
            EXPECT_FALSE(schedule) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        ASSERT_TRUE(schedule) << c.text << ": " << error;
        std::vector<std::pair<double, bool>> got;
        for (const auto& s : schedule->segments)
            got.emplace_back(s.seconds, s.away);
        EXPECT_EQ(got, c.segments) << c.text;
    }
}
