#include "game/army/UnitWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "tests/unit/tutorial/LessonsFixture.hpp"

using namespace Testing;

namespace {

// What the table needs to know of each lesson, by position in the list.
struct Lesson {
    int actions;
    // The text of its first action.
    const char* firstText;
    // The task-bar buttons it reveals, the first one with its first steps.
    std::vector<const char*> buttons;
};
const Lesson Lessons[] = {
    {4, "taps.firstChoice", {}},
    {9, "buildings.openWindow", {"buildingBtn", "upgradeBtn"}},
    {8, "achievements.openWindow", {"achievBtn", "itemshopBtn"}},
    {4, "spells.openWindow", {"spellBtn"}},
    {12, "expeditions.openWindow", {"unitsBtn"}},
    {5, "artefacts.openWindow", {"artifactsBtn"}},
    {10, "soul.allBuildings", {"soulBtn"}},
    {3, "faction.welcome", {}},
};
// The order a player meets the lessons in.
constexpr int PlayOrder[] = {7, 0, 1, 2, 3, 4, 5, 6};
// The building whose purchase starts a lesson.
int StartingBuilding(int lesson) {
    switch (lesson) {
    case 2:
        return 3;
    case 3:
        return 5;
    case 4:
        return 7;
    case 6:
        return 9;
    default:
        return -1;
    }
}

struct Case {
    int lesson;
    int progress;
};

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int lesson = 0; lesson < 8; ++lesson) {
        for (int p = 0; p < Lessons[lesson].actions; ++p)
            cases.push_back({lesson, p});
        cases.push_back({lesson, 100});
    }
    return cases;
}

// The game closed inside a lesson at some step, and started again: the lesson's next action is
// within reach, and the task bar shows the buttons of the lessons done and no other.
class RestartTest : public LessonsTest, public ::testing::WithParamInterface<Case> {
protected:
    // The lessons before this one done, this one at its step; a faction chosen unless the
    // restart came before the choice.
    PlayerData RecordAt(Case c) {
        PlayerData data;
        const bool beforeChoice = c.lesson == 7 && c.progress < 2;
        data.Faction = beforeChoice ? FactionType::None : FactionType::Human;
        const auto& flags = TutorialCatalogue::Get().lessons;
        for (int lesson : PlayOrder) {
            const std::string& flag = flags[static_cast<std::size_t>(lesson)].flag;
            if (lesson == c.lesson) {
                if (c.progress > 0) data.Flags.push_back({flag, BigNumber::From(c.progress)});
                break;
            }
            data.Flags.push_back({flag, BigNumber{100}});
        }
        // An army to send on an expedition.
        data.Units[static_cast<std::size_t>(FactionType::Human)].data[0].data = BigNumber{500};
        data.Currencies[static_cast<std::size_t>(CurrencyType::ExpeditionKey)].Value = BigNumber{3};
        return data;
    }
    bool Done(int lesson, Case c) {
        for (int l : PlayOrder) {
            if (l == c.lesson) return lesson == c.lesson && c.progress >= 100;
            if (l == lesson) return true;
        }
        return false;
    }
    // The event that starts a lesson, as the player makes it happen.
    void StartingEvent(int lesson) {
        if (lesson == 1) {
            for (int i = 0; i < 12 && Progress(1) == 0; ++i)
                Tap();
        } else if (lesson == 5) {
            ASSERT_TRUE(host.Visible("UI/Taskbar/buttons/unitsBtn"));
            PressTaskButton("unitsBtn");
            const std::string units = "UI/Windows/UnitWindow";
            Press(units + "/tabs/expeditionTab");
            Press(units + "/expeditionSection/sendArmySection/ExpeditionBar[0]/sendButton");
            host.Advance(0.3);
            Press("UI/Windows/AskWindow/acceptButton");
            host.Advance(0.3);
            host.Background(3600);
            host.Advance(1.5);
            if (!host.Visible(units)) PressTaskButton("unitsBtn");
            scene.unitWindow->expeditionSection->draw = draws.Draw();
            draws.next = {1, 1000, 1000};
            Press(units + "/expeditionSection/inProgressSection/getRewardButton");
            host.Advance(1.1);
        } else if (int building = StartingBuilding(lesson); building >= 0) {
            GiveGold(1, BigNumberPostfix::T);
            BuyBuilding(building);
        }
    }
};

TEST_P(RestartTest, TheNextActionIsWithinReachAndTheTaskBarShowsWhatTheLessonsRevealed) {
    const Case c = GetParam();
    StoreConsent();
    StoreRecord(RecordAt(c));
    Start();
    Load();
    ASSERT_TRUE(host.StepUntil([&] { return !host.Visible("UI/Windows/LoadingWindow"); }, 2));
    host.Advance(0.2);

    // The buttons of the lessons done show; no lesson under way has revealed anything yet.
    for (int lesson = 0; lesson < 8; ++lesson)
        for (const char* b : Lessons[lesson].buttons)
            EXPECT_EQ(ShowsButton(b), Done(lesson, c)) << b;

    if (c.progress >= 100) {
        EXPECT_EQ(Progress(c.lesson), 100);
        if (c.lesson == 6) {
            EXPECT_FALSE(host.Visible(Panel)) << "every lesson done: nothing more to say";
        }
        return;
    }
    // A restart during the faction reload: the choice is made, so the faction lesson is over and
    // the first lesson goes on.
    const int next = c.lesson == 7 && c.progress == 2 ? 0 : c.lesson;
    if (c.lesson == 7 && c.progress == 2) {
        EXPECT_EQ(Progress(7), 100);
    }
    // A lesson not yet begun waits for its own event, which can still happen.
    if (c.progress == 0 && next >= 1 && next <= 6) {
        EXPECT_FALSE(host.Visible(Panel));
        StartingEvent(next);
    }
    Says(Lessons[next].firstText);
    if (next == 6) {
        Next();
        Typed();
    }
    Typed();
    if (!Lessons[next].buttons.empty()) {
        EXPECT_TRUE(ShowsButton(Lessons[next].buttons.front())) << "revealed by the lesson's first steps";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLessonAndStep, RestartTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return "lesson" + std::to_string(param.param.lesson) + "_at" +
                                    std::to_string(param.param.progress);
                         });

// A faction reload in the middle of lessons (a soul reset) keeps what they revealed.
TEST_F(LessonsTest, AFactionReloadShowsAgainWhatTheLessonsUnderWayRevealed) {
    StoreConsent();
    StoreRecord(Record(FactionType::Human));
    Start();
    Load();
    host.Advance(0.5);
    // Two lessons under way: the artefacts told of, the soul and the talents' tabs shown.
    scene.tutorial.manager->GetState(5)->SetProgress(3);
    scene.tutorial.manager->GetState(6)->SetProgress(8);
    scene.ui.taskbar->SetInterfaceBasedOnTutorialComplete();
    host.Step();
    ASSERT_TRUE(ShowsButton("artifactsBtn"));
    ASSERT_TRUE(ShowsButton("soulBtn"));

    scene.ui.userInterface->StartGameWithoutFaction();
    host.Advance(0.5);
    Press("UI/Windows/FactionSelectWindow/factions/FactionButton[2]");
    host.Advance(0.5);
    Press("UI/Windows/AskWindow/acceptButton");
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionSelectWindow->IsReloading(); }, 10));
    host.Advance(0.5);
    EXPECT_TRUE(ShowsButton("artifactsBtn"));
    EXPECT_TRUE(ShowsButton("soulBtn"));
    EXPECT_TRUE(scene.ui.taskbar->upgradeCategories->ActiveSelf()) << "the talents' tabs too";
    EXPECT_EQ(Progress(5), 3);
    EXPECT_EQ(Progress(6), 8);
}

// A lesson that waits for a window this build lacks never starts; the buttons it would reveal
// show, so their windows can still be reached.
TEST_F(LessonsTest, ALessonThatCannotStartInThisBuildHoldsNoButtonBack) {
    PlayerData data;
    data.Faction = FactionType::Human;
    const auto& flags = TutorialCatalogue::Get().lessons;
    for (int lesson : {7, 0, 1, 2})
        data.Flags.push_back({flags[static_cast<std::size_t>(lesson)].flag, BigNumber{100}});
    StoreConsent();
    StoreRecord(data);
    Start();
    Load();
    host.Advance(0.5);
    ASSERT_FALSE(ShowsButton("spellBtn")) << "the spells lesson has not begun";

    auto* spells = dynamic_cast<TutorialScript*>(scene.tutorial.manager->GetState(3));
    ASSERT_NE(spells, nullptr);
    spells->windows.push_back("NoSuchWindow");
    scene.ui.taskbar->SetInterfaceBasedOnTutorialComplete();
    host.Step();
    EXPECT_TRUE(ShowsButton("spellBtn"));
    EXPECT_FALSE(ShowsButton("unitsBtn")) << "a lesson that can start still holds its buttons";

    GiveGold(1, BigNumberPostfix::T);
    BuyBuilding(5);
    host.Advance(0.5);
    EXPECT_EQ(Progress(3), 0);
    EXPECT_FALSE(Shows(Panel));
}

// A record with a faction and no lesson begun was written before the lessons existed (the faction
// lesson begins before any choice): its player is not taught the game again.
struct OldRecord {
    const char* what;
    FactionType faction;
    bool factionLessonBegun;
    bool done;
};
const OldRecord OldRecords[] = {
    {"FactionNoLesson", FactionType::Orc, false, true},
    {"FactionLessonAtItsReload", FactionType::Orc, true, false},
    {"NoFaction", FactionType::None, false, false},
};
class BeforeTheLessonsTest : public LessonsTest, public ::testing::WithParamInterface<OldRecord> {};

TEST_P(BeforeTheLessonsTest, ARecordFromBeforeTheLessonsCountsThemDone) {
    const OldRecord& c = GetParam();
    PlayerData data;
    data.Faction = c.faction;
    if (c.factionLessonBegun) data.Flags.push_back({TutorialCatalogue::Get().lessons[7].flag, BigNumber{2}});
    StoreConsent();
    StoreRecord(data);
    Start();
    Load();
    ASSERT_TRUE(host.StepUntil([&] { return !host.Visible("UI/Windows/LoadingWindow"); }, 2));
    host.Advance(0.5);
    for (int lesson = 0; lesson < TutorialManager::StateCount; ++lesson)
        EXPECT_EQ(Progress(lesson) == 100, c.done || (c.factionLessonBegun && lesson == 7)) << lesson;
    EXPECT_EQ(ShowsButton("buildingBtn"), c.done);
    EXPECT_EQ(ShowsButton("soulBtn"), c.done);
    EXPECT_EQ(Shows(Panel), !c.done) << "the faction choice or the first lesson speaks";
}

INSTANTIATE_TEST_SUITE_P(Records, BeforeTheLessonsTest, ::testing::ValuesIn(OldRecords),
                         [](const ::testing::TestParamInfo<OldRecord>& param) {
                             return std::string(param.param.what);
                         });

} // namespace
