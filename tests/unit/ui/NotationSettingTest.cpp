/*
 * Checks the choice of number notation in the settings: three buttons, one pressed at a time, that
 * rewrite the amounts on screen and store the choice under a key of its own. The second test goes
 * the other way and loads stored words back into MoneyParser, whose notation is shared by the
 * whole process.
 */
#include "game/ui/NotationSetting.hpp"
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Gold = "UI/TopBar/currencyUIHandler/Currency[0]/value";
constexpr const char* Block = "UI/Windows/SettingsWindow/notation";

class NotationSettingTest : public InterfaceTest {
protected:
    // The notation outlives a test's host, so without this a later test would read its amounts in
    // the notation chosen here.
    void TearDown() override { MoneyParser::SetNotation(MoneyNotation::Suffix); }
    std::string Button(int i) { return std::string(Block) + "/NotationButton[" + std::to_string(i) + "]"; }
    std::vector<std::string> Pressed() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(host.Node(Button(i))->attrs.at("pressed"));
        return out;
    }
};

TEST_F(NotationSettingTest, ChoosingANotationRewritesTheAmountsAndIsStoredUnderItsOwnKey) {
    gameManager->AddCurrency(BigNumber::From(12'300), CurrencyType::NormalCoin);
    host.Step();
    EXPECT_EQ(host.TextAt(Gold), "12.30 K ");
    ui.settingsWindow->OpenWindow();
    host.Advance(0.5);
    EXPECT_EQ(host.TextAt(Button(0) + "/label"), "12.30 K");
    EXPECT_EQ(Pressed(), (std::vector<std::string>{"true", "false", "false"}));

    ASSERT_TRUE(host.Click(Button(1)));
    // 12,300 is 1.23e4 in scientific form; the engineering form below keeps the exponent a
    // multiple of three, giving 12.3e3.
    EXPECT_EQ(host.TextAt(Gold), "1.23e4 ");
    EXPECT_EQ(Pressed(), (std::vector<std::string>{"false", "true", "false"}));
    ASSERT_TRUE(host.Click(Button(2)));
    EXPECT_EQ(host.TextAt(Gold), "12.3e3 ");
    EXPECT_EQ(host.preferences.Get(UI::NotationSetting::Key()), "engineering");
    // Persisted at once, beside the record rather than in it.
    EXPECT_EQ(host.preferences.Durable().at(UI::NotationSetting::Key()), "engineering");
    EXPECT_EQ(UI::NotationSetting::Key(), Player::GameKey + "_Notation");
}

TEST_F(NotationSettingTest, TheNextVisitStartsInTheStoredNotation) {
    struct Case {
        const char* stored;
        MoneyNotation notation;
    };
    for (const Case c :
         {Case{"scientific", MoneyNotation::Scientific}, Case{"engineering", MoneyNotation::Engineering},
          Case{"suffix", MoneyNotation::Suffix}, Case{"hexadecimal", MoneyNotation::Suffix}}) {
        // Starts from a notation that differs from most expected results, so a Load that changed
        // nothing would show. An unknown word such as "hexadecimal" falls back to suffixes.
        MoneyParser::SetNotation(MoneyNotation::Engineering);
        host.preferences.Set(UI::NotationSetting::Key(), c.stored);
        UI::NotationSetting::Load(host.Runtime());
        EXPECT_EQ(MoneyParser::GetNotation(), c.notation) << c.stored;
    }
    host.preferences.Delete(UI::NotationSetting::Key());
    UI::NotationSetting::Load(host.Runtime());
    EXPECT_EQ(MoneyParser::GetNotation(), MoneyNotation::Suffix);
}

} // namespace
