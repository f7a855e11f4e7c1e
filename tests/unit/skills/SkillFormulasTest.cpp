/*
 * Writes levels, points and world state straight into the player and compares what a skill's
 * getters then compute. The set-up puts the game on a test catalogue, and the cases take its
 * skills from None, so they need only an id. The tests go from the shared level formulas to the
 * values of the kinds, the description texts and the placeholder for an unknown id.
 */
#include <functional>

#include "tests/unit/skills/KindsCatalogue.hpp"
#include "tests/unit/skills/SkillsFixture.hpp"

using namespace Testing;

namespace {

class SkillFormulasTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        PlayAs(FactionType::Human);
        UseCatalogue(KindsCatalogue());
    }
};

// Level n counts n - 1 steps from the base and then applies the limit: at level 4 the duration is
// 30 + 3 * 5 = 45, at level 10 it would be 75 and is cut to 50. The price is for the next level
// and so counts n steps: 1000 + 4 * 500 = 3000.
TEST_F(SkillFormulasTest, DurationCooldownManaAndPriceFollowTheLevel) {
    struct Case {
        int level;
        int reduce; // SkillCooldownReduce, tenths of a percent
        int duration, cooldown, mana;
        std::int64_t price;
    };
    const Case cases[] = {
        {0, 0, 30, 600, 10, 1000},    // not learned: the level-1 values
        {1, 0, 30, 600, 10, 1500},    // level 1 is exactly the base
        {4, 0, 45, 540, 19, 3000},    // three steps
        {10, 0, 50, 420, 37, 6000},   // the top level: duration capped, cooldown 600 - 20 * 9
        {10, 100, 50, 378, 37, 6000}, // 10 % off the cooldown: 420 - 42
        {10, 999, 50, 1, 37, 6000},   // 99.9 % off, truncated: 420 - 419
        {10, 1000, 50, 0, 37, 6000},  // 100 % off: no cooldown at all, never below 0
        {20, 0, 50, 300, 67, 11000},  // beyond the top (an old save): the cooldown floor holds
    };
    const Skill& skill = Listed(FactionType::None, 1);
    for (const Case& c : cases) {
        SetLevel(skill, c.level);
        SetPoint(PointType::SkillCooldownReduce, c.reduce);
        SCOPED_TRACE("level " + std::to_string(c.level) + ", reduce " + std::to_string(c.reduce));
        EXPECT_EQ(skill.GetDuration(), c.duration);
        EXPECT_EQ(skill.GetCooldown(), c.cooldown);
        EXPECT_EQ(skill.GetMana(), c.mana);
        EXPECT_EQ(skill.GetUpgradePrice(), BigNumber::From(c.price));
    }
}

TEST_F(SkillFormulasTest, EachKindsValueAtLevelsZeroOneMidAndTop) {
    struct Case {
        const char* what;
        int id;
        int level;
        std::function<void()> given;
        int value;
    };
    // The arguments are captured by copy because the returned function runs later, in the loop,
    // when they are gone.
    auto building = [this](int b, int level) { return [=, this] { SetLevel(b, BigNumber::From(level)); }; };
    auto point = [this](PointType p, int v) { return [=, this] { SetPoint(p, v); }; };
    auto army = [this](std::int64_t n) {
        return [=, this] { player().ArmyTotalCount = BigNumber::From(n); };
    };
    auto nothing = [] {};
    // The cap holds for the level and world part alone, and an increase point is added after it:
    // 3600 + 600 = 4200, past the time warp's cap of 3900. At building level 2e9 the tap value
    // would be 2 * 2e9 = 4e9, more than a 32-bit int holds, so the cap has to act before the value
    // becomes an int.
    const Case cases[] = {
        {"point, level 0", 1, 0, nothing, 100},
        {"point, level 1", 1, 1, nothing, 100},
        {"point, mid", 1, 4, nothing, 130},
        {"point, top: capped", 1, 10, nothing, 150},
        {"point, plus its increase point", 1, 10, point(PointType::CoinReaperPower, 7), 157},
        {"building level 0", 2, 1, building(1, 0), 0},
        {"building level 3", 2, 1, building(1, 3), 15},
        {"building level 100: capped", 2, 10, building(1, 100), 40},
        {"army 9: no full step", 3, 1, army(9), 0},
        {"army 25: two steps", 3, 1, army(25), 20},
        {"army of a trillion: capped", 3, 10, army(1'000'000'000'000), 50},
        {"tap, building 0 unbuilt", 4, 1, building(0, 0), 0},
        {"tap, building 0 at 10", 4, 1, building(0, 10), 20},
        {"tap, building 0 at 2e9: capped", 4, 10, building(0, 2'000'000'000), 30},
        {"time warp, level 1", 5, 1, nothing, 3600},
        {"time warp, mid", 5, 4, nothing, 3780},
        {"time warp, top: capped", 5, 10, nothing, 3900},
        {"time warp plus TimeWarpPower", 5, 1, point(PointType::TimeWarpPower, 600), 4200},
        {"building warp, level 1", 6, 1, nothing, 100},
        {"building warp, top plus its point", 6, 10, point(PointType::HailToTheKingPower, 20), 170},
        {"offline warp, level 0", 7, 0, nothing, 1000},
        {"offline warp, mid", 7, 4, nothing, 1300},
        {"offline warp, top: capped", 7, 10, nothing, 1500},
    };
    // Points, building levels and the army count stay set from one case to the next. A row that
    // raises a point must therefore follow the rows of the same skill that expect it at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Skill& skill = Listed(FactionType::None, c.id);
        SetLevel(skill, c.level);
        c.given();
        EXPECT_EQ(ValueOf(skill), c.value);
    }
}

TEST_F(SkillFormulasTest, DescriptionsFillTheirTextsFromTheValueAndTheWorld) {
    SetLevel(PlayerFaction()->Buildings()[0].Id, BigNumber{10});
    SetLevel(Listed(FactionType::None, 5), 1);
    SetLevel(Listed(FactionType::None, 6), 1);
    // Skill 6 has the value 100 at level 1, hence the factor of 100 below; the same 100 is worded
    // as 1 minute in its text.
    const BigNumber perSecond = PlayerFaction()->Buildings()[0].GetEfficiencyOnLevel(BigNumber{10});
    struct Case {
        int id;
        std::string text;
    };
    // An amount inside a sentence carries no trailing blank.
    std::string paid = (perSecond * BigNumber{100}).ToString();
    paid.pop_back();
    const Case cases[] = {
        {0, "Plain."},         {1, "+10%"}, // 100 tenths of a percent
        {2, "Farmstead: +0%"},              // building 1 is not built
        {4, "Peasant Hut 2%"},              // 2 tenths for each of 10 levels
        {5, "1 hour"},         {6, "Peasant Hut 1 minute " + paid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(FactionType::None, c.id).GetDescription(), c.text) << c.id;
}

TEST_F(SkillFormulasTest, AnIdNotListedGivesThePlaceholder) {
    // A reference is returned, so an unknown id can't give null. The placeholder has Id 0 like a
    // real skill; its name and CanUse() tell it apart here.
    const Skill& missing = Listed(FactionType::Human, 0);
    EXPECT_EQ(missing.Name, "Null");
    EXPECT_EQ(missing.Id, 0);
    EXPECT_FALSE(missing.CanUse());
}

} // namespace
