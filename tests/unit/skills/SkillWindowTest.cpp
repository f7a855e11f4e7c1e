/*
 * Drives the skill window much as a player does: buttons are clicked through the host, time is
 * stepped, and texts, visibility and button states are read back. Some tests use the shipped
 * skills, those of CatalogueWindowTest three small ones with round numbers. Levels and affects
 * written straight into the player bypass the window, so such tests refresh it before they look.
 * The rest covers a restart with a running effect, the tutorial lesson that waits for the window
 * and the change of faction.
 */
#include <cmath>

#include "game/soul/FactionSelectWindow.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "tests/unit/skills/SkillsFixture.hpp"

using namespace Testing;

namespace {

// One skill of each sort the window shows differently: a time warp (no active time), a spell with
// an active time and no cooldown, and one whose cost rises past the mana maximum at level 2.
constexpr const char* WindowCatalogue = R"({"skills": [
  {"id": 0, "faction": "None", "kind": "TimeWarpSkill", "name": "Warp", "icon": "skill-time-warp",
   "description": "{0}", "maxLevel": 3, "cooldown": 600, "cooldownDecreasePerLevel": 0, "minCooldown": 0,
   "mana": 40, "manaIncreasePerLevel": 0, "cooldownAffect": "TimeWarpCooldown",
   "upgradePrice": {"value": 100}, "upgradeIncreasePrice": {"value": 100},
   "value": 60, "valueIncreasePerLevel": 0, "maxValue": 60},
  {"id": 1, "faction": "None", "kind": "TapProductionByBuildingLevelSkill", "name": "Touch",
   "icon": "skill-golden-touch", "description": "{0} {1}", "maxLevel": 5, "duration": 20,
   "durationIncreasePerLevel": 0, "maxDuration": 20, "cooldown": 0, "cooldownDecreasePerLevel": 0,
   "minCooldown": 0, "mana": 10, "manaIncreasePerLevel": 0, "skillAffect": "TapMeTheMoneyDuration",
   "cooldownAffect": "TapMeTheMoneyCooldown", "upgradePrice": {"value": 100},
   "upgradeIncreasePrice": {"value": 0}, "buildingId": 0, "value": 1, "maxValue": 100},
  {"id": 0, "faction": "Human", "kind": "PointSkill", "name": "Greed", "icon": "skill-market-day",
   "description": "{0}", "maxLevel": 5, "duration": 30, "durationIncreasePerLevel": 0,
   "maxDuration": 30, "cooldown": 300, "cooldownDecreasePerLevel": 0, "minCooldown": 0, "mana": 90,
   "manaIncreasePerLevel": 20, "skillAffect": "BruteMoneyDuration", "cooldownAffect": "BruteMoneyCooldown",
   "upgradePrice": {"value": 100}, "upgradeIncreasePrice": {"value": 0}, "pointType": "TotalProduction",
   "value": 100, "valueIncreasePerLevel": 0, "maxValue": 100}
]})";

// A lesson that counts how often its next action is asked for.
class CountingLesson : public TutorialState {
public:
    int performed = 0;

protected:
    // Performing action i moves the progress to i + 1: the one at index 2 runs at progress 2 and
    // leaves 3. The index is captured by copy, as the loop variable is gone when the action runs.
    void RegisterActions() override {
        for (int i = 0; i < 4; ++i)
            RegisterTutorialAction([this, i] {
                ++performed;
                SetProgress(i + 1);
            });
    }
};

class SkillWindowTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        PlayAs(FactionType::Human);
    }
    // Row i of the window is element i of createdSkills, so Row(i) and Item(i, ...) mean the same
    // skill. The index is not checked.
    const Skill& Row(int i) { return *window().createdSkills[static_cast<std::size_t>(i)]; }
    bool Shown(const std::string& path) { return host.Visible(path); }
    // Two clicks that reach the game in the same frame, before anything is redrawn.
    void DoubleClick(const std::string& path) {
        // The node is looked up once and its id used twice, with no step in between. The second
        // click thus meets a button that has not been redrawn, and the action behind it has to
        // refuse.
        const MirrorNode* n = host.Node(path);
        ASSERT_NE(n, nullptr) << path;
        host.Runtime().Click(n->id);
        host.Runtime().Click(n->id);
        host.Step();
    }
};

TEST_F(SkillWindowTest, TheGeneralSpellsComeFirstThenThoseOfThePlayersFaction) {
    struct Case {
        FactionType faction;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {FactionType::Human,
         {"Time Warp", "Golden Touch", "Market Day", "King's Tribute", "Scout's Blessing"}},
        {FactionType::Elf, {"Time Warp", "Golden Touch", "Moonwell Blessing", "Swift Wind", "Harvest Song"}},
        {FactionType::Undead, {"Time Warp", "Golden Touch", "Bone Tithe", "Eternal Slumber", "Coin Reaper"}},
        {FactionType::Orc, {"Time Warp", "Golden Touch", "Forge Overheat", "War Spoils", "Bloodrage"}},
    };
    for (const Case& c : cases) {
        // The faction is written directly, past the faction choice, so the steps that follow from
        // it are made by hand. The manager's list comes first, as the rows are built from it.
        player().Data.Faction = c.faction;
        skills().ReloadSkillList();
        window().ResetWindow();
        host.Step();
        std::vector<std::string> names;
        for (const Skill* skill : window().createdSkills)
            names.push_back(skill->Name);
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(SkillWindowTest, ARowShowsTheSkillsNumbersInTheirFormats) {
    // The numbers are those of the shipped skills. A time in hours shows its zero minutes and
    // seconds, while 15 minutes come without seconds; level and price end in a blank.
    OpenWindow();
    EXPECT_EQ(host.TextAt(Item(0, "texts/skillName")), "Time Warp");
    EXPECT_EQ(host.TextAt(Item(0, "texts/level")), "Level: 0 ");
    EXPECT_EQ(host.TextAt(Item(0, "texts/stats/cooldown")), "Cooldown: 1h 0m 0s");
    EXPECT_EQ(host.TextAt(Item(0, "texts/stats/manaText")), "Mana: 40");
    EXPECT_FALSE(Shown(Item(0, "texts/stats/duration"))) << "a time warp has no active time";
    EXPECT_EQ(host.TextAt(Item(0, "buttons/price/upgradeCost")), "6.00 M ");
    EXPECT_EQ(host.TextAt(Item(0, "buttons/upgradeButton/upgradeButtonText")), "Learn");
    EXPECT_EQ(host.Node(Item(0, "iconBox/skillIcon"))->sprite, "skill-time-warp");
    EXPECT_EQ(host.TextAt(Item(1, "texts/stats/duration")), "Duration: 30s");
    EXPECT_EQ(host.TextAt(Item(1, "texts/stats/cooldown")), "Cooldown: 15m");
    EXPECT_EQ(host.TextAt(Item(2, "texts/description")),
              "Every building produces 50% more while the market is open.");
    EXPECT_FALSE(host.Interactable(Item(0, "buttons/useButton"))) << "not learned";
    EXPECT_FALSE(host.Interactable(Item(0, "buttons/upgradeButton"))) << "no gold";
    EXPECT_EQ(host.TextAt("UI/Windows/SkillWindow/mana/manaRegen"), "Reg. 1/s");
}

class CatalogueWindowTest : public SkillWindowTest {
protected:
    void SetUp() override {
        SkillWindowTest::SetUp();
        UseCatalogue(WindowCatalogue);
    }
};

TEST_F(CatalogueWindowTest, LevellingPaysRaisesTheLevelAndStopsAtTheTopWithMax) {
    OpenWindow();
    // The price grows by 100 with the level, so the three upgrades cost 100, 200 and 300: 1000
    // falls to 900 and in the end to 400.
    Give(1000);
    host.Step();
    ASSERT_TRUE(host.Interactable(Item(0, "buttons/upgradeButton")));
    ASSERT_TRUE(host.Click(Item(0, "buttons/upgradeButton")));
    EXPECT_EQ(Gold(), BigNumber{900});
    EXPECT_EQ(host.TextAt(Item(0, "texts/level")), "Level: 1 ");
    EXPECT_EQ(host.TextAt(Item(0, "buttons/price/upgradeCost")), "200 ");
    EXPECT_EQ(host.TextAt(Item(0, "buttons/upgradeButton/upgradeButtonText")), "Upgrade");
    EXPECT_TRUE(host.Interactable(Item(0, "buttons/useButton")));
    ASSERT_TRUE(host.Click(Item(0, "buttons/upgradeButton")));
    ASSERT_TRUE(host.Click(Item(0, "buttons/upgradeButton")));
    EXPECT_EQ(Gold(), BigNumber{400});
    EXPECT_EQ(host.TextAt(Item(0, "buttons/price/upgradeCost")), "MAX");
    EXPECT_FALSE(Shown(Item(0, "buttons/upgradeButton")));
    // Every other skill is still below its top: no achievement yet.
    EXPECT_EQ(player().GetFlag("maxSkill"), BigNumber::zero);
    // Row 1 is set to its top and row 2 to one below it, so the next upgrade is the last one open.
    // The levels go straight into the record, which is why the rows are refreshed by hand.
    SetLevel(Row(1), 5);
    SetLevel(Row(2), 4);
    window().RefreshSkillItems();
    // At level 5 this spell costs 90 + 4 * 20 = 170 mana. With the usual maximum of 100 the
    // upgrade would be refused and the flag could not be reached.
    SetPoint(PointType::MaxMana, 200);
    Give(1000);
    host.Step();
    ASSERT_TRUE(host.Click(Item(2, "buttons/upgradeButton")));
    EXPECT_EQ(player().GetFlag("maxSkill"), BigNumber::one);
}

// The offer looks at the cost after the upgrade, not the present one, so gold can't be spent on a
// level that makes the spell uncastable.
TEST_F(CatalogueWindowTest, AnUpgradeIsOfferedOnlyWhenTheNextLevelStaysCastable) {
    OpenWindow();
    Give(10'000);
    const Skill& greed = Row(2); // 90 mana at level 1, 110 at level 2; the maximum is 100
    struct Case {
        const char* what;
        int level;
        std::function<void()> given;
        bool offered;
    };
    const Case cases[] = {
        {"learning it: 90 mana", 0, [] {}, true},
        {"level 1 to 2: 110 mana would never cast, though 90 does now", 1, [] {}, false},
        {"cooling down", 0,
         [&] { player().AddAffect(AffectType::BruteMoneyCooldown, 60, PointType::None, 0, true, true); },
         false},
        {"not enough gold", 0, [&] { player().SetCurrency(BigNumber{99}, CurrencyType::NormalCoin); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player: without this reset the cooldown or the 99 gold of one row
        // would decide the next.
        player().Data.Affects.clear();
        player().SetCurrency(BigNumber{10'000}, CurrencyType::NormalCoin);
        SetLevel(greed, c.level);
        c.given();
        window().RefreshUpgradeButtons();
        host.Step();
        EXPECT_EQ(host.Interactable(Item(2, "buttons/upgradeButton")), c.offered);
        // The action asks again itself: a refused upgrade changes nothing.
        const BigNumber gold = Gold();
        EXPECT_EQ(skills().UpgradeSkill(greed), c.offered);
        EXPECT_EQ(greed.GetLevelInt(), c.level + (c.offered ? 1 : 0));
        // Gold stays equal exactly when the upgrade was refused.
        EXPECT_EQ(Gold() == gold, !c.offered);
    }
    player().Data.Affects.clear();
    SetLevel(greed, 1);
    EXPECT_TRUE(greed.OnUse());
    EXPECT_EQ(Point(PointType::Mana), 10);
}

TEST_F(CatalogueWindowTest, ADoubleClickCastsOnceAndPaysOnce) {
    OpenWindow();
    // Just the price of level 1; a second upgrade would have to pay 200.
    Give(100);
    host.Step();
    DoubleClick(Item(0, "buttons/upgradeButton"));
    EXPECT_EQ(Row(0).GetLevelInt(), 1);
    EXPECT_EQ(Gold(), BigNumber::zero);

    const BigNumber gold = Gold();
    DoubleClick(Item(0, "buttons/useButton"));
    // One cast takes 40 of the 100 mana. A second would still have been affordable, leaving 20, so
    // it is the cooldown begun by the first that has to stop it.
    EXPECT_EQ(Point(PointType::Mana), 60);
    // A time warp pays one minute of the production, once.
    EXPECT_EQ(Gold(), gold + PlayerFaction()->earnPerSecond * BigNumber{60});
    EXPECT_TRUE(player().IsAffectActive(AffectType::TimeWarpCooldown));
}

TEST_F(CatalogueWindowTest, ACooldownCountsDownOverTheIconAndEndsWithItsAffect) {
    OpenWindow();
    SetLevel(Row(0), 1);
    window().RefreshSkillItems();
    host.Step();
    ASSERT_TRUE(host.Click(Item(0, "buttons/useButton")));
    // No active time, so no icon; the cooldown shows at once.
    EXPECT_FALSE(host.Exists(Icon(0, "durationText")));
    EXPECT_TRUE(Shown(Item(0, "iconBox/cooldownLeftTime")));
    EXPECT_EQ(host.TextAt(Item(0, "iconBox/cooldownLeftTime")), "10:00");
    EXPECT_FLOAT_EQ(host.Node(Item(0, "iconBox/cooldownBackgroundLeft"))->fill, 1.0f);
    EXPECT_FALSE(host.Interactable(Item(0, "buttons/useButton")));
    // The half second puts the reading between two ticks, away from the moment the count changes.
    // After 60 ticks 600 - 60 = 540 seconds are left.
    host.Advance(60.5);
    EXPECT_EQ(host.TextAt(Item(0, "iconBox/cooldownLeftTime")), "9:00");
    EXPECT_FLOAT_EQ(host.Node(Item(0, "iconBox/cooldownBackgroundLeft"))->fill, 540.0f / 600.0f);

    // The cooldowns are cut to nothing while one runs: the fill divides by 0 no more.
    SetPoint(PointType::SkillCooldownReduce, 1000);
    EXPECT_EQ(Row(0).GetCooldown(), 0);
    host.Advance(1);
    const float fill = host.Node(Item(0, "iconBox/cooldownBackgroundLeft"))->fill;
    EXPECT_FALSE(std::isnan(fill) || std::isinf(fill));
    // With a full cooldown of 0 the expected fill is 0, an empty overlay, though the affect itself
    // still has almost nine minutes to run.
    EXPECT_EQ(fill, 0.0f);

    // Removed early: the display ends within its refresh and the button comes back.
    player().RemoveAffect(AffectType::TimeWarpCooldown);
    host.Advance(1);
    EXPECT_FALSE(Shown(Item(0, "iconBox/cooldownLeftTime")));
    EXPECT_TRUE(host.Interactable(Item(0, "buttons/useButton")));
}

TEST_F(CatalogueWindowTest, AnActiveTimeHasAnIconThatCountsDownAndGoes) {
    OpenWindow();
    SetLevel(Row(1), 1);
    window().RefreshSkillItems();
    host.Step();
    ASSERT_TRUE(host.Click(Item(1, "buttons/useButton")));
    // Icons are numbered by running effect and not by row: row 1 is cast and gets icon 0.
    ASSERT_TRUE(Shown(Icon(0, "durationText")));
    EXPECT_EQ(host.TextAt(Icon(0, "durationText")), "20");
    EXPECT_EQ(host.Node(Icon(0, "skillIcon"))->sprite, "skill-golden-touch");
    // A cooldown of 0: the cast button waits for the active time alone.
    EXPECT_FALSE(host.Interactable(Item(1, "buttons/useButton")));
    host.Advance(5);
    EXPECT_EQ(host.TextAt(Icon(0, "durationText")), "15");
    // A faction reload rebuilds the window: the running effect gets its icon back.
    window().ResetWindow();
    host.Step();
    ASSERT_TRUE(Shown(Icon(0, "durationText")));
    // 5 + 16 = 21 seconds since the cast, one more than the active time of 20.
    host.Advance(16);
    EXPECT_FALSE(host.Exists(Icon(0, "durationText")));
    EXPECT_TRUE(host.Interactable(Item(1, "buttons/useButton")));
}

// It derives from SkillsTest and adds no SetUp that picks a faction, so the test can store its own
// record before it calls Start().
class RestartTest : public SkillsTest {};

TEST_F(RestartTest, ARunningEffectGetsItsIconBackAfterARestart) {
    // A record saved while Golden Touch ran, as a restart loads it.
    PlayerData data = Record(FactionType::Human);
    // Index 0 is the table of None and index 1 the id, so this sets Golden Touch to level 1.
    data.Skills[0].data[1].data = BigNumber::one;
    data.Affects.push_back(
        {AffectType::TapMeTheMoneyDuration, PointType::TapProductionOfTotalPct, 10, 25, false});
    // Stored before the start, so that the game finds the affect in the record it loads. No cast
    // happens in this test, and the icon can come only from that affect.
    StoreConsent();
    StoreRecord(data);
    Start();
    Load();
    OpenWindow();
    ASSERT_TRUE(host.Visible(Icon(0, "durationText")));
    EXPECT_EQ(host.Node(Icon(0, "skillIcon"))->sprite, "skill-golden-touch");
    EXPECT_FALSE(host.Interactable(Item(1, "buttons/useButton")));
}

TEST_F(SkillWindowTest, OpeningTellsTheSpellLessonWhenItWaitsForIt) {
    auto& lessons = scene.tutorial.manager->tutorialStateList;
    // The list is sized first so that the slot the window names exists; slots added here start as
    // null.
    lessons.resize(TutorialManager::StateCount, nullptr);
    CountingLesson* lesson = nullptr;
    {
        // The scope ends before the first step, so the lesson has its flag and its slot when the
        // frame runs.
        Engine::Runtime::BuildScope scope(host.Runtime());
        lesson = scene.tutorial.manager->Object().CreateChild("SpellLesson").AddComponent<CountingLesson>();
        lesson->stateProgressFlag = "spellLesson";
        lessons[UI::Windows::SkillWindow::TutorialState] = lesson;
    }
    host.Step();
    lesson->SetProgress(1);
    window().OpenWindow();
    host.Advance(0.5);
    EXPECT_EQ(lesson->performed, 0) << "progress 1 is not the step that waits for the window";
    // The lesson is told on opening, so the window has to be closed before the next try.
    CloseWindow();
    lesson->SetProgress(2);
    window().OpenWindow();
    host.Advance(0.5);
    // Told once, at progress 2: the action ran one time and moved the progress to 3, and the open
    // window does not ask for another.
    EXPECT_EQ(lesson->performed, 1);
    EXPECT_EQ(lesson->GetProgress(), 3);
}

TEST_F(SkillWindowTest, TheFactionChoiceListsTheNewFactionsSpells) {
    OpenWindow();
    ASSERT_EQ(window().createdSkills.size(), 5u);
    scene.factionSelectWindow->OpenWindow();
    host.Advance(0.5);
    scene.factionSelectWindow->SetFaction(FactionType::Orc);
    // The change of faction runs over several frames. The rows may still be the old ones until
    // IsReloading() turns false, so the names are read after that.
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionSelectWindow->IsReloading(); }, 15));
    std::vector<std::string> names;
    for (const Skill* skill : window().createdSkills)
        names.push_back(skill->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Time Warp", "Golden Touch", "Forge Overheat", "War Spoils",
                                               "Bloodrage"}));
    // Five in the list and five rows, as before the change: the Human spells were replaced, and
    // the Orc ones were not appended to them.
    EXPECT_EQ(skills().skillList.size(), 5u);
}

} // namespace
