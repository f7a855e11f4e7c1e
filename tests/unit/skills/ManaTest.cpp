#include <cmath>

#include "tests/unit/skills/SkillsFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* ManaStatus = "UI/Windows/SkillWindow/mana/manaStatus";
constexpr const char* ManaBar = "UI/Windows/SkillWindow/mana/manaBar/manaFullBar";

class ManaTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        PlayAs(FactionType::Human);
    }
    void SetMana(int mana, int max, int regen) {
        SetPoint(PointType::MaxMana, max);
        SetPoint(PointType::Mana, mana);
        SetPoint(PointType::ManaRegen, regen);
    }
    // Frames of real time without game time passing beyond a frame's cap: what the first frame
    // after a hidden page or a long stall carries.
    void Elapse(double seconds) { host.Runtime().Frame(seconds); }
};

TEST_F(ManaTest, RegenerationStopsAtTheMaximumAndNeverWraps) {
    struct Case {
        int mana, max, regen;
        std::int64_t seconds;
        int after;
    };
    const Case cases[] = {
        {95, 100, 3, 1, 98},
        {98, 100, 3, 1, 100},
        {100, 100, 3, 1, 100},
        {10, 100, 2, 90, 100},                                       // 10 + 180, capped
        {0, 2'000'000'000, 1, std::int64_t{1} << 31, 2'000'000'000}, // 2^31 s at 1/s
        {0, 2'000'000'000, 2'000'000'000, std::int64_t{1} << 40, 2'000'000'000},
        {50, 100, 0, 1000, 50}, // nothing regenerates
        {0, 0, 5, 10, 0},       // a maximum of 0
    };
    for (const Case& c : cases) {
        SetMana(c.mana, c.max, c.regen);
        skills().RegenMana(c.seconds);
        EXPECT_EQ(Point(PointType::Mana), c.after)
            << c.mana << " of " << c.max << " at " << c.regen << "/s for " << c.seconds << " s";
    }
}

TEST_F(ManaTest, WhileOpenOnePointASecondAndTheTimerStartsAgainFromZero) {
    OpenWindow();
    SetMana(50, 100, 1);
    window().regenTimer = 0;
    // Frames of 0.3 s: the timer passes 1 s at 1.2 s and starts again from 0, so a point comes
    // every fourth frame (keeping the 0.2 s over would give one at frames 4, 7 and 10).
    for (int i = 0; i < 10; ++i)
        Elapse(0.3);
    host.Step();
    EXPECT_EQ(Point(PointType::Mana), 52);
    EXPECT_EQ(host.TextAt(ManaStatus), "52/100 (52%)");
}

TEST_F(ManaTest, OpeningCatchesUpOnTheRunsClockWhateverTheDeviceClockSays) {
    struct Case {
        const char* what;
        std::int64_t deviceClock; // moved while closed
        double elapsed;           // real time the run saw while closed
        int mana, max, regen;
        int after;
    };
    const Case cases[] = {
        {"90 s with regeneration 2", 0, 90, 10, 100, 2, 100},
        {"an hour ahead on the device clock, 10 s of play", 3600, 10, 0, 100, 1, 10},
        {"an hour back on the device clock, 10 s of play", -3600, 10, 0, 100, 1, 10},
        {"the device clock a year ahead, no time in the run", 365 * 86400, 0, 0, 100, 1, 0},
        {"2^31 s", 0, 2147483648.0, 0, 2'000'000'000, 1, 2'000'000'000},
    };
    OpenWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseWindow();
        SetMana(c.mana, c.max, c.regen);
        host.AddWallClock(c.deviceClock);
        Elapse(c.elapsed);
        ASSERT_TRUE(host.Click("UI/Taskbar/buttons/spellBtn"));
        EXPECT_EQ(Point(PointType::Mana), c.after);
        host.Advance(0.5);
    }
}

TEST_F(ManaTest, TimeHiddenWithTheWindowOpenCountsLikeTimeClosed) {
    SetMana(0, 100, 1);
    OpenWindow();
    const int before = Point(PointType::Mana);
    host.Pause(true);
    host.Focus(false);
    host.Pause(false);
    host.Focus(true);
    Elapse(40);
    EXPECT_EQ(Point(PointType::Mana), before + 40);
    // A blur and focus with no time between them gives nothing.
    host.Focus(false);
    host.Focus(true);
    host.Step();
    EXPECT_EQ(Point(PointType::Mana), before + 40);
}

TEST_F(ManaTest, TheBarShowsTheShareAndAMaximumOfZeroShowsEmpty) {
    struct Case {
        int mana, max;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {37, 110, "37/110 (33%)", 0.33f},
        {100, 100, "100/100 (100%)", 1.0f},
        {0, 0, "0/0 (0%)", 0.0f},
    };
    OpenWindow();
    for (const Case& c : cases) {
        SetMana(c.mana, c.max, 0);
        window().RefreshManaStatus();
        host.Step();
        EXPECT_EQ(host.TextAt(ManaStatus), c.text);
        const float fill = host.Node(ManaBar)->fill;
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_NEAR(fill, c.fill, 1e-6) << c.text;
    }
}

} // namespace
