/*
 * Tests the choice of how many to buy at once, from the list in buycount.json to its effect in the
 * game. A choice is a position in that list: the player record stores the index, and the batch
 * size, the Max setting, the task bar text and the marked button follow from it. The window tests
 * go in through the task bar button and give the window half a second to open or close. The
 * catalogue tests hand JSON text straight to the loader and need no running game.
 */
#include "tests/unit/windows/WindowsFixture.hpp"

#include <algorithm>

using namespace Testing;
using UI::Windows::BuyCountWindow;

namespace {

constexpr const char* Window = "UI/Windows/BuyCountWindow";
constexpr const char* TaskText = "UI/Taskbar/buyCountBtn/taskbarBuyCountButtonText";

// The index is the position in the list, counted from 0, so it matches BuyCountIndex in the player
// record.
std::string Button(int i) {
    return std::string(Window) + "/listParent/BuyCountButton[" + std::to_string(i) + "]";
}

class BuyCountTest : public WindowsTest {
protected:
    void Open() {
        ASSERT_TRUE(host().Click("UI/Taskbar/buyCountBtn"));
        host().Advance(0.5);
    }
    // Which button is marked as the current choice; every one stays choosable (not greyed).
    std::vector<bool> Selected() {
        std::vector<bool> out;
        for (int i = 0; i < 5; ++i) {
            const auto* n = host().Node(Button(i));
            EXPECT_TRUE(host().Interactable(Button(i))) << i;
            // Compared with exactly 1, so a class that was added twice without being removed
            // counts as unmarked and shows up as an error.
            const bool marked = std::count(n->classes.begin(), n->classes.end(), "selected") == 1;
            EXPECT_EQ(n->attrs.at("pressed"), marked ? "true" : "false") << i;
            out.push_back(marked);
        }
        return out;
    }
};

TEST_F(BuyCountTest, TheShippedSizesAreOneTenTwentyFiveAHundredAndMax) {
    Data::Reader reader("buycount.json");
    const auto list = BuyCountWindow::LoadBuyCounts(reader);
    // Each problem becomes a failure with its own text, so a broken catalogue explains itself
    // before the comparison below fails.
    for (const auto& p : reader.Problems())
        ADD_FAILURE() << p.Text();
    std::vector<BigNumber> numbers;
    for (const auto& s : list.sizes)
        numbers.push_back(s.GetMoney());
    // The fifth entry is Max. It has no size of its own and reads as 1, the same as the first
    // entry, so only maxPosition tells the two apart.
    EXPECT_EQ(numbers, (std::vector<BigNumber>{BigNumber::From(1), BigNumber::From(10), BigNumber::From(25),
                                               BigNumber::From(100), BigNumber::From(1)}));
    EXPECT_EQ(list.maxPosition, 4);
}

// Chooses a plain size first and Max second, so the second half also shows that the mark and the
// batch of 25 are replaced rather than kept.
TEST_F(BuyCountTest, ChoosingASizeSetsTheBatchStoresItShowsItOnTheTaskBarAndCloses) {
    Open();
    EXPECT_EQ(host().TextAt(Button(0) + "/countText"), "Buy 1 ");
    EXPECT_EQ(host().TextAt(Button(3) + "/countText"), "Buy 100 ");
    EXPECT_EQ(host().TextAt(Button(4) + "/countText"), "Buy Max");
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false, false, false}));

    ASSERT_TRUE(host().Click(Button(2)));
    EXPECT_EQ(gameManager->BuyCount, BigNumber::From(25));
    EXPECT_FALSE(gameManager->BuyMax);
    EXPECT_EQ(player->Data.BuyCountIndex, 2);
    EXPECT_EQ(host().TextAt(TaskText), "Buy 25 ");
    host().Advance(0.5);
    EXPECT_FALSE(host().Visible(Window)) << "choosing closes the window";

    Open();
    // Opened again after the choice, so the mark has to come from the stored position and not from
    // the click.
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true, false, false}));
    ASSERT_TRUE(host().Click(Button(4)));
    EXPECT_TRUE(gameManager->BuyMax);
    EXPECT_EQ(gameManager->BuyCount, BigNumber::one) << "whatever has no Max of its own buys one";
    EXPECT_EQ(player->Data.BuyCountIndex, 4);
    EXPECT_EQ(host().TextAt(TaskText), "Buy Max");
}

// At start the stored choice is applied before the window was ever opened; a position the list
// does not have buys one and marks the first button.
struct StoredCase {
    // The index is what the record holds, and the other fields are what must follow from it: the
    // batch size, whether Max is on, and the marked button.
    int index;
    int size;
    bool max;
    std::vector<bool> selected;
};

class StoredChoiceTest : public BuyCountTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredChoiceTest, IsAppliedAtStart) {
    // Without a faction the refresh would hide the task bar and open the faction choice, and
    // Open() needs the task bar button.
    player->Data.Faction = FactionType::Orc;
    player->Data.BuyCountIndex = GetParam().index;
    ui.userInterface->RefreshUserInterface();
    host().Step();
    EXPECT_EQ(gameManager->BuyCount, BigNumber::From(GetParam().size));
    EXPECT_EQ(gameManager->BuyMax, GetParam().max);
    EXPECT_EQ(host().TextAt(TaskText),
              GetParam().max ? "Buy Max" : "Buy " + BigNumber::From(GetParam().size).ToString());
    // An index the list lacks, such as 7, stays in the record although the game buys one. Falling
    // back must not overwrite what was stored.
    EXPECT_EQ(player->Data.BuyCountIndex, GetParam().index) << "applying is not choosing";
    Open();
    EXPECT_EQ(Selected(), GetParam().selected);
}

// Index 4 and index 7 both give a batch of 1, but only 4 turns Max on. 7 and -1 lie beyond either
// end of the five entries.
INSTANTIATE_TEST_SUITE_P(BuyCount, StoredChoiceTest,
                         ::testing::Values(StoredCase{0, 1, false, {true, false, false, false, false}},
                                           StoredCase{3, 100, false, {false, false, false, true, false}},
                                           StoredCase{4, 1, true, {false, false, false, false, true}},
                                           StoredCase{7, 1, false, {true, false, false, false, false}},
                                           StoredCase{-1, 1, false, {true, false, false, false, false}}));

// A catalogue the game cannot use is reported with its file and entry.
struct CatalogueCase {
    const char* text;
    const char* problem;
};

// Derives from the plain gtest class, since the loader works on text alone.
class BuyCountCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(BuyCountCatalogueTest, NamesWhatIsWrong) {
    Data::Reader reader("buycount.json", GetParam().text);
    BuyCountWindow::LoadBuyCounts(reader);
    // front() needs at least one problem, so the test stops here if the loader accepted the text.
    ASSERT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Problems().front().Text(), GetParam().problem);
}

// Only the first problem is compared, so the order of the loader's checks matters: a sole size of
// 0 is reported as out of range, not as a first size that differs from 1. Entries are counted from
// 0, which makes the second Max in the list buyCounts[2].
INSTANTIATE_TEST_SUITE_P(
    BuyCount, BuyCountCatalogueTest,
    ::testing::Values(CatalogueCase{R"({"buyCounts": []})", "buycount.json: buyCounts: no batch sizes"},
                      CatalogueCase{R"({"buyCounts": [{"value": 10}]})",
                                    "buycount.json: buyCounts[0]: the first size must be 1"},
                      CatalogueCase{R"({"buyCounts": [{"value": 1}, {"value": 1, "postfix": "none"}]})",
                                    "buycount.json: buyCounts[1]: duplicate size 1 "},
                      CatalogueCase{
                          R"({"buyCounts": [{"value": 1}, {"value": 2, "postfix": "X"}]})",
                          "buycount.json: buyCounts[1]: \"postfix\" X is not a group name (none, K .. E)"},
                      CatalogueCase{R"({"buyCounts": [{"value": 0}]})",
                                    "buycount.json: buyCounts[0]: \"value\" is 0, outside the allowed range"},
                      CatalogueCase{R"({"buyCounts": [{"max": true}, {"value": 1}]})",
                                    "buycount.json: buyCounts[0]: the first size must be 1"},
                      CatalogueCase{R"({"buyCounts": [{"value": 1}, {"max": true}, {"max": true}]})",
                                    "buycount.json: buyCounts[2]: a second Max"},
                      CatalogueCase{R"({"buyCounts": [{"value": 1}, {"max": true, "value": 5}]})",
                                    "buycount.json: buyCounts[1]: Max has no value"},
                      CatalogueCase{R"({"buyCounts": [{"value": 1}, {"max": "yes"}]})",
                                    "buycount.json: buyCounts[1]: \"max\" must be true or false"}));

} // namespace
