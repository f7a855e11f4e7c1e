#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyParser.hpp"
#include "game/numbers/MoneyText.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

BigNumber N(int64_t v) {
    return BigNumber::From(v);
}

// The notation is the game's one setting for every text: each test leaves it as it found it.
class Notation : public ::testing::Test {
protected:
    void TearDown() override { MoneyParser::SetNotation(MoneyNotation::Suffix); }
};

TEST_F(Notation, WritesEveryGroupInEachOfTheThreeForms) {
    struct Case {
        BigNumber number;
        const char* suffix;
        const char* scientific;
        const char* engineering;
    };
    const Case cases[] = {
        {N(0), "0 ", "0 ", "0 "},
        {N(999), "999 ", "999 ", "999 "},
        {N(1000), "1.00 K ", "1.00e3 ", "1.00e3 "},
        {N(1239), "1.23 K ", "1.23e3 ", "1.23e3 "},
        {N(12300), "12.30 K ", "1.23e4 ", "12.3e3 "},
        {N(123456), "123.45 K ", "1.23e5 ", "123e3 "},
        {N(999999), "999.99 K ", "9.99e5 ", "999e3 "},
        {N(1000000), "1.00 M ", "1.00e6 ", "1.00e6 "},
        {N(12345678), "12.34 M ", "1.23e7 ", "12.3e6 "},
        {N(1050000000000), "1.05 T ", "1.05e12 ", "1.05e12 "},
        {BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, "5.00 E ", "5.00e36 ", "5.00e36 "},
        // The top group holds up to 32767: one more digit, one more power of ten.
        {BigNumber::Largest(), "32767.99 E ", "3.27e40 ", "32.7e39 "},
        // Groups out of normal form are read as the value they make.
        {BigNumber{0, 2000}, "2000.00 K ", "2.00e6 ", "2.00e6 "},
    };
    for (const auto& c : cases) {
        MoneyParser::SetNotation(MoneyNotation::Suffix);
        EXPECT_EQ(c.number.ToString(), c.suffix);
        MoneyParser::SetNotation(MoneyNotation::Scientific);
        EXPECT_EQ(c.number.ToString(), c.scientific);
        MoneyParser::SetNotation(MoneyNotation::Engineering);
        EXPECT_EQ(c.number.ToString(), c.engineering);
    }
}

TEST_F(Notation, EveryWayOfWritingAnAmountFollowsIt) {
    MoneyParser::SetNotation(MoneyNotation::Scientific);
    std::string out = "Total: ";
    MoneyParser::AppendTo(out, N(12300), "/s");
    EXPECT_EQ(out, "Total: 1.23e4 /s");
    EXPECT_EQ(MoneyParser::Parse(N(12300), "gold"), "1.23e4 gold");
    EXPECT_EQ(N(12300).ToMoneyString(), "1.23e4  $");
    EXPECT_EQ(MoneyText::Short(N(12300)), "1.23e4");
    EXPECT_EQ(MoneyText::PriceLabel("Buy", N(10), N(12300)), "Buy \xC3\x97"
                                                             "10: 1.23e4");
    // The formatting step with an explicit suffix is the suffix form's own.
    EXPECT_EQ(MoneyParser::Parse(12, 30, "K", ""), "12.03 K ");
}

TEST(MoneyTexts, PriceLabelsShowTheCountOfABatch) {
    EXPECT_EQ(MoneyText::PriceLabel("Buy", N(1), N(10)), "Buy: 10");
    EXPECT_EQ(MoneyText::PriceLabel("Buy", N(10), N(185)), "Buy \xC3\x97"
                                                           "10: 185");
    EXPECT_EQ(MoneyText::PriceLabel("Buy", N(2500), N(1234567)), "Buy \xC3\x97"
                                                                 "2.50 K: 1.23 M");
}

TEST(MoneyTexts, DurationsShowTheirTwoLargestUnits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {{-5, "0 s"},
                          {0, "0 s"},
                          {45, "45 s"},
                          {60, "1 m"},
                          {130, "2 m 10 s"},
                          {3600, "1 h"},
                          {3900, "1 h 5 m"},
                          {90061, "1 d 1 h"},
                          {86400 * 400, "1 y 35 d"},
                          {86400LL * 365 * 1000, "over 1000 y"}};
    for (const auto& c : cases)
        EXPECT_EQ(MoneyText::Duration(c.seconds), c.text) << c.seconds;
}

TEST(MoneyTexts, TimeToAffordCountsWholeSecondsOfProduction) {
    // 130 missing at 1 a second: 130 ticks; at 3 a second 43.3, so 44 ticks.
    EXPECT_EQ(MoneyText::SecondsToAfford(N(200), N(70), N(1)), 130);
    EXPECT_EQ(MoneyText::TimeToAfford(N(200), N(70), N(1)), "in 2 m 10 s");
    EXPECT_EQ(MoneyText::SecondsToAfford(N(200), N(70), N(3)), 44);
    EXPECT_EQ(MoneyText::SecondsToAfford(N(200), N(80), N(3)), 40);
    // Affordable now, and never without production.
    EXPECT_EQ(MoneyText::SecondsToAfford(N(200), N(200), N(0)), 0);
    EXPECT_EQ(MoneyText::TimeToAfford(N(200), N(300), N(1)), "");
    EXPECT_EQ(MoneyText::SecondsToAfford(N(200), N(70), N(0)), std::nullopt);
    EXPECT_EQ(MoneyText::TimeToAfford(N(200), N(70), N(0)), "");
    // The largest price at one gold a second is beyond any player's patience.
    EXPECT_EQ(MoneyText::TimeToAfford(BigNumber::Largest(), N(0), N(1)), "in over 1000 y");
}

} // namespace
