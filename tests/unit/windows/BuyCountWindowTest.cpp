#include "tests/unit/windows/WindowsFixture.hpp"

using namespace Testing;
using UI::Windows::BuyCountWindow;

namespace {

constexpr const char* Window = "UI/Windows/BuyCountWindow";
constexpr const char* TaskText = "UI/Taskbar/buyCountBtn/taskbarBuyCountButtonText";

std::string Button(int i) {
    return std::string(Window) + "/listParent/BuyCountButton[" + std::to_string(i) + "]";
}

class BuyCountTest : public WindowsTest {
protected:
    void Open() {
        ASSERT_TRUE(host().Click("UI/Taskbar/buyCountBtn"));
        host().Advance(0.5);
    }
    std::vector<bool> Choosable() {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(host().Interactable(Button(i)));
        return out;
    }
};

TEST_F(BuyCountTest, TheShippedSizesAreOneTenTwentyFiveAndAHundred) {
    Data::Reader reader("buycount.json");
    const auto sizes = BuyCountWindow::LoadBuyCounts(reader);
    for (const auto& p : reader.Problems())
        ADD_FAILURE() << p.Text();
    std::vector<BigNumber> numbers;
    for (const auto& s : sizes)
        numbers.push_back(s.GetMoney());
    EXPECT_EQ(numbers, (std::vector<BigNumber>{BigNumber::From(1), BigNumber::From(10), BigNumber::From(25),
                                               BigNumber::From(100)}));
}

TEST_F(BuyCountTest, ChoosingASizeSetsTheBatchStoresItAndShowsItOnTheTaskBar) {
    Open();
    EXPECT_EQ(host().TextAt(Button(0) + "/countText"), "Buy 1 ");
    EXPECT_EQ(host().TextAt(Button(3) + "/countText"), "Buy 100 ");
    EXPECT_EQ(Choosable(), (std::vector<bool>{false, true, true, true})) << "the current choice is greyed";

    ASSERT_TRUE(host().Click(Button(2)));
    EXPECT_EQ(gameManager->BuyCount, BigNumber::From(25));
    EXPECT_EQ(player->Data.BuyCountIndex, 2);
    EXPECT_EQ(host().TextAt(TaskText), "Buy 25 ");
    EXPECT_EQ(Choosable(), (std::vector<bool>{true, true, false, true}));
    host().Click(Button(2)); // greyed: nothing happens
    EXPECT_EQ(player->Data.BuyCountIndex, 2);
}

// At start the stored choice is applied before the window was ever opened; a position the list
// does not have buys one and greys the first button.
struct StoredCase {
    int index;
    int size;
    std::vector<bool> choosable;
};

class StoredChoiceTest : public BuyCountTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredChoiceTest, IsAppliedAtStart) {
    player->Data.Faction = FactionType::Orc;
    player->Data.BuyCountIndex = GetParam().index;
    ui.userInterface->RefreshUserInterface();
    host().Step();
    EXPECT_EQ(gameManager->BuyCount, BigNumber::From(GetParam().size));
    EXPECT_EQ(host().TextAt(TaskText), "Buy " + BigNumber::From(GetParam().size).ToString());
    EXPECT_EQ(player->Data.BuyCountIndex, GetParam().index) << "applying is not choosing";
    Open();
    EXPECT_EQ(Choosable(), GetParam().choosable);
}

INSTANTIATE_TEST_SUITE_P(BuyCount, StoredChoiceTest,
                         ::testing::Values(StoredCase{0, 1, {false, true, true, true}},
                                           StoredCase{3, 100, {true, true, true, false}},
                                           StoredCase{7, 1, {false, true, true, true}},
                                           StoredCase{-1, 1, {false, true, true, true}}));

// A catalogue the game cannot use is reported with its file and entry.
struct CatalogueCase {
    const char* text;
    const char* problem;
};

class BuyCountCatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(BuyCountCatalogueTest, NamesWhatIsWrong) {
    Data::Reader reader("buycount.json", GetParam().text);
    BuyCountWindow::LoadBuyCounts(reader);
    ASSERT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Problems().front().Text(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    BuyCount, BuyCountCatalogueTest,
    ::testing::Values(
        CatalogueCase{R"({"buyCounts": []})", "buycount.json: buyCounts: no batch sizes"},
        CatalogueCase{R"({"buyCounts": [{"value": 10}]})",
                      "buycount.json: buyCounts[0]: the first size must be 1"},
        CatalogueCase{R"({"buyCounts": [{"value": 1}, {"value": 1, "postfix": "none"}]})",
                      "buycount.json: buyCounts[1]: duplicate size 1 "},
        CatalogueCase{R"({"buyCounts": [{"value": 1}, {"value": 2, "postfix": "X"}]})",
                      "buycount.json: buyCounts[1]: \"postfix\" X is not a group name (none, K .. E)"},
        CatalogueCase{R"({"buyCounts": [{"value": 0}]})",
                      "buycount.json: buyCounts[0]: \"value\" is 0, outside the allowed range"}));

} // namespace
