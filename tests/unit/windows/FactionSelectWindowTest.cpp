/*
 * Tests the choice of a faction and the timed reload it starts. A faction button asks a question,
 * and accepting it starts the reload: the choice is written with a mark at 0.5 s, the player's
 * parts come back one after another, and at 4.75 s the full record is written with the mark
 * cleared. The fixture hooks callbacks into the reload and looks at the game after each frame,
 * which turns a run into rows of time, step and loading target. Frames last 1/32 s, so quarter
 * seconds fall exactly on a frame.
 */
#include <cmath>
#include <functional>
#include <ostream>

#include "tests/unit/windows/WindowsFixture.hpp"

using namespace Testing;
using UI::Windows::FactionSelectWindow;

namespace {

constexpr const char* FactionWindow = "UI/Windows/FactionSelectWindow";
constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
constexpr const char* AskDecline = "UI/Windows/AskWindow/closeButton";

// The index is the faction's enum value, which runs from 1 to 4 for the playable ones, and not a
// position counted from 0.
std::string FactionButton(int value) {
    return std::string(FactionWindow) + "/factions/FactionButton[" + std::to_string(value) + "]";
}

// One line of a timed sequence: what happened at a game time (seconds after the choice was
// accepted), and the loading target at the end of that frame.
struct Row {
    double at;
    std::string step;
    float target;
    // Times are compared with a tiny tolerance far below one frame, so a step that comes a single
    // frame late still differs. Targets are compared exactly, which is why the expected rows use
    // float literals such as 0.7f.
    friend bool operator==(const Row& a, const Row& b) {
        return std::abs(a.at - b.at) < 1e-9 && a.step == b.step && a.target == b.target;
    }
    // gtest prints rows through this operator, one to a line, so a failed comparison of two
    // sequences can be read side by side.
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << "\n  " << r.at << " s: " << r.step << " (target " << r.target << ")";
    }
};

class FactionReloadTest : public WindowsTest {
protected:
    void SetUp() override {
        // Has to come first, since everything below reaches into the game that it builds.
        WindowsTest::SetUp();
        // What the later managers will do, written down when the reload reaches them.
        auto& steps = faction->reloadSteps;
        steps.reloadSkillList = [this] { happened.push_back("skills reloaded"); };
        steps.reloadUpgrades = [this] { happened.push_back("upgrades reloaded"); };
        steps.reloadFactionPointUpgrades = [this] { happened.push_back("talents give their points back"); };
        steps.returnBoughtBoosts = [this] { happened.push_back("bought boosts come back"); };
        steps.restoreArtefactBonuses = [this] { happened.push_back("artefact bonuses come back"); };
        // The number of buildings is taken inside the callback, because only at that moment does
        // it tell whether the new world was there when the windows were reset.
        ui.userInterface->RegisterReset(UI::ResetRoute::SkillWindow, [this] {
            happened.push_back("windows reset");
            buildingsAtReset = World(FactionType::Elf)->Buildings().size();
        });
        // Mana and keys are noted before any choice, so tests can check the gain of 10 and the
        // refill without knowing the starting values.
        baseMaxMana = player->GetExactPointValue(PointType::MaxMana);
        baseMana = player->GetExactPointValue(PointType::Mana);
        keyBase = player->GetPoint(PointType::ExpeditionKeyBaseValue);
        // A marker amount: the refill replaces it with the base value, so reading 99 means that
        // the refill has not happened yet, in memory or in the stored record.
        player->SetCurrency(BigNumber::From(99), CurrencyType::ExpeditionKey);
        // A start without a faction: the task bar hidden, the choice open, the record on disk.
        ui.userInterface->RefreshUserInterface();
        player->Save();
        host().Advance(0.5);
    }

    // Picks a faction with its button and accepts the question; the reload starts in that frame.
    void Choose(int factionValue) {
        ASSERT_TRUE(host().Click(FactionButton(factionValue)));
        host().Advance(0.5);
        ASSERT_EQ(host().TextAt("UI/Windows/AskWindow/description"), "Do you want to continue?");
        ASSERT_TRUE(host().Click(AskAccept));
        // Zero for every time in the rows. No frame runs between the click and this reading.
        chosenAt = host().Runtime().Time();
    }

    double Since() const { return host_time() - chosenAt; }
    double host_time() const { return _time(); }

    // Runs frames until the reload has ended (or 20 s), noting the first frame at which each step is
    // seen, in the order the probes are listed, then the loading target when it changed.
    std::vector<Row> Record() {
        const Engine::GameObject* buildingBtn = ui.taskbar->buildingBtn;
        // The probe waits for this button to be switched off. If it were off from the start, the
        // step would be noted at 0 s instead of when the reload sets the buttons.
        ui.taskbar->buildingBtn->SetActive(true); // the lessons decide: none is done
        // Each probe asks for a state and is noted once, at the first frame where it holds; a
        // later change back goes unseen. Steps of the same frame appear in the order of this list,
        // whatever order they ran in. The last probe ends the recording, so a new one belongs
        // before it.
        const std::vector<std::pair<std::string, std::function<bool()>>> probes = {
            {"loading window opens", [this] { return ui.loadingWindow->Object().ActiveSelf(); }},
            {"faction chosen, in memory", [this] { return player->Data.Faction == FactionType::Elf; }},
            {"its world loads", [this] { return World(FactionType::Elf)->Object().ActiveSelf(); }},
            {"skills reloaded", Happened("skills reloaded")},
            {"upgrades reloaded", Happened("upgrades reloaded")},
            {"talents give their points back", Happened("talents give their points back")},
            {"bought boosts come back", Happened("bought boosts come back")},
            {"windows reset", Happened("windows reset")},
            {"task bar shown", [this] { return ui.taskbar->Object().ActiveSelf(); }},
            {"task bar buttons follow the lessons", [buildingBtn] { return !buildingBtn->ActiveSelf(); }},
            {"Elf mana +10",
             [this] { return player->GetExactPointValue(PointType::MaxMana) == baseMaxMana + 10; }},
            {"artefact bonuses come back", Happened("artefact bonuses come back")},
            {"expedition keys refilled",
             [this] {
                 return player->GetCurrencyValue(CurrencyType::ExpeditionKey) == BigNumber::From(keyBase);
             }},
            {"first lesson starts", [this] { return Ran("0.0"); }},
            {"elf play counted", [this] { return player->GetFlag("elfPlayCount") == BigNumber::one; }},
            {"faction written with its mark", Stored([](const PlayerData& d) {
                 return d.Faction == FactionType::Elf && MarkOf(d) == 1;
             })},
            {"everything written, mark cleared", Stored([](const PlayerData& d) {
                 return d.Faction == FactionType::Elf && MarkOf(d) == 0 && Flag(d, "elfPlayCount") == 1;
             })},
            {"loading window closes",
             [this] { return ui.loadingWindow->GetState() == UI::UIWindow::State::Closing; }},
            {"faction lesson ends", [this] { return Ran("7.2"); }},
            {"faction window closes", [this] { return faction->GetState() == UI::UIWindow::State::Closing; }},
        };
        std::vector<bool> seen(probes.size(), false);
        std::vector<Row> rows;
        // Starts from the current target, so only a change made after this point gets a row of its
        // own.
        float target = ui.loadingWindow->destProgress;
        auto look = [&] {
            // Read once for the whole look, so all rows of a frame carry the same target, the one
            // in force when the frame ended. That is why the skills at 2.50 s already show 0.5.
            const float now = ui.loadingWindow->destProgress;
            for (std::size_t i = 0; i < probes.size(); ++i)
                if (!seen[i] && probes[i].second()) {
                    seen[i] = true;
                    rows.push_back({Since(), probes[i].first, now});
                }
            if (now != target) rows.push_back({Since(), "loading target", now});
            target = now;
        };
        // Looks once before the first frame runs, which is what yields the row at 0.00 s.
        look();
        // The limit keeps a reload that hangs from blocking the test. The rows gathered so far are
        // still returned and show how far it came.
        while (Since() < 20 && !seen.back()) {
            host().Step();
            look();
        }
        return rows;
    }

    // A probe of the stored record; decoding is slow, so only a changed save is read.
    std::function<bool()> Stored(std::function<bool(const PlayerData&)> test) {
        // The lambda is mutable because it keeps the last text and its verdict between calls. Each
        // probe has its own pair, so two probes of the same save do not disturb each other.
        return [this, test, lastStored = std::string(), last = false]() mutable {
            const std::string now = host().preferences.GetString(Player::GameKey);
            if (now == lastStored) return last;
            lastStored = now;
            auto stored = StoredRecord();
            // Assigns and returns at once. A record that cannot be had counts as false, and that
            // verdict is kept until the text changes.
            return last = stored && test(*stored);
        };
    }
    // A flag that is absent reads as 0, so a mark that was removed and one that was set to 0 both
    // count as cleared.
    static int Flag(const PlayerData& d, const std::string& name) {
        for (const auto& f : d.Flags)
            if (f.flagName == name) return BigNumber::GetInt(f.bigValue);
        return 0;
    }
    static int MarkOf(const PlayerData& d) { return Flag(d, FactionSelectWindow::ReapplyPendingFlag); }

    // The name is captured by value, since the returned function outlives this call.
    std::function<bool()> Happened(std::string what) {
        return [this, what] { return std::find(happened.begin(), happened.end(), what) != happened.end(); };
    }
    bool Ran(const std::string& step) const {
        return std::find(lessonSteps.begin(), lessonSteps.end(), step) != lessonSteps.end();
    }

    std::vector<std::string> happened;
    std::size_t buildingsAtReset = 0;
    int baseMaxMana = 0, baseMana = 0, keyBase = 0;
    double chosenAt = 0;

private:
    // host() is not const while the timing helpers are, and the cast bridges the two just to read
    // the clock.
    double _time() const { return const_cast<FactionReloadTest*>(this)->host().Runtime().Time(); }
};

// Covers the whole sequence in one comparison, so a moved, missing or additional step shows up
// together with its neighbours.
TEST_F(FactionReloadTest, TheReloadRunsEveryStepAtItsTimeWithItsLoadingTarget) {
    // The faction lesson waits for the end of the reload (its second text was dismissed).
    tutorial.manager->GetState(7)->SetProgress(2);
    Choose(static_cast<int>(FactionType::Elf));
    const std::vector<Row> expected = {
        {0.00, "loading window opens", 0},
        {0.50, "faction chosen, in memory", 0},
        {0.50, "its world loads", 0},
        {0.50, "faction written with its mark", 0},
        {1.50, "loading target", 0.25f},
        {2.50, "skills reloaded", 0.5f},
        {2.50, "loading target", 0.5f},
        {2.75, "upgrades reloaded", 0.5f},
        {3.00, "talents give their points back", 0.7f},
        {3.00, "loading target", 0.7f},
        {3.25, "bought boosts come back", 0.7f},
        {3.50, "windows reset", 0.7f},
        {4.00, "task bar shown", 0.7f},
        {4.25, "task bar buttons follow the lessons", 0.8f},
        {4.25, "loading target", 0.8f},
        {4.50, "Elf mana +10", 0.9f},
        {4.50, "artefact bonuses come back", 0.9f},
        {4.50, "expedition keys refilled", 0.9f},
        {4.50, "first lesson starts", 0.9f},
        {4.50, "loading target", 0.9f},
        {4.75, "elf play counted", 1},
        {4.75, "everything written, mark cleared", 1},
        {4.75, "loading window closes", 1},
        {4.75, "faction lesson ends", 1},
        {4.75, "faction window closes", 1},
        {4.75, "loading target", 1},
    };
    EXPECT_EQ(Record(), expected);
    // Ten buildings mean that the Elf world had loaded by 3.50 s, when the windows were reset.
    EXPECT_EQ(buildingsAtReset, 10u) << "the windows are reset from the new world";
    // The current mana rises by the same 10 as the maximum, which the recorded rows do not cover.
    EXPECT_EQ(player->GetExactPointValue(PointType::Mana), baseMana + 10);
    // The recording stops when the faction window begins to close, so both windows need some time
    // before they are out of sight.
    host().Advance(1);
    EXPECT_FALSE(host().Visible(FactionWindow));
    EXPECT_FALSE(host().Visible("UI/Windows/LoadingWindow"));
}

TEST_F(FactionReloadTest, TheChoiceIsWrittenWithItsMarkAndNothingElseUntilTheEndOfTheReload) {
    Choose(static_cast<int>(FactionType::Undead));
    // Half a second is the moment at which the choice and its mark reach the store.
    host().Advance(0.5);
    ASSERT_TRUE(StoredRecord());
    EXPECT_EQ(StoredRecord()->Faction, FactionType::Undead) << "a game closed now keeps its choice";
    EXPECT_EQ(MarkOf(*StoredRecord()), 1) << "and puts back every part at its next start";
    host().Advance(2.5);
    // Now at 3.0 s, the mark in memory has gone from 1 to 4, one up for each of the three parts.
    // The stored one stays at 1, so a restart would put back all of them.
    EXPECT_EQ(BigNumber::GetInt(player->GetFlag(FactionSelectWindow::ReapplyPendingFlag)), 4)
        << "skills, upgrades and talents are back in memory";
    // The tab is hidden half-way (the save on pause) and the autosave comes due: neither stores a
    // half-done reload.
    host().Pause(true);
    host().Pause(false);
    EXPECT_FALSE(player->Save());
    // Brings the time to about 4.7 s, just short of the final write at 4.75 s. The keys were
    // refilled in memory at 4.50 s, so a stored 99 proves that no save slipped in between.
    host().Advance(1.7);
    EXPECT_EQ(MarkOf(*StoredRecord()), 1);
    EXPECT_EQ(StoredRecord()->Currencies[static_cast<std::size_t>(CurrencyType::ExpeditionKey)].Value,
              BigNumber::From(99));
    host().Advance(0.1);
    EXPECT_EQ(MarkOf(*StoredRecord()), 0);
    EXPECT_EQ(Flag(*StoredRecord(), "undeadPlayCount"), 1);
    EXPECT_EQ(StoredRecord()->Flags.size(), player->Data.Flags.size()) << "written with what came back";
}

// Tries both ways in, SetFaction directly and SelectFaction with its question, at 1 s and again at
// 4 s. A second run would show as 20 more mana instead of 10, or as a counted human play.
TEST_F(FactionReloadTest, ASecondChoiceDuringTheReloadChangesNothing) {
    Choose(static_cast<int>(FactionType::Elf));
    host().Advance(1);
    faction->SetFaction(FactionType::Human);
    faction->SelectFaction(static_cast<int>(FactionType::Orc));
    EXPECT_FALSE(host().Visible("UI/Windows/AskWindow")) << "no question while a faction loads";
    host().Advance(3);
    faction->SetFaction(FactionType::Human);
    // Goes on to 7 s, well past the normal end at 4.75 s, so a reload that was merely put off
    // would have left its traces.
    host().Advance(3);

    EXPECT_FALSE(faction->IsReloading());
    EXPECT_EQ(player->Data.Faction, FactionType::Elf);
    EXPECT_EQ(player->GetExactPointValue(PointType::MaxMana), baseMaxMana + 10) << "the Elf mana once";
    EXPECT_EQ(player->GetFlag("elfPlayCount"), BigNumber::one);
    EXPECT_EQ(player->GetFlag("humanPlayCount"), BigNumber::zero);
    EXPECT_FALSE(World(FactionType::Human)->Object().ActiveSelf());
    EXPECT_TRUE(World(FactionType::Elf)->Object().ActiveSelf());
}

TEST_F(FactionReloadTest, AFactionOutsideHumanToOrcChangesNothing) {
    // 0 and 5 are the nearest values on either side of the valid range from 1 to 4, and -1 and 99
    // lie further out.
    for (int value : {-1, 0, 5, 99}) {
        SCOPED_TRACE(value);
        faction->SelectFaction(value);
        host().Step();
        EXPECT_FALSE(host().Visible("UI/Windows/AskWindow"));
        faction->SetFaction(static_cast<FactionType>(value));
        // Longer than a full reload, so one started by mistake would have run through and changed
        // the faction, the mana or the list of steps.
        host().Advance(6);
        EXPECT_FALSE(faction->IsReloading());
        EXPECT_FALSE(host().Visible("UI/Windows/LoadingWindow"));
        EXPECT_EQ(player->Data.Faction, FactionType::None);
        EXPECT_EQ(player->GetExactPointValue(PointType::MaxMana), baseMaxMana);
        EXPECT_TRUE(happened.empty());
    }
    EXPECT_TRUE(host().Visible(FactionWindow)) << "the choice is still to be made";
}

TEST_F(FactionReloadTest, DecliningTheQuestionKeepsTheChoiceOpenAndTheLessonStartsOnItsFirstFrame) {
    // Only the first step has run during SetUp(). The lesson then waits, so opening the choice
    // must not carry it any further.
    EXPECT_EQ(lessonSteps, std::vector<std::string>{"7.0"}) << "the faction lesson begins with the window";
    ASSERT_TRUE(host().Click(FactionButton(static_cast<int>(FactionType::Orc))));
    host().Advance(0.5);
    ASSERT_TRUE(host().Click(AskDecline));
    host().Advance(6);
    EXPECT_FALSE(faction->IsReloading());
    EXPECT_EQ(player->Data.Faction, FactionType::None);
    EXPECT_TRUE(host().Visible(FactionWindow));
    for (int value = 1; value <= 4; ++value) {
        EXPECT_EQ(host().TextAt(FactionButton(value) + "/about/name"),
                  std::string(FactionManager::GetFactionName(static_cast<FactionType>(value))));
        EXPECT_FALSE(host().TextAt(FactionButton(value) + "/about/flavour").empty());
    }
}

// A world that takes 5 s to load: the reload keeps its waits and resets the windows only once the
// world is there.
class SlowWorldTest : public FactionReloadTest {
protected:
    // Set in the constructor, which gtest runs before SetUp(), so the value is in place before the
    // game is built.
    SlowWorldTest() { sceneLoadFrames = 160; }
};

TEST_F(SlowWorldTest, TheWindowsAreResetOnlyOnceTheWorldHasLoaded) {
    Choose(static_cast<int>(FactionType::Elf));
    const std::vector<Row> rows = Record();
    // A step that is missing is reported together with all rows and gives -1, so the checks that
    // follow fail with a number instead of stopping the test.
    auto at = [&rows](const std::string& step) {
        for (const Row& r : rows)
            if (r.step == step) return r.at;
        ADD_FAILURE() << "no step " << step << ::testing::PrintToString(rows);
        return -1.0;
    };
    EXPECT_EQ(at("bought boosts come back"), 3.25) << "the waits before the reset are kept";
    // The load is done 160 frames after it began at 0.5 s; the reset follows within two frames.
    const double loaded = 0.5 + 160 * Frame;
    EXPECT_GE(at("windows reset"), loaded);
    EXPECT_LE(at("windows reset"), loaded + 2 * Frame);
    EXPECT_EQ(buildingsAtReset, 10u);
    // From here the waits count from the reset and equal those of a fast world: 0.5, 0.75, 1.0 and
    // 1.25 s, just as 4.00 to 4.75 s follow 3.50 s there.
    EXPECT_EQ(at("task bar shown"), at("windows reset") + 0.5);
    EXPECT_EQ(at("task bar buttons follow the lessons"), at("windows reset") + 0.75);
    EXPECT_EQ(at("Elf mana +10"), at("windows reset") + 1.0);
    EXPECT_EQ(at("everything written, mark cleared"), at("windows reset") + 1.25);
}

} // namespace
