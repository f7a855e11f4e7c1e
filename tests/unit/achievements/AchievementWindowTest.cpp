/*
 * Plays the achievement window through the running game: tests set counters, press buttons by
 * their view path, and read back texts, sprites, the player's progress and the stored save. Most
 * tests on tiers swap in a small catalogue with a single tap achievement, while the badge tests
 * use the shipped one. A saved player has to be stored before the game starts, and a changed
 * counter needs a step before the view is checked. The fixture's helpers take care of both.
 */
#include <memory>
#include <vector>

#include "game/achievements/AchievementWindow.hpp"
#include "game/soul/SoulData.hpp"
#include "tests/unit/numbers/NumberPrinting.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;
using Achievements::AchievementData;
using Achievements::ProgressAchievement;

namespace {

constexpr const char* Window = "UI/Windows/AchievementWindow";
constexpr const char* Badge = "UI/Taskbar/buttons/achievBtn/achievementNotify";

// The id is part of the row's node name: Row(12, "side/completed") ends in
// AchievementItem[12]/side/completed.
std::string Row(int id, const std::string& part) {
    return std::string(Window) + "/scroll/listParent/AchievementItem[" + std::to_string(id) + "]/" + part;
}

// A catalogue of one achievement on the taps, with these tiers: {requirement, gems}.
AchievementData TapCatalogue(const std::vector<std::pair<MoneyProto, int>>& tiers) {
    AchievementData data;
    auto a = std::make_unique<ProgressAchievement>();
    // Tests use this id both for the row and as the index into the player's achievements.
    a->Id = 0;
    a->Name = "Tapper";
    a->Description = "Taps: {0}";
    a->ProgressFlagName = "tapCount";
    for (const auto& [required, gems] : tiers) {
        // One push to each list per tier keeps requirement and reward at the same index.
        a->RequiredProgress.push_back(required);
        a->ObtainProgressReward.push_back(MoneyProto(static_cast<float>(gems), BigNumberPostfix::none));
    }
    data.achievementList.push_back(std::move(a));
    // Runs once the entry is in the list; the window tests expect totals over its tiers, such as
    // the 3 in "0/3".
    data.Count();
    return data;
}

MoneyProto Of(float value, BigNumberPostfix postfix = BigNumberPostfix::none) {
    return MoneyProto(value, postfix);
}

class AchievementWindowTest : public SoulGame {
protected:
    // Overwrites the faction with Human, whatever the caller passed, and stores the player before
    // Start so that the game loads it.
    void Play(PlayerData data = {}) {
        data.Faction = FactionType::Human;
        Store(data);
        Start();
    }
    UI::Windows::AchievementWindow& window() { return *scene.achievementWindow; }
    // Returns false when the click fails or the window doesn't open within the limit, so callers
    // should assert on it. The extra step gives the open window one more frame before anything is
    // read.
    bool Open() {
        if (!host().Click("UI/Taskbar/buttons/achievBtn")) return false;
        if (!host().StepUntil([this] { return window().IsOpen(); }, 2)) return false;
        host().Step();
        return true;
    }
    // Sets the counter to this value rather than adding to it, then runs a frame so an open window
    // can follow.
    void SetTaps(const BigNumber& taps) {
        game().SetFlag("tapCount", taps, true);
        host().Step();
    }
    // Two presses in one frame.
    void DoubleCollect(int id) {
        // The row must already exist, so the window has to be opened first. The id is looked up
        // once and no step lies between the clicks, so the second press comes before the view had
        // a frame to hide the button.
        const std::uint32_t node = host().Node(Row(id, "side/collectButton"))->id;
        host().Runtime().Click(node);
        host().Runtime().Click(node);
        host().Step();
    }
    // Gives the star sprites in child order, one for each tier.
    std::vector<std::string> Stars(int id) {
        std::vector<std::string> out;
        const MirrorNode* stars = host().Node(Row(id, "texts/stars"));
        for (std::uint32_t child : stars->children)
            out.push_back(host().View().Get(child)->sprite);
        return out;
    }
};

TEST_F(AchievementWindowTest, TiersAreCollectedOneAtATimeWithTheirStarsAndGems) {
    Play();
    const AchievementData data = TapCatalogue({{Of(10), 5}, {Of(100), 10}, {Of(1, BigNumberPostfix::K), 20}});
    // The window is given a pointer, so the local catalogue has to outlive every step and click
    // below.
    window().achievData = &data;
    SetTaps(BigNumber::From(2500)); // past every tier at once
    ASSERT_TRUE(Open());
    EXPECT_EQ(host().TextAt(Row(0, "texts/nameText")), "Tapper");
    EXPECT_EQ(host().TextAt(std::string(Window) + "/completedAchievementsText"), "Completed: 0/3");
    const std::vector<std::string> full = {"star-full", "star-full", "star-full"};
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        // 2500 taps pass 10, 100 and 1000, so the button must be back after each collection
        // without any new tap; each press takes one tier only.
        ASSERT_TRUE(host().Visible(Row(0, "side/collectButton"))) << "shown again at once";
        EXPECT_FALSE(host().Visible(Row(0, "texts/progressBarBackground")));
        ASSERT_TRUE(host().Click(Row(0, "side/collectButton")));
        EXPECT_EQ(player().GetAchievementProgress(0), tier + 1);
        // The tier and its gems are in the store together, before any autosave.
        const auto stored = Stored();
        // Guards the dereferences below when nothing was stored.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Achievements[0].progress, tier + 1);
        EXPECT_EQ(stored->Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value,
                  Amount(CurrencyType::Gem));
        std::vector<std::string> expected(3, "star-empty");
        // Collected tiers fill from the front: after tier 1 the row reads full, full, empty.
        for (int s = 0; s <= tier; ++s)
            expected[static_cast<std::size_t>(s)] = "star-full";
        EXPECT_EQ(Stars(0), expected);
        EXPECT_EQ(host().TextAt(std::string(Window) + "/completedAchievementsText"),
                  "Completed: " + std::to_string(tier + 1) + "/3");
    }
    EXPECT_EQ(Amount(CurrencyType::Gem), BigNumber{35}) << "5 + 10 + 20, each once";
    // Completed: no bar, no gems, no button; a late press stores no fourth tier.
    EXPECT_TRUE(host().Visible(Row(0, "side/completed")));
    for (const char* part : {"side/collectButton", "side/gems", "texts/progressBarBackground"})
        EXPECT_FALSE(host().Visible(Row(0, part))) << part;
    // Calls the row directly, past the hidden button, so the guard in CollectReward itself is what
    // gets tested.
    window().achievementItemList[0]->CollectReward();
    EXPECT_EQ(player().GetAchievementProgress(0), 3);
    EXPECT_EQ(Amount(CurrencyType::Gem), BigNumber{35});
}

TEST_F(AchievementWindowTest, TheRowCountsTowardItsTierAndSaysWhatItNeeds) {
    Play();
    const AchievementData data = TapCatalogue({{Of(10), 5}, {Of(100), 10}});
    window().achievData = &data;
    SetTaps(BigNumber{4});
    ASSERT_TRUE(Open());
    EXPECT_EQ(host().TextAt(Row(0, "texts/descriptionText")), "Taps: 10 ");
    EXPECT_EQ(host().TextAt(Row(0, "texts/progressText")), "4 /10 ");
    EXPECT_EQ(host().TextAt(Row(0, "side/gems/gemText")), "5 ");
    // 4 of 10 taps fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(host().Node(Row(0, "texts/progressBarBackground/progressBar"))->fill, 0.4f);
    EXPECT_FALSE(host().Visible(Row(0, "side/collectButton")));
    SetTaps(BigNumber{10}); // while the window shows
    ASSERT_TRUE(host().Visible(Row(0, "side/collectButton")));
    ASSERT_TRUE(host().Click(Row(0, "side/collectButton")));
    EXPECT_EQ(host().TextAt(Row(0, "texts/descriptionText")), "Taps: 100 ");
    // The counter isn't reset by collecting: the same 10 taps now count toward 100. The numbers
    // end in a space because no postfix follows them.
    EXPECT_EQ(host().TextAt(Row(0, "texts/progressText")), "10 /100 ");
    EXPECT_EQ(host().TextAt(Row(0, "side/gems/gemText")), "10 ");
}

// Past 2^24 (floats there are 4 apart at 33 M) and near a billion a float share of the counter
// rounds up to a whole bar; the button follows the counter itself.
struct CollectCase {
    MoneyProto required;
    BigNumber taps;
    bool collectable;
};

void PrintTo(const CollectCase& c, std::ostream* os) {
    *os << c.required.GetMoney().ToString() << "needed, " << c.taps.ToString() << "tapped";
}

// Combines the fixture with WithParamInterface, since TestWithParam would bring in a second Test
// base.
class CollectGate : public AchievementWindowTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(CollectGate, TheButtonShowsAndPaysExactlyAtTheRequirementAndOnlyOnce) {
    const CollectCase& c = GetParam();
    Play();
    // The second tier, 900 T, is out of reach in every case, so a second payment could come only
    // from paying the first tier twice.
    const AchievementData data = TapCatalogue({{c.required, 7}, {Of(900, BigNumberPostfix::T), 9}});
    window().achievData = &data;
    SetTaps(c.taps);
    ASSERT_TRUE(Open());
    EXPECT_EQ(host().Visible(Row(0, "side/collectButton")), c.collectable);
    EXPECT_LT(host().Node(Row(0, "texts/progressBarBackground/progressBar"))->fill, 1.0f);
    // A double press, and a press on a button a stale screen still shows.
    DoubleCollect(0);
    window().achievementItemList[0]->CollectReward();
    // Three attempts were made in all: a reached tier pays its 7 gems once, an unreached one pays
    // nothing even though its hidden button was pressed.
    EXPECT_EQ(player().GetAchievementProgress(0), c.collectable ? 1 : 0);
    EXPECT_EQ(Amount(CurrencyType::Gem), BigNumber::From(c.collectable ? 7 : 0));
}

// Each requirement is tried one tap short and exactly met. As a float, 999,999,999 / 1,000,000,000
// rounds to 1, so a test on the share would open the button a tap early. 5,000,000,000 also lies
// beyond 32 bits.
INSTANTIATE_TEST_SUITE_P(
    NearTheEdgesOfFloats, CollectGate,
    ::testing::Values(CollectCase{Of(33.554f, BigNumberPostfix::M), BigNumber::From(33'553'999), false},
                      CollectCase{Of(33.554f, BigNumberPostfix::M), BigNumber::From(33'554'000), true},
                      CollectCase{Of(1, BigNumberPostfix::B), BigNumber::From(999'999'999), false},
                      CollectCase{Of(1, BigNumberPostfix::B), BigNumber::From(1'000'000'000), true},
                      CollectCase{Of(1, BigNumberPostfix::B), BigNumber::From(5'000'000'000), true},
                      CollectCase{Of(1.5f, BigNumberPostfix::B), BigNumber::From(1'499'999'999), false},
                      CollectCase{Of(1.5f, BigNumberPostfix::B), BigNumber::From(1'500'000'000), true}));

TEST_F(AchievementWindowTest, TheBadgeShowsWhatCanBeCollectedBeforeTheWindowWasEverOpened) {
    PlayerData data;
    data.Flags = {{"humanPlayCount", BigNumber{3}}};
    // Play counts pay at 1, 3 and 10. With one tier collected the next asks for 3, which the
    // stored count meets exactly.
    data.Achievements[12].progress = 1; // the first reign was collected; the third waits
    Play(data);
    EXPECT_TRUE(host().Visible(Badge)) << "found by the scan after loading";
    ASSERT_TRUE(Open());
    EXPECT_FALSE(host().Visible(Badge)) << "opening puts it away, even with something to collect";
    EXPECT_TRUE(host().Visible(Row(12, "side/collectButton")));
    game().AddFlag("tapCount", BigNumber{100}, true);
    host().Step();
    EXPECT_TRUE(host().Visible(Row(0, "side/collectButton"))) << "the open window's rows follow";
    EXPECT_FALSE(host().Visible(Badge)) << "not while the window shows";
    window().CloseWindow();
    host().Advance(0.5);
    // A counter that reaches a tier raises it at once; one that does not leaves it down.
    game().AddFlag("earnedMoney", BigNumber{3}, true);
    host().Step();
    // Rows 12 and 0 still wait to be collected, so a badge that stays down shows that a changed
    // counter is judged alone, without a new scan of all rows.
    EXPECT_FALSE(host().Visible(Badge));
    game().AddFlag("soulTravel", BigNumber{1}, true);
    host().Step();
    EXPECT_TRUE(host().Visible(Badge));
}

TEST_F(AchievementWindowTest, TheFactionReloadScansAgainAndCountsThePlayOfTheChoice) {
    PlayerData data;
    // Two reigns fall one short of the second tier, so the badge starts down; choosing the Elves
    // again makes it three.
    data.Flags = {{"elfPlayCount", BigNumber{2}}};
    data.Achievements[13].progress = 1;
    // Gives exactly the coins the first soul travel costs, or the travel button could not be used.
    data.Currencies[static_cast<std::size_t>(CurrencyType::NormalCoin)].Value =
        SoulData::Get().GetTravelCost(BigNumber::zero);
    Play(data);
    EXPECT_FALSE(host().Visible(Badge));
    ASSERT_TRUE(OpenSoul());
    ASSERT_TRUE(host().Click("UI/Windows/SoulWindow/travel/soulTravelButton"));
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    ASSERT_TRUE(Choose(FactionType::Elf));
    ASSERT_TRUE(FinishReload());
    EXPECT_TRUE(host().Visible(Badge)) << "the third reign as the Elves and the first soul travel";
    ASSERT_TRUE(Open());
    EXPECT_TRUE(host().Visible(Row(13, "side/collectButton")));
    // Row 10 is the soul travel counter, which this one journey brings to its first tier.
    EXPECT_TRUE(host().Visible(Row(10, "side/collectButton")));
    // Only the tier collected in the save counts as completed; the two that wait do not.
    EXPECT_EQ(host().TextAt(std::string(Window) + "/completedAchievementsText"),
              "Completed: 1/" + std::to_string(AchievementData::Get().AllAchievementCount));
}

} // namespace
