/*
 * Runs the unit window inside a hosted game, clicking its real buttons by scene path and reading
 * back texts, visibility and stored player data. The fixture starts as the Elves with the window
 * closed, so a test opens it first, or changes counts and expeditions behind it and then checks
 * what opening shows. Gold and keys go in through the game, time moves only when a test steps or
 * advances the host, and the interface is read after that. Lessons put into the tutorial manager
 * append to one shared log, which shows when the window reported to them and what was on screen at
 * that moment. The last test leaves the window out and collects expeditions directly.
 */
#include "game/buildings/BuyCountWindow.hpp"
#include "tests/unit/army/ArmyFixture.hpp"

using namespace Testing;

namespace {

// Rows count from zero in list order: Row(2, "buyButton") ends in "UnitItem[2]/buyButton", the
// third unit.
std::string Row(int i, const char* part) {
    return std::string("UI/Windows/UnitWindow/unitSection/scroll/listParent/UnitItem[") + std::to_string(i) +
           "]/" + part;
}
std::string Stat(const char* text) {
    return std::string("UI/Windows/UnitWindow/unitSection/stats/") + text;
}

// A lesson that writes down, at each step, what the player sees then.
class WatchLesson : public TutorialState {
public:
    // Read when a step runs, not when it is registered, so a test may set it on the lesson
    // AddLesson returns. Left empty, the log entry is just the flag and the step, such as
    // "lesson4.8".
    std::function<std::string()> look;
    // Points at the fixture's log. The actions use it without a null check, so it has to be set
    // before a step can run.
    std::vector<std::string>* seen = nullptr;

protected:
    // Each action captures its own number by value, logs it and moves the lesson one step on. A
    // lesson set to 2 therefore logs step 2 once and then waits at 3, and a second report would
    // show up as a further entry.
    void RegisterActions() override {
        for (int i = 0; i < 12; ++i)
            RegisterTutorialAction([this, i] {
                seen->push_back(stateProgressFlag + "." + std::to_string(i) + (look ? " " + look() : ""));
                SetProgress(i + 1);
            });
    }
};

class UnitWindowTest : public ArmyTest {
protected:
    // The base set-up comes first because the host and the player are used right after it. The key
    // press makes the task-bar buttons available, and Open needs one of them.
    void SetUp() override {
        ArmyTest::SetUp();
        PlayAs(FactionType::Elf);
        host.PressKey("u");
    }
    // Waits 0.3 seconds for the opening before checking the window. A failed assertion here leaves
    // only this helper, so the calling test still runs on.
    void Open() {
        ASSERT_TRUE(host.Click("UI/Taskbar/buttons/unitsBtn"));
        host.Advance(0.3);
        ASSERT_TRUE(host.Visible(Window));
    }
    void Give(const BigNumber& gold) { game().AddCurrency(gold, CurrencyType::NormalCoin); }
    BigNumber Gold() { return Currency(CurrencyType::NormalCoin); }
    // Puts a lesson into the manager's list at the given index and sets it to the step it should
    // wait for. Setting the progress logs nothing by itself; an entry appears when the game
    // reports to the lesson.
    WatchLesson& AddLesson(int index, int progress) {
        auto& lessons = scene.tutorial.manager->tutorialStateList;
        // Makes a slot for each state, null where no lesson was added. Resizing keeps what is
        // there, so a second call does not drop the first lesson.
        lessons.resize(TutorialManager::StateCount, nullptr);
        Engine::Runtime::BuildScope scope(host.Runtime());
        auto* lesson = scene.tutorial.manager->Object()
                           .CreateChild("WatchLesson" + std::to_string(index))
                           .AddComponent<WatchLesson>();
        lesson->stateProgressFlag = "lesson" + std::to_string(index);
        lesson->seen = &seen;
        lessons[static_cast<std::size_t>(index)] = lesson;
        lesson->SetProgress(progress);
        return *lesson;
    }
    std::vector<std::string> seen;
};

TEST_F(UnitWindowTest, TheRecruitListShowsTheFactionsUnitsWithTheirStatisticsAndPrices) {
    Open();
    ASSERT_EQ(window().unitSection->unitItemList.size(), 6u);
    EXPECT_EQ(host.TextAt(Row(0, "texts/unitName")), "Scout");
    EXPECT_EQ(host.Node(Row(0, "icon"))->sprite, "unit-scout");
    EXPECT_EQ(host.TextAt(Row(0, "texts/description")), "Unseen in the leaves, gone before the dew dries.");
    // The space at the end belongs to the text; the level and statistic labels carry it and the
    // price does not.
    EXPECT_EQ(host.TextAt(Row(0, "texts/levelText")), "Level: 0 ");
    EXPECT_EQ(host.TextAt(Row(0, "stats/statRap")), "Rapidity: 3 ");
    EXPECT_EQ(host.TextAt(Row(2, "stats/statStr")), "Strength: -10 ");
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy: 10");
    EXPECT_EQ(host.TextAt(Row(5, "buyButton/unitPrice")), "Buy: 50.00 M");
    // The player starts without gold, so even the cheapest unit cannot be bought.
    EXPECT_FALSE(host.Interactable(Row(0, "buyButton")));
    EXPECT_EQ(host.TextAt(Stat("totalCountText")), "Total Count: 0 ");
    EXPECT_EQ(host.TextAt(Stat("strText")), "Strength: 0 ");
}

TEST_F(UnitWindowTest, RecruitingPaysForTheBatchAndTheArmyFollows) {
    Open();
    game().SetBuyCount(BigNumber{10}, 1, true);
    // BigNumber takes groups of three digits, lowest first: {0, 200} is 200,000, and the {855,
    // 199} left after paying 145 is 199,855.
    Give(BigNumber{0, 200});
    host.Step();
    // 10 + 11 + ... + 19.
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy \xC3\x97"
                                                          "10: 145");
    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    EXPECT_EQ(Gold(), (BigNumber{855, 199}));
    EXPECT_EQ(host.TextAt(Row(0, "texts/levelText")), "Level: 10 ");
    // The next batch is priced from level 10: 20 + 21 + ... + 29 = 245. The literal is split after
    // the multiplication sign because a hex escape would otherwise take the digits of "10" as its
    // own.
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy \xC3\x97"
                                                          "10: 245");
    EXPECT_EQ(host.TextAt(Stat("totalCountText")), "Total Count: 10 ");
    EXPECT_EQ(host.TextAt(Stat("strText")), "Strength: 10 ");
    EXPECT_EQ(host.TextAt(Stat("rapText")), "Rapidity: 30 ");
    EXPECT_EQ(host.TextAt(Stat("greedText")), "Greediness: 300 ");
    EXPECT_EQ(player().GetFlag("armyTotalCount"), BigNumber{10});

    // Ten wisps weigh -100 Strength against the scouts' 10.
    ASSERT_TRUE(host.Click(Row(2, "buyButton")));
    // The panel shows the plain sum, 10 - 100 = -90, while GetArmyStat stops at zero. Code that
    // needs the army's usable Strength gets the second figure.
    EXPECT_EQ(host.TextAt(Stat("strText")), "Strength: -90 ");
    EXPECT_EQ(Army::GetArmyStat(player(), UnitStats::Strength), BigNumber::zero);
    EXPECT_EQ(host.TextAt(Stat("totalCountText")), "Total Count: 20 ");
    EXPECT_EQ(player().GetFlag("armyTotalCount"), BigNumber{20});

    // A batch the player cannot pay for changes nothing.
    const BigNumber gold = Gold();
    auto* item = window().unitSection->unitItemList[5];
    // Calls the purchase directly, past the button, so the refusal has to come from BuyUnit
    // itself. Less than 200,000 gold is left and a single unit of this row costs 50 million.
    window().unitSection->BuyUnit(std::any(item->myUnit), std::any(item));
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(player().GetUnitLevel(FactionType::Elf, 5), BigNumber::zero);
}

TEST_F(UnitWindowTest, MaxRecruitsWhatTheGoldAffordsAlsoWithACostReduction) {
    Open();
    scene.buyCountWindow->SaveBuyCount(scene.buyCountWindow->maxBuyCountPosition, true);
    host.Step();
    // When the gold buys nothing, the maximum falls back to the price of one unit, shown without a
    // count and with the button off.
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy: 10");
    EXPECT_FALSE(host.Interactable(Row(0, "buyButton")));
    // 1,000 gold: 10 + 11 + ... + 45 = 990 buys 36 scouts; a 37th costs 46.
    Give(BigNumber{0, 1});
    host.Step();
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy \xC3\x97"
                                                          "36: 990");
    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    EXPECT_EQ(player().GetUnitLevel(FactionType::Elf, 0), BigNumber{36});
    EXPECT_EQ(Gold(), BigNumber{10});
    EXPECT_EQ(host.TextAt(Row(0, "buyButton/unitPrice")), "Buy: 46");

    // 10 % off with 1,900 gold: 33 more (46 + ... + 78 = 2,046 in full, about 1,841 reduced); a
    // 34th takes it to about 1,912. The full price would allow only 31.
    player().AddPoint(PointType::UnitCostReduce, 100);
    // With the 10 gold left over this makes 1,900.
    Give(BigNumber{890, 1});
    host.Step();
    const BigNumber gold = Gold();
    ASSERT_TRUE(host.Click(Row(0, "buyButton")));
    const BigNumber bought = player().GetUnitLevel(FactionType::Elf, 0) - BigNumber{36};
    const Unit& scout = window().unitSection->unitItemList[0]->myUnit;
    EXPECT_EQ(bought, BigNumber{33});
    // The expected cost comes from the unit's own price function, from level 36 for the bought
    // count, so the test does not depend on how the reduction is rounded. The 100 is the same 10 %
    // that was added as a point.
    EXPECT_EQ(gold - Gold(), scout.GetUnitPrice(BigNumber{36}, bought, 100));
    // Proves that 33 was the maximum: the next scout costs 79 in full, about 71 reduced, and only
    // about 59 gold is left.
    EXPECT_LT(Gold(), scout.GetUnitPrice(BigNumber{36} + bought, BigNumber::one, 100));
}

TEST_F(UnitWindowTest, AGoldChangeRedrawsOnlyWhatItChanges) {
    Open();
    // The interface's periodic check (upgrades on offer, badges) stays out of the frames counted.
    scene.ui.userInterface->checkForUIUpdatesTimer = 0;
    Give(BigNumber{5});
    host.Step();
    // The cost of a frame in which only the gold amount changes, the baseline for the two frames
    // below.
    const std::size_t goldOnly = host.OpsLastFrame();
    // Still below every price: the rows send nothing.
    Give(BigNumber{1});
    host.Step();
    EXPECT_EQ(host.OpsLastFrame(), goldOnly);
    // Past the scout's price: its button and price colour change, nothing else.
    Give(BigNumber{4});
    host.Step();
    // The gold is now 5 + 1 + 4 = 10, exactly the scout's price, which is already enough. The
    // second row stays off and adds no operation.
    EXPECT_EQ(host.OpsLastFrame(), goldOnly + 2);
    EXPECT_TRUE(host.Interactable(Row(0, "buyButton")));
    EXPECT_FALSE(host.Interactable(Row(1, "buyButton")));
}

TEST_F(UnitWindowTest, LessonsHearOfTheOpeningAfterTheRowsAndExpeditionsAreCurrent) {
    Open();
    // Visits the expedition tab and closes the window on it, so that the finished expedition has
    // to appear on a section that was already shown once.
    ASSERT_TRUE(host.Click(std::string(Window) + "/tabs/expeditionTab"));
    ASSERT_TRUE(host.Click(std::string(Window) + "/closeButton"));
    host.Advance(0.3);
    // While the window is away: more scouts, and a finished expedition.
    SetCount(0, BigNumber{7});
    player().SetExpedition(0);
    AddLesson(4, 2).look = [&] {
        return window().unitSection->unitItemList[0]->levelText->GetText() + "| reward " +
               (expeditions().inProgressSection->getRewardButton->ActiveInHierarchy() ? "shown" : "hidden");
    };
    Open();
    // A single entry, with the new level and the reward button already in it, means the lesson was
    // told once and after both sections were refreshed. Told earlier, it would have logged the old
    // texts.
    EXPECT_EQ(seen, (std::vector<std::string>{"lesson4.2 Level: 7 | reward shown"}));
}

TEST_F(UnitWindowTest, TheExpeditionTabAndTheFirstRewardReportToTheirLessons) {
    AddLesson(4, 8);
    AddLesson(5, 0);
    Open();
    ASSERT_TRUE(host.Click(std::string(Window) + "/tabs/expeditionTab"));
    EXPECT_EQ(seen, (std::vector<std::string>{"lesson4.8"}));
    player().SetExpedition(1);
    // The expedition was set on the player behind the open window, so the section is refreshed by
    // hand before the reward is taken.
    expeditions().RefreshExpeditionSection();
    ScriptedDraws draws;
    draws.next = {1, 1, 1};
    expeditions().draw = draws.Draw();
    expeditions().OpenDoneSection();
    host.Advance(0.9);
    EXPECT_EQ(seen.size(), 1u) << "a second after the reward";
    // Now 1.1 seconds after the reward, past the delay that the 0.9 seconds had not yet reached.
    host.Advance(0.2);
    EXPECT_EQ(seen, (std::vector<std::string>{"lesson4.8", "lesson5.0"}));
}

TEST_F(UnitWindowTest, TheSendNoticeGoesWhenTheRecruitListShowsOrTheWindowCloses) {
    Open();
    ASSERT_TRUE(host.Click(std::string(Window) + "/tabs/expeditionTab"));
    const std::string notice = std::string(Window) + "/expeditionSection/sendArmySection/notify";
    const std::string send =
        std::string(Window) + "/expeditionSection/sendArmySection/ExpeditionBar[1]/sendButton";
    // With a key in hand the refusal is about the army's size. Its text then differs from the
    // default one about keys, which lets the checks below tell a reset from a leftover.
    game().AddCurrency(BigNumber::one, CurrencyType::ExpeditionKey);
    ASSERT_TRUE(host.Click(send));
    ASSERT_TRUE(host.Visible(notice));
    EXPECT_EQ(host.TextAt(notice + "/description"), "Required 500.00 K  total army count.");
    ASSERT_TRUE(host.Click(std::string(Window) + "/tabs/unitTab"));
    ASSERT_TRUE(host.Click(std::string(Window) + "/tabs/expeditionTab"));
    EXPECT_FALSE(host.Visible(notice));
    EXPECT_EQ(host.TextAt(notice + "/description"), "You do not have any Expedition Keys.")
        << "its text reset";

    // Closed mid-clip and opened again at once: nothing of the old refusal is left.
    ASSERT_TRUE(host.Click(send));
    ASSERT_TRUE(host.Visible(notice));
    ASSERT_TRUE(host.Click(std::string(Window) + "/closeButton"));
    host.Advance(0.3);
    Open();
    EXPECT_FALSE(host.Visible(notice));
    EXPECT_EQ(host.TextAt(notice + "/description"), "You do not have any Expedition Keys.");
    ASSERT_TRUE(host.Click(send));
    EXPECT_TRUE(host.Visible(notice)) << "a new refusal shows";
    host.Advance(2.0);
    EXPECT_FALSE(host.Visible(notice)) << "and hides itself after its clip";
}

TEST_F(UnitWindowTest, AfterAFactionChoiceTheRowsAndTheArmyAreTheNewFactions) {
    SetCount(0, BigNumber{40});
    window().unitSection->RefreshArmyStats();
    Open();
    EXPECT_EQ(host.TextAt(Stat("totalCountText")), "Total Count: 40 ");
    player().Data.Faction = FactionType::Undead;
    // The faction was written straight into the data, so this reset is what has to bring the
    // window in line with it.
    scene.ui.userInterface->ResetWindows();
    host.Step();
    ASSERT_EQ(window().unitSection->unitItemList.size(), 6u);
    EXPECT_EQ(host.TextAt(Row(0, "texts/unitName")), "Skeleton");
    // A seventh row would mean the Undead units were added behind the Elves' rows instead of
    // replacing them.
    EXPECT_FALSE(host.Exists(Row(6, "texts/unitName")));
    EXPECT_EQ(host.TextAt(Stat("totalCountText")), "Total Count: 0 ") << "the Elves' scouts stay home";
    // The flag keeps the 40 reached with the Elves, although the panel now counts the Undead army
    // and shows 0.
    EXPECT_EQ(player().GetFlag("armyTotalCount"), BigNumber{40});
}

} // namespace

namespace {

// Collected as the get-reward button collects, with every draw at its lowest (a success, and every
// coin that can drop).
Expeditions::Outcome CollectFinished(int difficulty) {
    Player::Instance()->SetExpedition(difficulty);
    ScriptedDraws draws;
    draws.next = {1, 1, 1};
    const auto outcome = Expeditions::Collect(draws.Draw());
    EXPECT_TRUE(outcome && outcome->success);
    // The expectation above does not stop the test, so a missing outcome becomes an empty one here
    // instead of being dereferenced.
    return outcome.value_or(Expeditions::Outcome{});
}

} // namespace

TEST_F(UnitWindowTest, AHardExpeditionWonWithoutStrengthIsWeakButBraveAndTheRewardListsEachCoin) {
    // The faction-coin skill runs: three more coins, times 4 on the hardest.
    player().AddAffect(AffectType::ExpeditionSkillFactionReward, 60, PointType::None, 0, true, true);
    const auto outcome = CollectFinished(2);
    EXPECT_EQ(UI::Windows::Expedition::ExpeditionSection::RewardText(outcome),
              "+ 0  Coins\n+ 12  Elven Coins\n+ 4  Ancient Coin");
    EXPECT_EQ(Currency(CurrencyType::ElvenCoin), BigNumber{12});
    EXPECT_EQ(player().GetFlag("weakButBrave"), BigNumber::one);
    EXPECT_FALSE(player().IsAffectActive(AffectType::ExpeditionSkillFactionReward))
        << "ends with the expedition";

    // Cleared so that the wins below show whether they set it again.
    game().SetFlag("weakButBrave", BigNumber::zero, true);
    SetArmy(BigNumber{0, 0, 10}, Plus(BigNumber{1}), {}, {});
    CollectFinished(2);
    EXPECT_EQ(player().GetFlag("weakButBrave"), BigNumber::zero) << "one point of Strength is not weak";
    // Strength is back at zero and only the difficulty differs from the first win, so the flag
    // staying at zero is down to the difficulty alone.
    SetArmy(BigNumber{0, 0, 10}, {}, {}, {});
    CollectFinished(1);
    EXPECT_EQ(player().GetFlag("weakButBrave"), BigNumber::zero) << "only the hardest counts";
    // All three wins count here, whatever their difficulty or Strength.
    EXPECT_EQ(player().GetFlag("expeditionSuccessCount"), BigNumber{3});
}
