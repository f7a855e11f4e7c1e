/*
 * Casts one skill of each tested kind at level 1 and checks what it pays, which affects it leaves
 * and how these run out. The fixture swaps in the shared catalogue and gives the kingdom two
 * buildings, so production is a known number. A cast is read through three things: the player's
 * points, the gold and the list of running affects, where the active time stands before the
 * cooldown. Several tests clear that list between casts, because a cooldown left over would block
 * the next one.
 */
#include "game/skills/ResetCooldownSkill.hpp"
#include "tests/unit/skills/KindsCatalogue.hpp"
#include "tests/unit/skills/SkillsFixture.hpp"

using namespace Testing;

namespace {

class SkillCastTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        PlayAs(FactionType::Human);
        UseCatalogue(KindsCatalogue());
        SetLevel(0, BigNumber{10});
        SetLevel(5, BigNumber{100});
    }
    // Sets the level to 1 on every call, so a test that wants another level must set it after this
    // call.
    const Skill& Kind(int id) {
        const Skill& skill = Listed(FactionType::None, id);
        SetLevel(skill, 1);
        return skill;
    }
    BigNumber Production() { return PlayerFaction()->earnPerSecond; }
    // Lists the types in the order in which the affects are stored, without looking at the time
    // left, so comparisons with it also check the order.
    std::vector<AffectType> Running() {
        std::vector<AffectType> types;
        for (const Affect& a : player().Data.Affects)
            types.push_back(a.type);
        return types;
    }
};

TEST_F(SkillCastTest, APointSkillRaisesItsPointForTheActiveTimeAndGivesItBackOnce) {
    const Skill& skill = Kind(1);
    const BigNumber before = Production();
    ASSERT_TRUE(skill.OnUse());
    EXPECT_EQ(Point(PointType::Mana), 90);
    // The active time first, then the cooldown; the point is raised and production follows at once.
    ASSERT_EQ(Running(), (std::vector{AffectType::BruteMoneyDuration, AffectType::BruteMoneyCooldown}));
    // Copies, because the list changes when the active time runs out further down.
    const Affect active = player().Data.Affects[0];
    const Affect cooldown = player().Data.Affects[1];
    EXPECT_EQ(active.point, PointType::TotalProduction);
    EXPECT_EQ(active.value, 100);
    EXPECT_EQ(active.duration, 30);
    EXPECT_FALSE(active.workOffline);
    EXPECT_EQ(cooldown.point, PointType::None);
    EXPECT_EQ(cooldown.duration, 600);
    EXPECT_TRUE(cooldown.workOffline);
    EXPECT_EQ(Point(PointType::TotalProduction), 100);
    // 700,010 gold a second from the buildings: the 10 % join the Humans' own 10 %.
    EXPECT_EQ(before, BigNumber::From(770'011));
    // The percentages add up before they are applied: 700,010 × 1.2 = 840,012. Applying 10% twice
    // in a row would give about 847,012.
    EXPECT_EQ(Production(), BigNumber::From(840'012));

    // 29 s is just inside the 30 s of active time, and the 1.5 s after it just outside.
    host.Advance(29);
    EXPECT_EQ(Point(PointType::TotalProduction), 100);
    host.Advance(1.5);
    EXPECT_EQ(Point(PointType::TotalProduction), 0);
    EXPECT_EQ(Production(), before);
    // More time after the end, since taking the point back twice would leave -100 instead of 0.
    host.Advance(5);
    EXPECT_EQ(Point(PointType::TotalProduction), 0) << "given back once";
    EXPECT_EQ(Running(), std::vector{AffectType::BruteMoneyCooldown});
}

TEST_F(SkillCastTest, InstantKindsPayFromTheProductionAndOnlyCoolDown) {
    struct Case {
        const char* what;
        int id;
        std::function<BigNumber()> paid;
        AffectType cooldown;
    };
    const Case cases[] = {
        {"time warp: an hour of production", 5, [&] { return Production() * BigNumber::From(3600); },
         AffectType::TimeWarpCooldown},
        {"building warp: 100 s of the first building", 6,
         [&] { return PlayerFaction()->Buildings()[0].GetEfficiencyOnLevel(BigNumber{10}) * BigNumber{100}; },
         AffectType::HailToTheKingCooldown},
        {"offline warp: 1000 s away", 7,
         [&] { return game().GetOfflineProductionValue(1) * BigNumber::From(1000); },
         AffectType::TimeToSleepCooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's cooldown, so that the list compared below holds this cast's
        // alone.
        player().Data.Affects.clear();
        const BigNumber gold = Gold();
        // Worked out before the cast and checked to be above zero, as a kingdom without production
        // would let a skill that pays nothing pass.
        const BigNumber expected = c.paid();
        ASSERT_GT(expected, BigNumber::zero);
        ASSERT_TRUE(Kind(c.id).OnUse());
        EXPECT_EQ(Gold(), gold + expected);
        EXPECT_EQ(Running(), std::vector{c.cooldown});
        EXPECT_EQ(player().GetAffectLeftDuration(c.cooldown), 600);
    }
    // The stored TimeWarpPower adds its seconds: 4200 s in all.
    player().Data.Affects.clear();
    // 3600 + 600 = 4200 s, which is more than the skill's maxValue of 3900: the limit applies to
    // the skill's own value and not to the added power.
    SetPoint(PointType::TimeWarpPower, 600);
    const BigNumber gold = Gold();
    ASSERT_TRUE(Kind(5).OnUse());
    EXPECT_EQ(Gold(), gold + Production() * BigNumber::From(4200));
}

TEST_F(SkillCastTest, TheTapAndExpeditionKindsMarkTheirAffects) {
    ASSERT_TRUE(Kind(4).OnUse());
    // 2 tenths of a percent for each of the 10 Peasant Hut levels.
    EXPECT_EQ(Point(PointType::TapProductionOfTotalPct), 20);
    const BigNumber gold = Gold();
    game().AddTapMoney({0, 0, 0});
    // A tap pays one gold plus the share of production. PercentageIncrease returns production with
    // the 2% already added, so production is subtracted again to leave the added part.
    EXPECT_EQ(Gold(),
              gold + BigNumber::one + (BigNumber::PercentageIncrease(Production(), 20) - Production()));

    ASSERT_TRUE(Kind(9).OnUse());
    const Affect marked = player().GetAffectData(AffectType::ExpeditionSkillChance);
    EXPECT_EQ(marked.point, PointType::None);
    EXPECT_EQ(marked.duration, 30);
    EXPECT_TRUE(marked.workOffline) << "it waits for an expedition also while the game is closed";
    EXPECT_TRUE(player().IsAffectActive(AffectType::ExpeditionSkillChanceCooldown));
}

TEST_F(SkillCastTest, ResetCooldownSkillEndsTheThirteenCooldownsAndKeepsItsOwn) {
    // The cast below succeeds although this whole list is running, so the skill's own cooldown is
    // not part of it.
    for (AffectType cooldown : Skills::ResetCooldownSkill::Cooldowns)
        player().AddAffect(cooldown, 1000, PointType::None, 0, true, true);
    // Not a skill's cooldown, and an active time: left alone.
    player().AddAffect(AffectType::LowAdvertCooldown, 1000, PointType::None, 0, true, true);
    player().AddAffect(AffectType::Expedition, 1000, PointType::None, 0, true, true);
    player().AddAffect(AffectType::BruteMoneyDuration, 1000, PointType::TotalProduction, 50, false, true);
    ASSERT_TRUE(Kind(8).OnUse());
    // The affects left alone keep their order, and the skill's own cooldown is added behind them.
    EXPECT_EQ(Running(),
              (std::vector{AffectType::LowAdvertCooldown, AffectType::Expedition,
                           AffectType::BruteMoneyDuration, AffectType::ResetCooldownSkillCooldown}));
    EXPECT_EQ(Point(PointType::TotalProduction), 50);
    EXPECT_FALSE(Kind(8).OnUse()) << "its own cooldown runs";
}

TEST_F(SkillCastTest, ACastThatCannotHappenChangesNothing) {
    struct Case {
        const char* what;
        int id;
        std::function<void()> given;
    };
    const Case cases[] = {
        {"not learned", 1, [&] { SetLevel(Listed(FactionType::None, 1), 0); }},
        {"one mana short", 1, [&] { SetPoint(PointType::Mana, 9); }},
        {"cooling down", 5,
         [&] { player().AddAffect(AffectType::TimeWarpCooldown, 5, PointType::None, 0, true, true); }},
        {"active", 1,
         [&] { player().AddAffect(AffectType::BruteMoneyDuration, 5, PointType::None, 0, false, true); }},
        {"no world for the building", 6, [&] { player().Data.Faction = FactionType::None; }},
    };
    // The state is put back before each case, the faction too, since the last case takes it away.
    // The case's change must come after Kind, which would otherwise set the unlearned skill back
    // to level 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().Data.Affects.clear();
        player().Data.Faction = FactionType::Human;
        SetPoint(PointType::Mana, 100);
        const Skill& skill = Kind(c.id);
        c.given();
        // Taken after the case's change, which may itself alter the mana or add an affect.
        const int mana = Point(PointType::Mana);
        const BigNumber gold = Gold();
        const std::size_t affects = player().Data.Affects.size();
        EXPECT_FALSE(skill.CanUse());
        // Called although CanUse has just refused, to show that the cast checks for itself and
        // takes no mana on the way out.
        EXPECT_FALSE(skill.OnUse());
        EXPECT_EQ(Point(PointType::Mana), mana);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(player().Data.Affects.size(), affects);
    }
}

TEST_F(SkillCastTest, ACooldownRunsWhileTheGameIsAwayAndOnlyOncePerAbsence) {
    ASSERT_TRUE(Kind(5).OnUse());
    // 600 - 200 = 400 s left. The second absence of 500 s is longer than that, so the cooldown
    // ends while the game is away.
    host.Background(200);
    EXPECT_EQ(player().GetAffectLeftDuration(AffectType::TimeWarpCooldown), 400);
    // A blur and a focus without time away charge nothing more.
    host.Focus(false);
    host.Focus(true);
    EXPECT_EQ(player().GetAffectLeftDuration(AffectType::TimeWarpCooldown), 400);
    host.Background(500);
    // Accepts both states right after the return: the affect already removed, or still listed with
    // no time left. Once a further 1.1 s have been played it must be gone.
    EXPECT_FALSE(player().IsAffectActive(AffectType::TimeWarpCooldown) &&
                 player().GetAffectLeftDuration(AffectType::TimeWarpCooldown) > 0);
    host.Advance(1.1);
    EXPECT_FALSE(player().IsAffectActive(AffectType::TimeWarpCooldown));
    EXPECT_TRUE(Kind(5).CanUse());
}

} // namespace
