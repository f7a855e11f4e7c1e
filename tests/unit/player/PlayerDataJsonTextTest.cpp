// The save reader's own JSON parser against the JSON library: the same texts are JSON, and values
// read the same whichever way the text is written.
#include "game/player/PlayerDataJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// A value in the one place of the record nothing reads: an unknown key.
std::string Under(const std::string& value) {
    return "{\"Faction\":1,\"Unknown\":" + value + "}";
}

TEST(PlayerDataJsonText, TheParserTakesExactlyWhatTheJsonLibraryTakes) {
    const std::vector<std::string> values = {
        // numbers
        "0",
        "-0",
        "7",
        "-7",
        "1.5",
        "-1.5e3",
        "1E+2",
        "1e-2",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e400",
        "01",
        "-",
        "+1",
        ".5",
        "1.",
        "1e",
        "1e+",
        "0x10",
        "- 1",
        "--1",
        "1.5.2",
        // strings
        "\"\"",
        "\"a\\\"b\"",
        "\"\\\\ \\/ \\b \\f \\n \\r \\t\"",
        "\"\\u00e9\"",
        "\"\\ud83d\\ude00\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83d\\u0041\"",
        "\"\\u12\"",
        "\"\\x\"",
        "\"tab\there\"",
        "\"\xC3\xA9\"",
        "\"\xFF\"",
        "\"\xC3\"",
        "\"\xED\xA0\x80\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"unterminated",
        // literals and containers
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "True",
        "[]",
        "{}",
        "[1,2,]",
        "[,1]",
        "[1 2]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{1:2}",
        "{\"a\":1 \"b\":2}",
        "[[[]]]",
        "[{\"a\":[{}]}]",
        " \t\r\n[ 1 , 2 ]\n",
        // groups as the game writes them, and as it does not
        "[1,2,3]",
        "[ 1,2]",
        "[1 ,2]",
        "[32767,-32768]",
        "[32768]",
        "[1,2,3,4,5,6,7,8,9,10,11,12,13,14]",
        "[00]",
        "[-]",
        "[1,]",
        "[1.0]",
    };
    for (const std::string& value : values) {
        const std::string text = Under(value);
        const bool json = Json::accept(text);
        const auto read = PlayerDataJson::Read(text);
        EXPECT_EQ(read.error == "not JSON", !json) << value << ": " << read.error;
    }
    // What follows the record.
    for (const std::string& text :
         {std::string("{} "), std::string("{}x"), std::string("{}{}"), std::string(" ")}) {
        EXPECT_EQ(PlayerDataJson::Read(text).error == "not JSON", !Json::accept(text)) << text;
    }
}

TEST(PlayerDataJsonText, ValuesReadTheSameHoweverTheTextIsSpaced) {
    PlayerData data;
    data.Faction = FactionType::Elf;
    data.Currencies[0].Value = BigNumber::From(123456789);
    data.Flags.push_back({"caf\xC3\xA9 \"quoted\"\n\xF0\x9F\x98\x80", BigNumber::From(42)});
    data.GameMultiplier = 1.25f;
    const std::string compact = PlayerDataJson::Write(data);
    // The library spells strings with \u escapes and spreads every array over lines.
    const std::string spaced = Json::parse(compact).dump(1, '\t', true);
    ASSERT_NE(spaced, compact);
    const auto a = PlayerDataJson::Read(compact);
    const auto b = PlayerDataJson::Read(spaced);
    ASSERT_TRUE(a.data) << a.error;
    ASSERT_TRUE(b.data) << b.error;
    EXPECT_EQ(PlayerDataJson::Write(*a.data), compact);
    EXPECT_EQ(PlayerDataJson::Write(*b.data), compact);
    EXPECT_EQ(b.data->Flags.at(0).flagName, data.Flags[0].flagName);
}

TEST(PlayerDataJsonText, ADeeplyNestedTextIsReadWithoutExhaustingTheStack) {
    const int depth = 200000;
    const std::string text = Under(std::string(depth, '[') + std::string(depth, ']'));
    const auto read = PlayerDataJson::Read(text);
    EXPECT_TRUE(read.data) << read.error;
    EXPECT_EQ(PlayerDataJson::Read(Under(std::string(depth, '['))).error, "not JSON");
}

} // namespace
