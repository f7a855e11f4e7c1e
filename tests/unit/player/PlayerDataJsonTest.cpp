/*
 * Checks that a player record survives being written as JSON text and read back, and that
 * imperfect text is either repaired with a note or refused with a reason. The tests use three
 * results of Read together: the data, which is set only if the text was accepted, the list of
 * repairs, and an error that names the place of a refusal. Helpers build a record with varied
 * contents and parse written text with the JSON library as an independent judge. The bad-shape
 * cases each change one place in a new record's JSON and send it through the same reader.
 */
#include "game/player/PlayerDataJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using Ordered = nlohmann::ordered_json;

// The order in which a new record's keys are written, and also the order in which repairs are
// reported. CreditedPurchases is left out because it is written only when it has entries.
const std::vector<std::string> FieldOrder = {
    "Faction",    "Currencies",        "Points",       "BuildingsCount", "FactionUpgrades", "Upgrades",
    "ShopBoosts", "Artefacts",         "Achievements", "Units",          "Affects",         "Skills",
    "Flags",      "Expedition",        "Soul",         "GameMultiplier", "LastPlayedTime",  "SoundMute",
    "FirstPlay",  "CanSendStatistics", "BuyCountIndex"};

// The ordered JSON type keeps keys as they stand in the text, where the plain one would sort them,
// so dumping the result can be compared with the original text. The final false turns exceptions
// off: bad text gives a discarded value and a test failure instead of a throw.
Ordered Parse(const std::string& text) {
    auto j = Ordered::parse(text, nullptr, false);
    EXPECT_FALSE(j.is_discarded());
    return j;
}

BigNumber Groups(std::initializer_list<int16_t> g) {
    return BigNumber(g);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A record with something in every field, so a field that is written or read wrongly shows.
PlayerData FilledRecord(unsigned seed) {
    // A fixed seed gives the same record on every run, so a failure can be repeated. Groups fall
    // between 0 and 999.
    std::mt19937 random(seed);
    auto group = [&] { return static_cast<int16_t>(random() % 1000); };
    auto number = [&] {
        BigNumber n;
        for (auto& g : n.Array())
            g = group();
        return n;
    };
    PlayerData d;
    d.Faction = FactionType::Undead;
    for (auto& c : d.Currencies)
        c.Value = number();
    for (auto& p : d.Points)
        p = static_cast<int32_t>(random()) - 1000;
    for (auto& b : d.BuildingsCount)
        b.data = number();
    for (auto* lists : {&d.FactionUpgrades, &d.Upgrades, &d.Units, &d.Skills})
        for (auto& list : *lists)
            for (auto& level : list.data)
                level.data = number();
    // Setting every third boost makes a list that was shifted by one entry differ from the
    // original.
    for (std::size_t i = 0; i < d.ShopBoosts.size(); ++i)
        d.ShopBoosts[i] = i % 3 == 0;
    d.Artefacts = {{7, number(), true}, {-3, number(), false}};
    // Progress goes from -9000 at entry 0 to 511 * 61 - 9000 = 22171 at the last one, so both
    // signs occur and all values fit 16 bits.
    for (std::size_t i = 0; i < d.Achievements.size(); ++i)
        d.Achievements[i] = {static_cast<int32_t>(i), static_cast<int16_t>(i * 61 - 9000)};
    // The second affect has a negative duration on purpose: it must come back as -2, neither
    // dropped nor raised to zero.
    d.Affects = {{AffectType::Expedition, PointType::None, 0, 3600, true},
                 {AffectType::TapMeTheMoneyDuration, PointType::TapProductionOfTotalPct, 50, -2, false}};
    d.Flags = {{"tapCount", Groups({12, 3})}, {"earnedMoney", number()}};
    d.Expedition = {true, 2};
    // Thirteen groups are the most a number can hold, and the last is the largest 16-bit value, so
    // both limits are accepted here. One group more is refused in the bad-shape cases.
    d.Soul = Groups({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 32767});
    d.GameMultiplier = 1.25f;
    d.LastPlayedTime = 1700000000;
    d.SoundMute = true;
    d.FirstPlay = false;
    d.CanSendStatistics = true;
    d.BuyCountIndex = 3;
    return d;
}

TEST(PlayerDataJson, NewRecordIsCompactInFieldOrderWithNewRecordValues) {
    const std::string text = PlayerDataJson::Write(PlayerData());
    const Ordered j = Parse(text);
    std::vector<std::string> keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, FieldOrder);
    // Compact and exactly what the JSON library prints for the same values.
    EXPECT_EQ(j.dump(), text);
    EXPECT_EQ(text.substr(0, 42), R"({"Faction":0,"Currencies":[{"Value":[0,0,0)");
    // Zero is written with all 13 groups, and a multiplier of one as 1, without a fraction.
    // CreditedPurchases must not follow BuyCountIndex here.
    EXPECT_NE(text.find(R"(,"Soul":[0,0,0,0,0,0,0,0,0,0,0,0,0],"GameMultiplier":1,"LastPlayedTime":0,)"
                        R"("SoundMute":false,"FirstPlay":true,"CanSendStatistics":false,"BuyCountIndex":0})"),
              std::string::npos);

    EXPECT_EQ(j["Currencies"].size(), 9u);
    EXPECT_EQ(j["Points"].size(), 41u);
    // These points do not start at zero in a new record, so filling gaps with plain zeros would be
    // wrong.
    EXPECT_EQ(j["Points"][31], 100);
    EXPECT_EQ(j["Points"][32], 100);
    EXPECT_EQ(j["Points"][33], 1);
    EXPECT_EQ(j["Points"][39], 15);
    EXPECT_EQ(j["BuildingsCount"].size(), 10u);
    const std::pair<const char*, std::size_t> perFaction[] = {
        {"FactionUpgrades", 128}, {"Upgrades", 256}, {"Units", 32}, {"Skills", 64}};
    for (const auto& [key, levels] : perFaction) {
        // Five lists, one per faction. The assertion stops the test before the loop would pass
        // over a wrong number of lists.
        ASSERT_EQ(j[key].size(), 5u) << key;
        for (const auto& list : j[key])
            EXPECT_EQ(list["data"].size(), levels) << key;
    }
    EXPECT_EQ(j["ShopBoosts"].size(), 64u);
    EXPECT_EQ(j["Achievements"].size(), 512u);
    EXPECT_EQ(j["Achievements"][511].dump(), R"({"id":0,"progress":0})");
    EXPECT_EQ(j["Expedition"].dump(), R"({"isActive":false,"difficulty":0})");
    for (const char* empty : {"Artefacts", "Affects", "Flags"})
        EXPECT_TRUE(j[empty].empty()) << empty;
}

TEST(PlayerDataJson, FilledRecordsRoundTripExactly) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::string text = PlayerDataJson::Write(FilledRecord(seed));
        // Parsing and dumping with the library must give back the very same characters, so
        // spacing, escapes and number spelling are checked too.
        EXPECT_EQ(Parse(text).dump(), text);
        const auto read = PlayerDataJson::Read(text);
        ASSERT_TRUE(read.data) << read.error;
        EXPECT_TRUE(read.repairs.empty());
        // Records are compared through their text: writing what was read must reproduce the input,
        // which covers the written fields without an equality test for each type.
        EXPECT_EQ(PlayerDataJson::Write(*read.data), text);
    }
    const auto text = PlayerDataJson::Write(FilledRecord(1));
    // The literal text pins key names and enum numbers. A name misspelled in the same way by
    // writer and reader would pass the round trip but fail here.
    EXPECT_NE(text.find(R"("Affects":[{"type":1,"point":0,"value":0,"duration":3600,"workOffline":true},)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Artefacts":[{"id":7,"levelData":[)"), std::string::npos);
}

TEST(PlayerDataJson, FloatsAndTextAreWrittenAsTheLibraryWouldPrintThem) {
    PlayerData d;
    // The name mixes characters with a short escape, a control character without one, and a
    // two-byte UTF-8 letter. The space after \x07 also ends that hex escape.
    d.Flags = {{"quote\" slash\\ line\n tab\t bell\x07 \xC3\xBC", Groups({1})}};
    // The values cover a fraction that binary cannot hold exactly, a tiny one, one near the float
    // limit, one with many digits and a negative whole number.
    for (float f : {0.1f, 1.5f, 1e-5f, 3.4e38f, 123456.7f, -2.0f}) {
        d.GameMultiplier = f;
        const auto text = PlayerDataJson::Write(d);
        EXPECT_EQ(Parse(text).dump(), text) << f;
        const auto read = PlayerDataJson::Read(text);
        ASSERT_TRUE(read.data) << read.error;
        // Exact equality is intended: the text must carry enough digits for the same float to come
        // back.
        EXPECT_EQ(read.data->GameMultiplier, f);
        EXPECT_EQ(read.data->Flags[0].flagName, d.Flags[0].flagName);
    }
    // A name that is not UTF-8 must not make the whole save unreadable.
    d.Flags = {{"bad\xFF\xC3", Groups({1})}};
    const auto read = PlayerDataJson::Read(PlayerDataJson::Write(d));
    ASSERT_TRUE(read.data) << read.error;
    // Two bytes are invalid: \xFF can never occur in UTF-8, and \xC3 lacks its second byte. Each
    // becomes its own replacement character, EF BF BD.
    EXPECT_EQ(read.data->Flags[0].flagName, "bad\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(PlayerDataJson, MissingKeysKeepNewRecordValuesAndUnknownKeysAreIgnored) {
    // Unknown keys are passed over with everything inside them, at the top and inside a record.
    const auto read = PlayerDataJson::Read(
        R"({"Older":{"Faction":4,"x":[[{"Soul":"no"}],{}]},"Faction":2,"SoundMute":true,"FutureField":[1,2],)"
        R"("Soul":[5],"Expedition":{"later":[{"isActive":5}],"difficulty":2}})");
    ASSERT_TRUE(read.data) << read.error;
    const PlayerData& d = *read.data;
    // The 4 inside the unknown key "Older" must not leak out; only the top-level 2 counts.
    EXPECT_EQ(d.Faction, FactionType::Elf);
    EXPECT_TRUE(d.SoundMute);
    EXPECT_TRUE(d.FirstPlay);
    EXPECT_EQ(d.Soul, Groups({5}));
    EXPECT_EQ(d.Expedition.difficulty, 2);
    // The isActive of 5 sits inside the unknown key "later", so it neither sets this field nor is
    // refused as a non-boolean.
    EXPECT_FALSE(d.Expedition.isActive);
    // A list missing from the text still arrives at full length, filled with zeros, so code that
    // indexes it by faction and level keeps working.
    ASSERT_EQ(d.Skills.size(), 5u);
    for (const auto& list : d.Skills) {
        ASSERT_EQ(list.data.size(), 64u);
        for (const auto& level : list.data)
            EXPECT_EQ(level.data, BigNumber::zero);
    }
    EXPECT_EQ(d.Points, PlayerData::GetNewPointDataTable());
    EXPECT_TRUE(Has(read.repairs, "Skills is missing: new-record value"));

    // Inside a list, an entry's missing keys keep that entry's new-record value too.
    const auto partial = PlayerDataJson::Read(R"({"Affects":[{"type":3,"duration":9}],"Expedition":{}})");
    ASSERT_TRUE(partial.data) << partial.error;
    // Size and values show that an entry with only two keys is accepted as it is, while its absent
    // point falls back to None.
    EXPECT_EQ(partial.data->Affects.size(), 1u);
    EXPECT_EQ(partial.data->Affects[0].type, AffectType::TapMeTheMoneyCooldown);
    EXPECT_EQ(partial.data->Affects[0].duration, 9);
    EXPECT_EQ(partial.data->Affects[0].point, PointType::None);
}

TEST(PlayerDataJson, PointTablesOfAnotherLengthAreRepaired) {
    // Entry i holds 1000 + i, so a kept value shows which position it came from. The text has no
    // other key, so further repairs are reported and the tests look for single lines.
    auto points = [](int n) {
        Ordered list = Ordered::array();
        for (int i = 0; i < n; ++i)
            list.push_back(1000 + i);
        return PlayerDataJson::Read(Ordered{{"Points", list}}.dump());
    };
    const auto short40 = points(40);
    ASSERT_TRUE(short40.data) << short40.error;
    ASSERT_EQ(short40.data->Points.size(), 41u);
    EXPECT_EQ(short40.data->Points[39], 1039);
    // Only the missing place is filled: index 39 keeps its 1039, index 40 gets its default.
    EXPECT_EQ(short40.data->Points[40], 0); // OfflineProduction's new-record value
    EXPECT_TRUE(Has(short40.repairs, "Points has 40 entries: padded to 41 with new-record values"));

    const auto short3 = points(3);
    ASSERT_TRUE(short3.data);
    EXPECT_EQ(short3.data->Points[2], 1002);
    EXPECT_EQ(short3.data->Points[31], 100); // Mana keeps its default

    const auto long45 = points(45);
    ASSERT_TRUE(long45.data);
    ASSERT_EQ(long45.data->Points.size(), 41u);
    // Cutting takes place at the end: 1040 is the 41st value given, and 1041 to 1044 are dropped.
    EXPECT_EQ(long45.data->Points[40], 1040);
    EXPECT_TRUE(Has(long45.repairs, "Points has 45 entries: the first 41 are kept"));
}

TEST(PlayerDataJson, ShortCurrencyListsAndGapsLoad) {
    const auto read = PlayerDataJson::Read(
        R"({"Currencies":[{"Value":[1]},null,{"Value":[3]},{"Value":[4]},{},{"Value":[6]},{"Value":[7]},{"Value":[8]}]})");
    ASSERT_TRUE(read.data) << read.error;
    // Read leaves this list at the 8 entries it was given, so code that uses the data straight
    // after reading must not index a ninth.
    ASSERT_EQ(read.data->Currencies.size(), 8u);
    EXPECT_EQ(read.data->Currencies[0].Value, Groups({1}));
    // Entry 1 is null and entry 4 an object without a value. Both become zero in place, so the
    // amounts after them do not move up to another currency.
    EXPECT_EQ(read.data->Currencies[1].Value, BigNumber::zero);
    EXPECT_EQ(read.data->Currencies[4].Value, BigNumber::zero);
    EXPECT_EQ(read.data->Currencies[7].Value, Groups({8}));
    EXPECT_TRUE(Has(read.repairs, "Currencies[1] is empty: that amount is zero"));
    EXPECT_TRUE(Has(read.repairs,
                    "Currencies has 8 entries: the missing amounts are zero and the list is rebuilt to 9"));
}

TEST(PlayerDataJson, FlagListsHoldEachNameOnceAndNoZeros) {
    const auto read = PlayerDataJson::Read(
        R"({"Flags":[{"flagName":"a","bigValue":[1]},{"flagName":"zero","bigValue":[0]},)"
        R"({"flagName":"b","bigValue":[2]},{"flagName":"a","bigValue":[9]}]})");
    ASSERT_TRUE(read.data) << read.error;
    // Four entries become two: the zero flag is dropped and the second "a" is merged into the
    // first.
    ASSERT_EQ(read.data->Flags.size(), 2u);
    EXPECT_EQ(read.data->Flags[0].flagName, "a");
    // The repeated flag stays at the position of its first appearance but takes the later value, 9
    // instead of 1.
    EXPECT_EQ(read.data->Flags[0].bigValue, Groups({9}));
    EXPECT_EQ(read.data->Flags[1].flagName, "b");
}

// The credited purchases came after the record's other fields: a record without any keeps the text
// it always had, and one with some carries them at the end.
TEST(PlayerDataJson, CreditedPurchasesAreWrittenOnlyWhenThereAreSome) {
    PlayerData d = FilledRecord(3);
    const std::string without = PlayerDataJson::Write(d);
    EXPECT_EQ(without.find("CreditedPurchases"), std::string::npos);
    d.CreditedPurchases = {"store-1", "a \"quoted\" id"};
    const std::string with = PlayerDataJson::Write(d);
    // Without its last character, the closing brace, the shorter text must be an exact prefix of
    // the longer one.
    EXPECT_EQ(with.substr(0, without.size() - 1), without.substr(0, without.size() - 1));
    // From where that brace stood, only the new list and the final brace follow.
    EXPECT_EQ(with.substr(without.size() - 1), R"(,"CreditedPurchases":["store-1","a \"quoted\" id"]})");
    const auto read = PlayerDataJson::Read(with);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.data->CreditedPurchases, d.CreditedPurchases);
    EXPECT_EQ(PlayerDataJson::Write(*read.data), with);
}

TEST(PlayerDataJson, RepairsAreListedInFieldOrderWhateverTheTextsOrder) {
    // The text gives Flags, Points and then Currencies, the reverse of the order expected in the
    // report.
    const auto read = PlayerDataJson::Read(
        R"({"Flags":[{"flagName":"a","bigValue":[1]},{"flagName":"a","bigValue":[2]}],"Points":[7],)"
        R"("Currencies":[null],"Soul":null})");
    ASSERT_TRUE(read.data) << read.error;
    std::vector<std::string> expected;
    for (const auto& key : FieldOrder) {
        if (key == "Currencies") {
            expected.push_back("Currencies[0] is empty: that amount is zero");
            // A single empty entry causes two repairs: one for the entry itself, then one for the
            // length of the list.
            expected.push_back(
                "Currencies has 1 entries: the missing amounts are zero and the list is rebuilt to 9");
        } else if (key == "Points") {
            expected.push_back("Points has 1 entries: padded to 41 with new-record values");
        } else if (key == "Flags") {
            expected.push_back(R"(Flags[1] repeats the flag "a": its later value is kept)");
        } else {
            // Soul is null in the text and ends up here as well, reported just like a key that is
            // not there.
            expected.push_back(key + " is missing: new-record value");
        }
    }
    // Comparing the whole list also proves that an absent CreditedPurchases is not reported.
    EXPECT_EQ(read.repairs, expected);
}

// Which of two values would count is a guess, so a key given twice is refused, null or not.
TEST(PlayerDataJson, AKeyGivenTwiceIsRefused) {
    // In the first case both values are equal and it is refused all the same. The later cases
    // repeat a key inside a list entry and inside an object, where the error gives the full path.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Faction":1,"SoundMute":true,"Faction":1})", "Faction appears twice"},
        {R"({"Faction":null,"Faction":2})", "Faction appears twice"},
        {R"({"Affects":[{"type":1},{"value":2,"value":3}]})", "Affects[1].value appears twice"},
        {R"({"Expedition":{"isActive":true,"difficulty":1,"isActive":true}})",
         "Expedition.isActive appears twice"},
    };
    for (const auto& [text, error] : cases) {
        const auto read = PlayerDataJson::Read(text);
        EXPECT_FALSE(read.data) << text;
        EXPECT_EQ(read.error, error) << text;
    }
    // Keys the record does not have are not read, so they may repeat.
    EXPECT_TRUE(PlayerDataJson::Read(R"({"Old":1,"Old":2})").data);
}

// Every shape the game could not index safely is refused with a reason naming the place.
struct BadShape {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and free of spaces and punctuation.
    const char* name;
    // Damages the JSON of a new record in place; the test hands it a copy.
    std::function<void(Ordered&)> change;
    // Compared as a whole, so the place, the offending value and the wording all have to match.
    const char* error;
};

class PlayerDataJsonBadShape : public ::testing::TestWithParam<BadShape> {};

TEST_P(PlayerDataJsonBadShape, IsRefusedWithItsPlace) {
    // Built once and shared by the cases. Each works on its own copy, so one change cannot reach
    // the next case.
    static const Ordered newRecord = Parse(PlayerDataJson::Write(PlayerData()));
    Ordered j = newRecord;
    GetParam().change(j);
    const auto read = PlayerDataJson::Read(j.dump());
    EXPECT_FALSE(read.data);
    EXPECT_EQ(read.error, GetParam().error);
}

// Several cases sit one step past a limit, such as -32769 for a group or 32768 for progress, and
// many use a late index to show that the reported place is computed. The extra point at index 41
// would be cut from an otherwise good list, yet it is still checked and refused.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PlayerDataJsonBadShape,
    ::testing::Values(
        BadShape{"FourteenGroups", [](Ordered& j) { j["Soul"].push_back(0); },
                 "Soul has 14 groups, at most 13 fit"},
        BadShape{"GroupAbove16Bits", [](Ordered& j) { j["Currencies"][2]["Value"][0] = 40000; },
                 "Currencies[2].Value[0] is 40000, out of range"},
        BadShape{"GroupBelow16Bits", [](Ordered& j) { j["BuildingsCount"][9]["data"][12] = -32769; },
                 "BuildingsCount[9].data[12] is -32769, out of range"},
        BadShape{"GroupNotInteger", [](Ordered& j) { j["Soul"][0] = 1.5; },
                 "Soul[0] is a fractional number, expected an integer"},
        BadShape{"GroupAsText", [](Ordered& j) { j["Soul"][0] = "1"; },
                 "Soul[0] is a string, expected an integer"},
        BadShape{"FactionAbove", [](Ordered& j) { j["Faction"] = 5; }, "Faction is 5, out of range"},
        BadShape{"FactionBelow", [](Ordered& j) { j["Faction"] = -1; }, "Faction is -1, out of range"},
        BadShape{"AffectPoint",
                 [](Ordered& j) {
                     // The library turns a braced list of pairs that start with a string into an
                     // object. A new record has no affects, so this one is reported as Affects[0].
                     j["Affects"].push_back({{"type", 2}, {"point", 41}});
                 },
                 "Affects[0].point is 41, out of range"},
        BadShape{"AffectType",
                 [](Ordered& j) {
                     j["Affects"].push_back({{"type", 27}});
                 },
                 "Affects[0].type is 27, out of range"},
        BadShape{"TooFewFactions", [](Ordered& j) { j["Upgrades"].erase(4); },
                 "Upgrades has 4 entries, expected 5"},
        BadShape{"ShortFactionList", [](Ordered& j) { j["Skills"][3]["data"].erase(63); },
                 "Skills[3].data has 63 entries, expected 64"},
        BadShape{"LongFactionList",
                 [](Ordered& j) {
                     // The length must match exactly: unlike Points, these lists are neither
                     // padded nor cut, and a surplus entry refuses the record.
                     j["Units"][0]["data"].push_back({{"data", {1}}});
                 },
                 "Units[0].data has 33 entries, expected 32"},
        BadShape{"Buildings", [](Ordered& j) { j["BuildingsCount"].erase(0); },
                 "BuildingsCount has 9 entries, expected 10"},
        BadShape{"Boosts", [](Ordered& j) { j["ShopBoosts"].push_back(true); },
                 "ShopBoosts has 65 entries, expected 64"},
        BadShape{"BoostNotBool", [](Ordered& j) { j["ShopBoosts"][5] = 1; },
                 "ShopBoosts[5] is an integer, expected true or false"},
        BadShape{"Achievements", [](Ordered& j) { j["Achievements"].erase(0); },
                 "Achievements has 511 entries, expected 512"},
        BadShape{"AchievementProgress", [](Ordered& j) { j["Achievements"][7]["progress"] = 32768; },
                 "Achievements[7].progress is 32768, out of range"},
        BadShape{"TenCurrencies",
                 [](Ordered& j) {
                     // Nine amounts plus this one make ten. A short currency list is repaired, a
                     // long one is not.
                     j["Currencies"].push_back({{"Value", {1}}});
                 },
                 "Currencies has 10 entries, at most 9"},
        BadShape{"PointText", [](Ordered& j) { j["Points"][3] = "x"; },
                 "Points[3] is a string, expected an integer"},
        BadShape{"PointAbove32Bits", [](Ordered& j) { j["Points"][0] = 3000000000u; },
                 "Points[0] is 3000000000, out of range"},
        BadShape{"ExtraPointNotInteger", [](Ordered& j) { j["Points"].push_back(0.5); },
                 "Points[41] is a fractional number, expected an integer"},
        BadShape{"HugeInteger", [](Ordered& j) { j["LastPlayedTime"] = 18446744073709551615u; },
                 "LastPlayedTime is 18446744073709551615, out of range"},
        BadShape{"MultiplierTooLarge", [](Ordered& j) { j["GameMultiplier"] = 1e300; },
                 "GameMultiplier is out of range"},
        BadShape{"FlagName",
                 [](Ordered& j) {
                     // A number is refused as a name and not converted to the text "5".
                     j["Flags"].push_back({{"flagName", 5}});
                 },
                 "Flags[0].flagName is an integer, expected a string"},
        BadShape{"ExpeditionShape", [](Ordered& j) { j["Expedition"] = Ordered::array(); },
                 "Expedition is an array, expected an object"},
        BadShape{"LevelShape", [](Ordered& j) { j["FactionUpgrades"][1]["data"][0] = Ordered::array(); },
                 "FactionUpgrades[1].data[0] is an array, expected an object"},
        BadShape{"NotARecord", [](Ordered& j) { j = Ordered::array(); },
                 "the record is an array, expected an object"}),
    [](const auto& shape) { return std::string(shape.param.name); });

// Covers empty and truncated text, a number with a leading zero, and a bad byte under an unknown
// key: even values that are skipped must be valid JSON.
TEST(PlayerDataJson, TextThatIsNotJsonIsRefused) {
    for (const char* text : {"", "{", "{\"Faction\":1", "not json", "{\"Faction\":01}", "{\"a\":\"\xFF\"}",
                             // A text that is also of the wrong shape is still, first of all, not JSON.
                             "{\"Faction\":99,\"Soul\":[1,]}", "{\"Faction\":1,\"Faction\":2"}) {
        const auto read = PlayerDataJson::Read(text);
        EXPECT_FALSE(read.data) << text;
        // The whole text has to be read before a shape error may be reported. In the Faction 99
        // text the bad value comes first, but the stray comma after it decides the message.
        EXPECT_EQ(read.error, "not JSON") << text;
    }
}

} // namespace
