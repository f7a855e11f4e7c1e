/*
 * Pins down the exact text of money amounts, from the low-level formatting step up to signed
 * numbers, along with the currency names. An amount shows its highest group above zero, two
 * decimals cut from the group below, and a suffix for the size. The expected texts are in suffix
 * notation, a setting shared by the whole program that these tests do not set, so a test that
 * changes it must restore it.
 */
#include "game/flow/Currency.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberSigned.hpp"
#include "game/numbers/MoneyParser.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

BigNumber N(int64_t v) {
    return BigNumber::From(v);
}

// The decimals are the lower group divided by ten and cut, never rounded: 1239 has 239 below the
// 1, giving 23, and 1005 has 5, giving 00.
TEST(MoneyText, ShowsTheTopGroupWithTwoTruncatedDecimals) {
    struct Case {
        BigNumber number;
        const char* text;
    };
    const Case cases[] = {
        {N(0), "0 "},
        {N(7), "7 "},
        {N(999), "999 "},
        {N(1000), "1.00 K "},
        {N(1005), "1.00 K "},
        {N(1234), "1.23 K "},
        {N(1239), "1.23 K "},
        {N(999999), "999.99 K "},
        {N(12345678), "12.34 M "},
        {N(1000000000), "1.00 B "},
        {N(1050000000000), "1.05 T "},
        {BigNumber{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, "5.00 E "},
        {BigNumber::Largest(), "32767.99 E "},
        // Out of normal form the groups are shown as they are.
        {BigNumber{0, 2000}, "2000.00 K "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.number.ToString(), c.text);
        EXPECT_EQ(c.number.ToNumber(), c.text);
        // The number already ends in a space, so adding " $" leaves two spaces before the sign,
        // whereas Parse appends the unit directly.
        EXPECT_EQ(c.number.ToMoneyString(), std::string(c.text) + " $");
        EXPECT_EQ(MoneyParser::Parse(c.number, "gold"), std::string(c.text) + "gold");
    }
}

TEST(MoneyText, AppendsIntoAnExistingBuffer) {
    std::string out = "Total: ";
    MoneyParser::AppendTo(out, N(1500), "/s");
    EXPECT_EQ(out, "Total: 1.50 K /s");
}

TEST(MoneyText, FormattingStep) {
    EXPECT_EQ(MoneyParser::Parse(12, 0, "none", "$"), "12 $");
    // Decimals appear as soon as there is a lower group or a suffix, even when they are zero.
    EXPECT_EQ(MoneyParser::Parse(12, 0, "K", "$"), "12.00 K $");
    // A lower group of 5 is cut to 00 but still counts as present, so both the decimals and the
    // word "none" are printed.
    EXPECT_EQ(MoneyParser::Parse(12, 5, "none", ""), "12.00 none ");
    // 99 / 10 is 9, padded to 09; without the padding it would read as 3.9.
    EXPECT_EQ(MoneyParser::Parse(3, 99, "M", ""), "3.09 M ");
    EXPECT_EQ(MoneyParser::Parse(-4, -5, "K", ""), "-4.-01 K ");
}

TEST(MoneyText, SuffixIsTheHighestGroupAboveZero) {
    EXPECT_EQ(MoneyParser::GetBigNumberPostfix(N(0)), BigNumberPostfix::none);
    EXPECT_EQ(MoneyParser::GetBigNumberPostfix(N(999)), BigNumberPostfix::none);
    EXPECT_EQ(MoneyParser::GetBigNumberPostfix(N(1000000)), BigNumberPostfix::M);
    // The negative group is passed over, so the 5 below it decides the suffix.
    EXPECT_EQ(MoneyParser::GetBigNumberPostfix(BigNumber{5, -3}), BigNumberPostfix::none);
}

TEST(MoneyText, SignedNumbers) {
    EXPECT_EQ(BigNumberSigned(N(1500), true).ToString(), "-1.50 K ");
    EXPECT_EQ(BigNumberSigned(N(1500), false).ToString(), "1.50 K ");
    EXPECT_EQ(BigNumberSigned().ToString(), "0 ");
    EXPECT_EQ(BigNumberSigned().Value, BigNumber::zero);
}

TEST(CurrencyName, NamesEveryCurrency) {
    const char* names[] = {"Gold",         "Gems",          "Human Coins",  "Orc Coins",      "Elven Coins",
                           "Undead Coins", "Goddess Coins", "Ancient Coin", "Expedition Key", "Coins"};
    // The position in the array is the enum's numeric value, so reordering either one breaks the
    // match.
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(Currency::GetCurrencyName(static_cast<CurrencyType>(i)), names[i]) << i;
    // A value outside the enum falls back to the generic name, which value 9 also has.
    EXPECT_EQ(Currency::GetCurrencyName(static_cast<CurrencyType>(-1)), "Coins");
}

} // namespace
