#include "tests/unit/army/ArmyFixture.hpp"

using namespace Testing;

namespace {

const BigNumber K{0, 1};

class ExpeditionRulesTest : public ArmyTest {
protected:
    void SetUp() override {
        ArmyTest::SetUp();
        PlayAs(FactionType::Human);
    }
    void Rapidity(const BigNumber& r) { SetArmy(BigNumber::zero, {}, Plus(r), {}); }
    void Strength(BigNumberSigned s) { SetArmy(BigNumber::zero, s, {}, {}); }
    void Point(PointType p, int v) { player().SetPoint(p, v); }
    void Skill(AffectType a) { player().AddAffect(a, 60, PointType::None, 0, true, true); }
};

TEST_F(ExpeditionRulesTest, TheDurationShrinksWithThePointAndWithRapidity) {
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(0), 900);
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(2), 28800);
    Rapidity(BigNumber{200, 1});
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(0), 890);
    Point(PointType::ExpeditionRapidity, 100);
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(0), 800);
    // 10 % of 7200, then 1200 / 1250 is less than a step.
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(1), 6480);
    Point(PointType::ExpeditionRapidity, 1000);
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(2), 0);
    Point(PointType::ExpeditionRapidity, 5000);
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(2), 0);
    Point(PointType::ExpeditionRapidity, 0);
    // More Rapidity than the whole time has seconds: no time at all, not a wrapped count.
    Rapidity(BigNumber{0, 0, 0, 0, 0, 5});
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(2), 0);
    Rapidity(BigNumber::zero);
    Skill(AffectType::ExpeditionSkillRapidity);
    EXPECT_EQ(ExpeditionRules::GetExpeditionTime(2), 0);
}

TEST_F(ExpeditionRulesTest, TheChanceAddsStrengthStepsAndThePointAndIsClamped) {
    Strength(Plus(BigNumber{0, 100}));
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(1), 52);
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(2), 15);
    // A negative Strength counts as none.
    Strength(Minus(BigNumber{0, 0, 5}));
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(0), 90);
    Point(PointType::ExpeditionChance, 20);
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(2), 35);
    // Two billion steps and a large point do not overflow past the clamp.
    Strength(Plus(BigNumber::Largest()));
    Point(PointType::ExpeditionChance, 2'000'000'000);
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(2), 100);
    Strength({});
    Point(PointType::ExpeditionChance, 0);
    Skill(AffectType::ExpeditionSkillChance);
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(2), 100);
}

TEST_F(ExpeditionRulesTest, TheOrcsHaveFivePercentMore) {
    player().Data.Faction = FactionType::Orc;
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(0), 95);
    EXPECT_EQ(ExpeditionRules::GetExpeditionChance(2), 20);
}

TEST_F(ExpeditionRulesTest, OneRollAgainstTheChance) {
    ScriptedDraws draws;
    draws.next = {90, 91};
    EXPECT_TRUE(ExpeditionRules::IsExpeditionSuccess(0, draws.Draw()));
    EXPECT_FALSE(ExpeditionRules::IsExpeditionSuccess(0, draws.Draw()));
    EXPECT_EQ(draws.asked, (std::vector<std::pair<int, int>>{{1, 100}, {1, 100}}));
}

// Without Greediness, points or skills: no faction coins and exactly one ancient coin per
// multiplier; the draw cannot add a coin that is not there.
TEST_F(ExpeditionRulesTest, ABareArmyBringsOneTwoOrFourAncientCoins) {
    ScriptedDraws draws;
    for (int d = 0; d < 3; ++d) {
        draws.next = {1, 1};
        EXPECT_EQ(ExpeditionRules::GetFactionCoinRewardValue(d, BigNumber::zero, draws.Draw()),
                  BigNumber::zero);
        EXPECT_EQ(ExpeditionRules::GetAncientCoinRewardValue(d, BigNumber::zero, draws.Draw()),
                  BigNumber::From(d == 0 ? 1 : 2 * d));
    }
}

struct CoinCase {
    const char* what;
    int difficulty;
    BigNumber greed;
    int factionCoinDrop;
    int ancientCoinDrop;
    int expeditionReward;
    bool factionSkill;
    int draw;
    int factionCoins;
    int ancientCoins;
};

class CoinRewardTest : public ExpeditionRulesTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinRewardTest, CountsThousandthsOfACoinWithThePointsInTenthsOfAPercent) {
    const CoinCase& c = GetParam();
    Point(PointType::FactionCoinDrop, c.factionCoinDrop);
    Point(PointType::AncientCoinDrop, c.ancientCoinDrop);
    Point(PointType::ExpeditionReward, c.expeditionReward);
    if (c.factionSkill) Skill(AffectType::ExpeditionSkillFactionReward);
    ScriptedDraws draws;
    draws.next = {c.draw, c.draw};
    EXPECT_EQ(ExpeditionRules::GetFactionCoinRewardValue(c.difficulty, c.greed, draws.Draw()),
              BigNumber::From(c.factionCoins));
    EXPECT_EQ(ExpeditionRules::GetAncientCoinRewardValue(c.difficulty, c.greed, draws.Draw()),
              BigNumber::From(c.ancientCoins));
}

INSTANTIATE_TEST_SUITE_P(
    Expeditions, CoinRewardTest,
    ::testing::Values(
        // A shown 50 % drop (500 tenths) is half a coin, not five.
        CoinCase{"half_a_faction_coin_met", 0, {}, 500, 0, 0, false, 500, 1, 1},
        CoinCase{"half_a_faction_coin_missed", 0, {}, 500, 0, 0, false, 501, 0, 1},
        // A 5 % reward (50 tenths) adds 5 % of a coin to each.
        CoinCase{"reward_point_adds_to_both", 1, {}, 0, 0, 50, false, 50, 2, 4},
        CoinCase{"ancient_drop_point", 2, {}, 0, 250, 0, false, 251, 0, 4},
        CoinCase{"ancient_drop_point_met", 2, {}, 0, 250, 0, false, 250, 0, 8},
        // 16 K Greediness on difficulty 0: 2 faction-coin percent, 8 ancient steps of 3 %.
        CoinCase{"greediness_steps", 0, BigNumber{0, 16}, 0, 0, 0, false, 1000, 0, 1},
        CoinCase{"greediness_steps_met", 0, BigNumber{0, 16}, 0, 0, 0, false, 20, 1, 2},
        // Greediness stops at 200 % of a faction coin and 1000 ancient steps.
        CoinCase{"greediness_clamps", 0, BigNumber::Largest(), 0, 0, 0, false, 1000, 2, 31},
        CoinCase{"faction_skill_three_more", 1, {}, 0, 0, 0, true, 1000, 6, 2}),
    [](const auto& c) { return std::string(c.param.what); });

TEST_F(ExpeditionRulesTest, GoldIsSecondsOfProductionRaisedByGreedinessAndThePointInTenths) {
    SetLevel(4, BigNumber{10}); // 6 K a second, +10 % for the Humans
    const BigNumber base = PlayerFaction()->earnPerSecond;
    ASSERT_EQ(base, (BigNumber{600, 6}));
    EXPECT_EQ(ExpeditionRules::GetMoneyRewardValue(0, BigNumber::zero), base);
    EXPECT_EQ(ExpeditionRules::GetMoneyRewardValue(2, BigNumber::zero), (BigNumber{0, 66}));
    // 10 % from 5,500 Greediness and 5 % (50 tenths) from the point.
    Point(PointType::ExpeditionReward, 50);
    EXPECT_EQ(ExpeditionRules::GetMoneyRewardValue(0, BigNumber{500, 5}),
              BigNumber::PercentageIncrease(base, 150));
    // Greediness gives at most 200 %.
    Point(PointType::ExpeditionReward, 0);
    EXPECT_EQ(ExpeditionRules::GetMoneyRewardValue(0, BigNumber::Largest()),
              BigNumber::PercentageIncrease(base, 2000));
}

} // namespace
