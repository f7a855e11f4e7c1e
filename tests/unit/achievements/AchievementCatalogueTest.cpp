/*
 * Checks the achievement catalogue from two sides: the shipped data must load without problems and
 * keep its basic rules, and a catalogue with one fault must be reported at the right place. For
 * the second part, Catalogue writes a complete JSON text around one bad entry, a reader parses it,
 * and AchievementData::Load adds its problems to that reader. Each case then looks for a problem
 * with the expected file, entry and wording. The surrounding entries have to stay valid, or a case
 * could fail for a reason of its own.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "game/achievements/AchievementData.hpp"

using Achievements::AchievementData;
using Achievements::ProgressAchievement;

namespace {

TEST(AchievementCatalogue, TheShippedOneHasAnAchievementForEveryFlag) {
    const AchievementData& data = AchievementData::Get();
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(AchievementData::Problems().empty()) << AchievementData::Problems().front().Text();
    ASSERT_EQ(data.achievementList.size(), 16u);
    int stars = 0;
    for (const auto& a : data.achievementList) {
        const auto* p = dynamic_cast<const ProgressAchievement*>(a.get());
        // Stops the test here, because the lines below use the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_LT(p->Id, 512);
        // Requirements and rewards are parallel lists: tier i pays reward i, so their lengths must
        // match.
        EXPECT_EQ(p->RequiredProgress.size(), p->ObtainProgressReward.size()) << p->Name;
        stars += p->GetProgressCount();
        if (p->ProgressFlagName.ends_with("PlayCount")) {
            // An assertion rather than an expectation, since tiers 0 to 2 are read right after it.
            ASSERT_EQ(p->GetProgressCount(), 3) << p->Name;
            EXPECT_EQ(p->GetRequiredProgress(0), BigNumber{1});
            EXPECT_EQ(p->GetRequiredProgress(1), BigNumber{3});
            EXPECT_EQ(p->GetRequiredProgress(2), BigNumber{10});
        }
    }
    // The total counts tiers, not achievements: one with three tiers adds 3.
    EXPECT_EQ(data.AllAchievementCount, stars);
    EXPECT_EQ(data.GetProgressAchievementByFlag("weakButBrave").GetProgressCount(), 1);
    // An unknown flag yields a placeholder with id -1 and the name "NULL", which callers can test
    // for.
    EXPECT_EQ(data.GetProgressAchievementByFlag("noSuchFlag").Id, -1);
    EXPECT_EQ(data.GetProgressAchievementByFlag("noSuchFlag").Name, "NULL");
}

// The shipped catalogue with one entry replaced, and what its problem must say.
struct BadEntry {
    // Also the source of the test's name, so it must stay distinct once spaces and punctuation are
    // dropped.
    std::string what;
    std::string entry;  // replaces achievements[0] (the tap counter), or is added when it has no id 0
    std::string issued; // replaces the issued ids when not empty
    // Compared whole with the problem's entry, while says need only occur somewhere in its
    // message.
    std::string at;
    std::string says;
};

// GoogleTest finds this by argument type and prints the description instead of raw bytes when a
// case fails.
void PrintTo(const BadEntry& bad, std::ostream* os) {
    *os << bad.what;
}

// Writes sixteen entries whose ids equal their index in flags, with the entry under test in first
// place. The same loop builds the issued table, so ids and flags agree unless the case replaces
// that table.
std::string Catalogue(const BadEntry& bad) {
    static const char* flags[] = {"tapCount",        "earnedMoney",    "goddessCoinCount",
                                  "totalProduction", "armyTotalCount", "expeditionSuccessCount",
                                  "weakButBrave",    "artifactCount",  "artifactMaxLevelCount",
                                  "maxSkill",        "soulTravel",     "soulAbandon",
                                  "humanPlayCount",  "elfPlayCount",   "undeadPlayCount",
                                  "orcPlayCount"};
    std::string issued = "{";
    std::string list;
    for (int i = 0; i < 16; ++i) {
        const std::string flag = flags[i];
        issued += (i ? ", \"" : "\"") + std::to_string(i) + "\": \"" + flag + "\"";
        // The first entry goes in without a leading comma; the others bring their own.
        if (i == 0) {
            list += bad.entry;
            continue;
        }
        // These two flags get a single tier, the rest get a second one with a higher requirement
        // (1, then 2), so the filler entries keep to the tier rules.
        const bool onOff = flag == "weakButBrave" || flag == "maxSkill";
        list += ", {\"id\": " + std::to_string(i) + ", \"name\": \"n\", \"flag\": \"" + flag +
                "\", \"description\": \"{0}\", \"tiers\": [{\"required\": {\"value\": 1}, \"reward\": "
                "{\"value\": 5}}" +
                (onOff ? "" : ", {\"required\": {\"value\": 2}, \"reward\": {\"value\": 9}}") + "]}";
    }
    issued += "}";
    return "{\"issued\": " + (bad.issued.empty() ? issued : bad.issued) + ", \"achievements\": [" + list +
           "]}";
}

// The id and the tiers are pasted in as raw JSON; several tiers are passed as one string joined by
// commas, without the brackets.
std::string Tap(const std::string& id, const std::string& tiers, const std::string& flag = "tapCount") {
    return "{\"id\": " + id + ", \"name\": \"Tapper\", \"flag\": \"" + flag +
           "\", \"description\": \"{0}\", \"tiers\": [" + tiers + "]}";
}

class AchievementCatalogueProblems : public ::testing::TestWithParam<BadEntry> {};

TEST_P(AchievementCatalogueProblems, NameTheFileTheEntryAndWhatIsWrong) {
    const BadEntry& bad = GetParam();
    Data::Reader reader("achievements.json", Catalogue(bad));
    // The text must parse before Load runs, which makes any problem found afterwards one that Load
    // raised.
    ASSERT_TRUE(reader.Ok()) << "the catalogue around the entry is sound: "
                             << reader.Problems().front().Text();
    AchievementData::Load(reader);
    ASSERT_FALSE(reader.Ok());
    // One match is enough, because a single fault can break several rules and raise further
    // problems.
    bool found = false;
    for (const Data::Problem& p : reader.Problems())
        found = found || (p.file == "achievements.json" && p.entry == bad.at &&
                          p.message.find(bad.says) != std::string::npos);
    std::string all;
    for (const Data::Problem& p : reader.Problems())
        all += "\n  " + p.Text();
    EXPECT_TRUE(found) << all;
}

// Joined to itself it gives two tiers that both require 10, the case of requirements that don't
// increase.
const std::string OneTier = R"({"required": {"value": 10}, "reward": {"value": 5}})";

// Places count from the entry under test. With id 1 used twice, the bad entry is achievements[0]
// and the regular id 1 follows it, so the duplicate is reported at achievements[1]. The on-off
// case passes two entries at once, which puts weakButBrave at achievements[1].
INSTANTIATE_TEST_SUITE_P(
    Achievements, AchievementCatalogueProblems,
    ::testing::Values(
        BadEntry{"an id of 512", Tap("512", OneTier), "", "achievements[0]", "outside 0..511"},
        BadEntry{"an id used twice", Tap("1", OneTier), "", "achievements[1]", "duplicate id 1"},
        BadEntry{"an id never issued", Tap("40", OneTier), "", "achievements[0]", "id 40 is not issued"},
        BadEntry{"an id issued to another flag", Tap("0", OneTier, "soulTravel"), "", "achievements[0]",
                 "was issued to \"tapCount\""},
        BadEntry{"a flag the ledger does not have", Tap("0", OneTier, "jumps"), "", "achievements[0]",
                 "not an achievement flag"},
        BadEntry{"a flag no achievement counts", Tap("0", OneTier, "earnedMoney"), "", "achievements",
                 "no achievement counts \"tapCount\""},
        BadEntry{"requirements that do not increase", Tap("0", OneTier + ", " + OneTier), "",
                 "achievements[0].tiers[1]", "must increase"},
        BadEntry{"a requirement of 0", Tap("0", R"({"required": {"value": 0}, "reward": {"value": 5}})"), "",
                 "achievements[0].tiers[0]", "above 0"},
        BadEntry{"a tier without its reward", Tap("0", R"({"required": {"value": 10}})"), "",
                 "achievements[0].tiers[0]", "missing \"reward\""},
        BadEntry{"a reward of 0 gems", Tap("0", R"({"required": {"value": 10}, "reward": {"value": 0}})"), "",
                 "achievements[0].tiers[0]", "above 0 gems"},
        BadEntry{"an on-off flag with tiers",
                 Tap("0", OneTier) + ", " + Tap("6", OneTier, "weakButBrave").replace(0, 0, ""), "",
                 "achievements[1]", "\"weakButBrave\" is on or off"},
        BadEntry{"a flag issued twice", Tap("0", OneTier), R"({"0": "tapCount", "1": "tapCount"})",
                 "issued.1", "issued twice"}),
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so "an id of 512" becomes
        // "anidof512". The cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (char c : param.param.what)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

} // namespace
