#include <algorithm>
#include <string>
#include <vector>

#include "game/achievements/AchievementWindow.hpp"
#include "game/soul/SoulData.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/tutorial/TutorialState.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;

namespace {

// A lesson that writes down every step it runs ("<lesson>.<step>").
class Lesson : public TutorialState {
public:
    int index = 0;
    std::vector<std::string>* ran = nullptr;

protected:
    void RegisterActions() override {
        for (int i = 0; i < 8; ++i)
            RegisterTutorialAction([this, i] {
                ran->push_back(std::to_string(index) + "." + std::to_string(i));
                SetProgress(i + 1);
            });
    }
};

class LessonHooksTest : public SoulGame {
protected:
    // The game with eight lessons, lesson 6 waiting at 3 and lesson 2 at 2, lesson 7 not begun.
    void SetUp() override {
        SoulGame::SetUp();
        PlayerData data;
        data.Faction = FactionType::Human;
        data.Flags = {{"lesson6", BigNumber{3}}, {"lesson2", BigNumber{2}}};
        data.Currencies[static_cast<std::size_t>(CurrencyType::NormalCoin)].Value =
            SoulData::Get().GetTravelCost(BigNumber::zero);
        Store(data);
        Start();
        TutorialManager* tutorial = TutorialManager::Existing();
        ASSERT_NE(tutorial, nullptr);
        Engine::Runtime::BuildScope scope(host().Runtime());
        tutorial->tutorialStateList.clear(); // the game's own lessons make way for the stand-ins
        for (int i = 0; i < TutorialManager::StateCount; ++i) {
            auto* lesson =
                tutorial->Object().CreateChild("Lesson" + std::to_string(i)).AddComponent<Lesson>();
            lesson->stateProgressFlag = "lesson" + std::to_string(i);
            lesson->index = i;
            lesson->ran = &ran;
            tutorial->tutorialStateList.push_back(lesson);
        }
    }
    std::vector<std::string> ran;
};

TEST_F(LessonHooksTest, TheSoulAchievementsAndFactionWindowsTellTheirLessonsWhenTheyOpen) {
    ASSERT_TRUE(OpenSoul());
    EXPECT_EQ(ran, std::vector<std::string>{"6.3"});
    scene.soulWindow->CloseWindow();
    host().Advance(0.5);
    ASSERT_TRUE(host().Click("UI/Taskbar/buttons/achievBtn"));
    ASSERT_TRUE(host().StepUntil([this] { return scene.achievementWindow->IsOpen(); }, 2));
    EXPECT_EQ(ran, (std::vector<std::string>{"6.3", "2.2"}));
    scene.achievementWindow->CloseWindow();
    host().Advance(0.5);
    // The faction choice begins its lesson at every opening: after a soul travel, and again after
    // a full reset has cleared the lessons' flags.
    ASSERT_TRUE(OpenSoul());
    ASSERT_TRUE(host().Click("UI/Windows/SoulWindow/travel/soulTravelButton"));
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    EXPECT_EQ(ran.back(), "7.0");
    ASSERT_TRUE(Choose(FactionType::Elf));
    ASSERT_TRUE(FinishReload());
    ASSERT_TRUE(ResetFromSettings());
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 2));
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "7.0"), 2);
    EXPECT_EQ(ran.back(), "7.0");
}

} // namespace
