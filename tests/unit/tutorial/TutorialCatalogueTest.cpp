/*
 * Checks the tutorial's lesson list and lesson texts against what the scripts and the rest of the
 * game expect. The game's own data comes through Get() and must report no problems. Broken data is
 * made by swapping one piece of the JSON, or by a small inline document, and goes through a
 * Reader. The checks compare whole problem messages, so a new wording, path or list index breaks a
 * test here just as a changed rule does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/scene/Catalogues.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
#include "game/tutorial/TutorialLessons.hpp"
#include "game/tutorial/TutorialTexts.hpp"
#include "tests/support/CatalogueText.hpp"

namespace {

using Testing::ChangedFile;
using Testing::ProblemTexts;

// Matches a whole message, not a part of one. The list is searched rather than compared because
// one mistake can raise several problems: renaming "skillButton" gives both an unknown field and a
// missing object.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(TutorialCatalogueTest, TheGamesLessonsHaveDistinctFlagsAndEveryFieldTheirScriptsUse) {
    const TutorialCatalogue& c = TutorialCatalogue::Get();
    EXPECT_EQ(ProblemTexts(c.Problems()), std::vector<std::string>{});
    // The loop below indexes TutorialLessons() with the same i, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(c.lessons.size(), 8u);
    std::set<std::string> flags;
    std::size_t objects = 0;
    for (std::size_t i = 0; i < c.lessons.size(); ++i) {
        EXPECT_EQ(c.lessons[i].state, TutorialLessons()[i].state);
        flags.insert(c.lessons[i].flag);
        objects += c.lessons[i].objects.size();
    }
    // The set drops repeats, so it reaches 8 only when no two lessons share a flag.
    EXPECT_EQ(flags.size(), 8u);
    // The scene objects of the lessons, and the panel they share.
    EXPECT_EQ(objects + 1, 27u);
    EXPECT_EQ(ProblemTexts(Game::CheckCatalogues()), std::vector<std::string>{}) << "and no flag of the game";
}

TEST(TutorialCatalogueTest, MistakesAreNamedByFileAndEntry) {
    struct Case {
        std::string_view find, replace, problem;
    };
    // Indices in the messages count from 0, so lessons[2] must be TutorialState3 and lessons[3]
    // TutorialState4. The same rename of "skillButton" appears twice because it must raise two
    // separate problems. The last case closes the TutorialStateStart entry early and lets a new
    // entry take over its remaining fields, which turns 8 lessons into 9.
    const Case cases[] = {
        {R"("state": "TutorialState3")", R"("state": "TutorialState4")",
         "tutorial.json: lessons[2]: is TutorialState4 but the lesson at this position is TutorialState3"},
        {R"("flag": "tutorialSpells")", R"("flag": "tutorialTaps")",
         "tutorial.json: lessons[3]: duplicate flag tutorialTaps"},
        {R"("skillButton":)", R"("spellButton":)",
         "tutorial.json: lessons[3].objects.spellButton: TutorialState4 has no field spellButton"},
        {R"("skillButton":)", R"("spellButton":)",
         R"(tutorial.json: lessons[3]: TutorialState4 needs the object "skillButton")"},
        {R"("arrow": "right")", R"("arrow": "sideways")",
         R"(tutorial.json: lessons[1].objects.buildTier0Helper: "arrow" is "sideways"; an arrow points down, up, left, right or at a tap)"},
        {R"("upgradeButtonHelper": "UI/Taskbar/buttons/upgradeBtn/upgradeButtonHelper")",
         R"("upgradeButtonHelper": {"path": "UI/Taskbar/buttons/upgradeBtn/upgradeButtonHelper", "arrow": "down"})",
         "tutorial.json: lessons[6].objects.upgradeButtonHelper: the arrow at "
         "UI/Taskbar/buttons/upgradeBtn/upgradeButtonHelper is made twice; name its path alone the second "
         "time"},
        {R"(, "position": [540, 1040])", "",
         R"(tutorial.json: lessons[0].objects.TapHelpArrow: missing "position")"},
        {R"("arrow": "down"})", R"("arrow": "down", "position": [1, 1]})",
         R"(tutorial.json: lessons[1].objects.buildingButtonHelper: only a tap arrow has a "position"; the others sit at their parent)"},
        {R"("factionArrows": "UI/Windows/FactionSelectWindow/factionArrows")", R"("factionArrows": "")",
         "tutorial.json: lessons[7].objects.factionArrows: the path is empty"},
        {R"("center": [540, 960])", R"("center": [540, 2960])",
         R"(tutorial.json: panel: "center" lies outside the 1080 x 1920 screen)"},
        {R"("windows": ["SkillWindow"])", R"("windows": [""])",
         R"(tutorial.json: lessons[3]: "windows" lists window names)"},
        {R"("state": "TutorialStateStart",)",
         R"("state": "TutorialStateStart"}, {"state": "TutorialState9",)",
         "tutorial.json: lessons: the tutorial has exactly 8 lessons, this file 9"},
    };
    for (const Case& c : cases) {
        // The name given to the reader is the one the messages begin with, so it must match the
        // expected texts.
        Data::Reader reader("tutorial.json", ChangedFile("tutorial.json", c.find, c.replace));
        const TutorialCatalogue read = TutorialCatalogue::Read(reader);
        const std::vector<std::string> problems = ProblemTexts(read.Problems());
        EXPECT_TRUE(Has(problems, std::string(c.problem)))
            << c.replace << " gave: " << testing::PrintToString(problems);
    }
}

TEST(TutorialCatalogueTest, ALessonFlagThatTheGameKeepsForAnythingElseIsRefused) {
    const TutorialCatalogue& c = TutorialCatalogue::Get();
    // The list holds the flag names the game already uses. Two names that no lesson has pass;
    // adding the flag of lesson 6 must blame that lesson by its index.
    EXPECT_EQ(ProblemTexts(c.CheckFlags({"tapCount", "earnedMoney"})), std::vector<std::string>{});
    EXPECT_EQ(ProblemTexts(c.CheckFlags({"tapCount", c.lessons[6].flag})),
              std::vector<std::string>{"tutorial.json: lessons[6]: the flag \"" + c.lessons[6].flag +
                                       "\" is already a flag of the game"});
}

TEST(TutorialCatalogueTest, EveryTextALessonReadsIsThereAndEveryTextIsRead) {
    const std::vector<std::string_view> keys = TutorialTextKeys();
    EXPECT_EQ(ProblemTexts(TutorialTexts::Get().Problems()), std::vector<std::string>{});
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size()) << "a key read twice";
    // A missing key gives an empty text, so this check catches a missing text as well as a blank
    // one.
    for (std::string_view key : keys)
        EXPECT_FALSE(TutorialTexts::Get().Text(key).empty()) << key;

    // The file holds a, b and c while the lessons read a, b and d. So a is fine, b is empty, c is
    // read by no lesson and d is missing. The comparison also fixes the order: entries of the file
    // first, then the missing keys.
    Data::Reader reader("tutorial-texts.json", R"({"texts": {"a": "One.", "b": "", "c": "Three."}})");
    const TutorialTexts read = TutorialTexts::Read(reader, {"a", "b", "d"});
    EXPECT_EQ(ProblemTexts(read.Problems()),
              (std::vector<std::string>{
                  "tutorial-texts.json: texts.b: a text must be a string that is not empty",
                  "tutorial-texts.json: texts.c: no lesson reads this text",
                  "tutorial-texts.json: texts: the lessons read \"d\", which is missing",
              }));
    EXPECT_EQ(read.Text("a"), "One.");
    // Reading a missing key is harmless to the caller: it gets an empty text.
    EXPECT_EQ(read.Text("d"), "");
}

} // namespace
