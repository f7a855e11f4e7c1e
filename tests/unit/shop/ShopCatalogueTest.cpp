// The shop's catalogues: the rules the reader enforces, each refusal naming file and entry, and the
// first catalogue against what a fair shop needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/shop/GemPackProto.hpp"
#include "game/shop/ShopCatalogue.hpp"
#include "game/shop/ShopText.hpp"
#include "tests/unit/shop/ShopFixture.hpp"

namespace {

// Swaps only the first match of the given text and hands back the changed copy. If the text is not
// there, the test is marked as failed but goes on with the copy unchanged, so an edit that no
// longer fits the sample data shows up by name instead of passing as a case that was never really
// broken.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Reads the small catalogue once and checks one item of each class through the lookup by key. The
// casts give null for an item of another class, so each is asserted before its fields are used.
TEST(ShopCatalogue, ReadsEveryKindOfItemIntoItsPage) {
    const ShopCatalogue catalogue = Testing::SmallCatalogue();
    const ShopItemCategoryHolder& items = catalogue.Items();
    ASSERT_EQ(items.GetShopItemInCategory(ShopCategories::Consumables).size(), 3u);
    ASSERT_EQ(items.GetShopItemInCategory(ShopCategories::Boosts).size(), 1u);
    ASSERT_EQ(items.GetShopItemInCategory(ShopCategories::Packages).size(), 1u);
    const auto* chest = items.Find("chest");
    EXPECT_EQ(chest->Type, ShopItemType::RandomArtefact);
    // The icon comes from the item's key: the sample's "icon" for this item is "locked-chest", yet
    // the item carries "shop-chest".
    EXPECT_EQ(chest->Icon, "shop-chest");
    const auto* hours = dynamic_cast<const ShopSelectItem*>(items.Find("hours"));
    ASSERT_NE(hours, nullptr);
    // A select item has no price of its own; the prices sit on its options, here 10 for 1 h and
    // 100 for 24 h.
    EXPECT_EQ(hours->GetPrice(), 0);
    // The item's one option description, "{0} h of production", is filled with the value of the
    // option passed in, 24 for the second.
    EXPECT_EQ(hours->GetOptionDescription(hours->SelectOptions[1]), "24 h of production");
    const auto* mill = dynamic_cast<const ShopBoost*>(items.Find("mill"));
    ASSERT_NE(mill, nullptr);
    ASSERT_EQ(mill->TierProto.size(), 3u);
    EXPECT_EQ(mill->TierProto[1].Id, 1);
    EXPECT_EQ(mill->TierProto[1].BoostPoints[1].pointType, PointType::MaxMana);
    EXPECT_EQ(catalogue.Adverts().requestDelay, 6);
    // Index 1 is the "big" advert of the sample and index 0 the "low" one.
    EXPECT_EQ(catalogue.Adverts().adverts[1].cooldown, 2700);
}

// One edit to the small shop and the refusal it must cause: the first match of "from" becomes
// "to". The entry must match exactly, while the message need only be contained in the problem's
// text, so a case can quote just the part that matters.
struct BadCase {
    const char* what;
    std::string from, to;
    const char* entry;
    const char* message;
};
// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing case shows its short description and not the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

class BadShop : public ::testing::TestWithParam<BadCase> {};

// Breaks the sample with the case's edit, reads it and looks through the problems for the expected
// one. Further problems are allowed, since one edit may offend several rules, but each must name
// shop.json. The whole list is gathered in "seen" so that a mismatch shows what was reported
// instead.
TEST_P(BadShop, IsRefusedWithTheFileAndEntryNamed) {
    const BadCase& c = GetParam();
    Data::Reader reader("shop.json", Replace(Testing::SmallShop, c.from, c.to));
    const ShopCatalogue catalogue = ShopCatalogue::Read(reader);
    ASSERT_FALSE(catalogue.Ok()) << c.what;
    bool found = false;
    std::string seen;
    for (const Data::Problem& p : catalogue.Problems()) {
        seen += p.Text() + "\n";
        EXPECT_EQ(p.file, "shop.json");
        // Entry and message must match in the same problem; the right entry in one and the right
        // text in another do not count.
        found = found || (p.entry == c.entry && p.message.find(c.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << c.what << "; problems:\n" << seen;
}

const std::string Tier1 = R"({"id": 1, "points")";

// Each edit relies on hitting the first match: "price": 100} is the chest's, because the chest
// stands before the 24 h option. "issued" maps an id to an item key and a tier counted from 1, so
// giving the pack's tier id 2 collides with "mill/3". To empty a list, the edit closes it at once
// and hangs the old content on a key "x", which keeps the JSON well formed.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadShop,
    ::testing::Values(BadCase{"a tier id past 63", R"("8": "pack/1")", R"("64": "pack/1")", "issued.64",
                              "not a tier id in 0..63"},
                      BadCase{"a tier id used twice", Tier1, R"({"id": 0, "points")", "Boosts[0].tiers[1]",
                              "id 0 is already another tier's"},
                      BadCase{"a tier renumbered onto another's id", R"("id": 8, "points")",
                              R"("id": 2, "points")", "Packages[0].tiers[0]", "was given to \"mill/3\""},
                      BadCase{"a tier with an id never issued", R"("8": "pack/1")", R"("9": "pack/1")",
                              "Packages[0].tiers[0]", "is not in \"issued\""},
                      BadCase{"one tier issued two ids", R"("8": "pack/1")",
                              R"("8": "pack/1", "9": "mill/1")", "issued.9", "already has an id"},
                      BadCase{"an item in two pages", R"("key": "pack")", R"("key": "keys")", "Packages[0]",
                              "already an item of Consumables; an item sits in exactly one category"},
                      BadCase{"a boost priced 0", R"("price": 40)", R"("price": 0)", "Boosts[0]",
                              "\"price\" is 0, outside 1.."},
                      BadCase{"a chest roll priced 0", R"("price": 100})", R"("price": 0})", "Consumables[0]",
                              "\"price\" is 0, outside 1.."},
                      BadCase{"an option priced 0", R"({"value": 5, "price": 15})",
                              R"({"value": 5, "price": 0})", "Consumables[2].options[0]", "\"price\" is 0"},
                      BadCase{"a select item with a price of its own", R"("select": "ExpeditionKeys",)",
                              R"("select": "ExpeditionKeys", "price": 5,)", "Consumables[2]",
                              "a select item's \"price\" is 0"},
                      BadCase{"a plain item that gives nothing", R"("type": "RandomArtefact")",
                              R"("type": "Normal")", "Consumables[0]", "gives nothing"},
                      BadCase{"a boost without tiers", R"("price": 30, "tiers": [)",
                              R"("price": 30, "tiers": [], "x": [)", "Packages[0]",
                              "a boost has at least one tier"},
                      BadCase{"a tier that gives nothing", R"({"id": 8, "points": [)",
                              R"({"id": 8, "points": [], "x": [)", "Packages[0].tiers[0]",
                              "the tier would give nothing"},
                      BadCase{"a select item without options", R"("options": [{"value": 5, "price": 15}])",
                              R"("options": [])", "Consumables[2]", "the item would give nothing"},
                      BadCase{"a boost on a soul point", R"("point": "ExpeditionKeyBaseValue")",
                              R"("point": "SoulTotalProduction")", "Packages[0].tiers[0].points[0]",
                              "cannot be raised by a boost"},
                      BadCase{"a boost on mana", R"("point": "MaxMana")", R"("point": "Mana")",
                              "Boosts[0].tiers[1].points[1]", "cannot be raised by a boost"},
                      BadCase{"a boost on None", R"("point": "ExpeditionKeyBaseValue")", R"("point": "None")",
                              "Packages[0].tiers[0].points[0]", "cannot be raised by a boost"},
                      BadCase{"a boost on Max", R"("point": "ExpeditionKeyBaseValue")", R"("point": "Max")",
                              "Packages[0].tiers[0].points[0]", "not a point"},
                      BadCase{"more than a day of time away", R"({"value": 24, "price": 100})",
                              R"({"value": 25, "price": 100})", "Consumables[1].options[1]", "outside 1..24"},
                      BadCase{"a description without its value", R"("+{0} keys")", R"("+5 keys")",
                              "Packages[0].tiers[0].points[0]", "has no {0}"},
                      BadCase{"an advert request given up too soon", R"("requestDelay": 6)",
                              R"("requestDelay": 2)", "adverts", "\"requestDelay\""},
                      BadCase{"a part the shop does not have", R"("Packages": [)",
                              R"("Specials": [], "Packages": [)", "Specials", "is not a part of the shop"}));

// Reads two good packs first, then repeats one field at a time from the first pack in the second.
// The refusal must name packs[1], the later of the two, not the entry that had the value first.
TEST(GemPackProto, RefusesARepeatedValueOrStoreKeyAndReadsTheRest) {
    const std::string good = R"({"packs": [
      {"storeKey": "gems.100", "value": 100, "description": "A few.", "icon": "cut-diamond", "devPrice": "$0.99"},
      {"storeKey": "gems.500", "value": 500, "description": "More.", "icon": "diamonds"}]})";
    Data::Reader reader("gempacks.json", good);
    const GemPackProto packs = GemPackProto::Read(reader);
    ASSERT_TRUE(packs.Ok());
    ASSERT_EQ(packs.GemPacks().size(), 2u);
    // Name and icon are both built from the value: 500 gives "500 Gems" and "gempack-500",
    // whatever "icon" says in the data.
    EXPECT_EQ(packs.GemPacks()[1].ProductName(), "500 Gems");
    EXPECT_EQ(packs.GemPacks()[1].Icon, "gempack-500");

    const std::pair<std::string, std::string> bad[] = {
        {R"("value": 500)", "duplicate value 100"},
        {R"("storeKey": "gems.500")", "duplicate storeKey gems.100"},
    };
    for (const auto& [field, message] : bad) {
        // The second pack's field is overwritten with the first pack's content, chosen by whether
        // the searched text mentions "value". The other field stays distinct, so exactly one
        // problem is due.
        const std::string repeated =
            field.find("value") != std::string::npos ? R"("value": 100)" : R"("storeKey": "gems.100")";
        Data::Reader r("gempacks.json", Replace(good, field, repeated));
        const GemPackProto read = GemPackProto::Read(r);
        ASSERT_EQ(read.Problems().size(), 1u) << message;
        EXPECT_EQ(read.Problems()[0].Text(), "gempacks.json: packs[1]: " + message);
    }
}

// The first catalogue: faction-neutral boosts carry over every reset, so it is checked as a whole.
TEST(ShopCatalogue, TheFirstCatalogueSellsWhatAFairShopNeeds) {
    const ShopCatalogue& shop = ShopCatalogue::Get();
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list of problems.
    ASSERT_TRUE(shop.Ok()) << shop.Problems().front().Text();
    const ShopItemCategoryHolder& items = shop.Items();
    int boosts = 0;
    for (const ShopItem* item : items.GetShopItemInCategory(ShopCategories::Boosts)) {
        const auto* boost = dynamic_cast<const ShopBoost*>(item);
        ASSERT_NE(boost, nullptr) << item->Key;
        EXPECT_GE(boost->TierProto.size(), 3u) << item->Key;
        EXPECT_LE(boost->TierProto.size(), 5u) << item->Key;
        ++boosts;
    }
    EXPECT_EQ(boosts, 6);
    // One package raising the expedition key base value is enough; it need not be a particular
    // one.
    bool explorer = false;
    for (const ShopItem* item : items.GetShopItemInCategory(ShopCategories::Packages)) {
        const auto* pack = dynamic_cast<const ShopBoost*>(item);
        ASSERT_NE(pack, nullptr) << item->Key;
        EXPECT_EQ(pack->TierProto.size(), 1u) << item->Key;
        for (const auto& p : pack->TierProto[0].BoostPoints)
            explorer = explorer || p.pointType == PointType::ExpeditionKeyBaseValue;
    }
    EXPECT_EQ(items.GetShopItemInCategory(ShopCategories::Packages).size(), 2u);
    EXPECT_TRUE(explorer);

    // As sets, these check which amounts are on offer; order and repeats do not matter.
    std::set<int> hours, keys;
    // The start values make a gap visible: with no chest the price stays 0 and fails the lower
    // bound of 80, and with no option "cheapest" stays at a million, far above what two adverts
    // should pay.
    int chest = 0, cheapest = 1'000'000;
    for (const ShopItem* item : items.GetShopItemInCategory(ShopCategories::Consumables)) {
        if (item->Type == ShopItemType::RandomArtefact) chest = item->GetPrice();
        if (const auto* select = dynamic_cast<const ShopSelectItem*>(item))
            for (const SelectOptionProto& o : select->SelectOptions) {
                (select->SelectType == ShopSelectType::OfflineProduction ? hours : keys).insert(o.Value);
                // Only options of select items count here; the chest, the boosts and the packages
                // are left out.
                cheapest = std::min(cheapest, o.Price);
            }
    }
    EXPECT_EQ(hours, (std::set<int>{1, 4, 8, 24}));
    EXPECT_EQ(keys, (std::set<int>{5, 15, 40}));
    EXPECT_GE(chest, 80);
    EXPECT_LE(chest, 120);

    std::set<int> packs;
    for (const GemPack& pack : GemPackProto::Get().GemPacks())
        packs.insert(pack.Value);
    EXPECT_EQ(packs, (std::set<int>{100, 550, 1200, 2500, 6500}));

    const ShopAdvertSettings& adverts = shop.Adverts();
    EXPECT_EQ(adverts.adverts[0].cooldown, 300);
    EXPECT_EQ(adverts.adverts[1].cooldown, 2700);
    EXPECT_GE(adverts.requestDelay, 5);
    // Something can be bought with the gems of the two adverts the shop's lesson points at.
    EXPECT_LE(cheapest, adverts.adverts[0].reward + adverts.adverts[1].reward);
}

// Placeholders are filled by plain replacement: nothing in a value is read as a placeholder.
TEST(ShopText, FillsPlaceholdersLiterallyInOnePass) {
    EXPECT_EQ(ShopText::Fill(ShopText::AskBuyItem, {"Mill", "40"}), "Do you want to buy Mill for 40 gems?");
    EXPECT_EQ(ShopText::Fill(ShopText::AskBuyOption, {"Keys", "5 keys", "15"}),
              "Do you want to buy Keys: 5 keys for 15 gems?");
    // The name itself contains "{1}". Filling in one pass leaves it as it is, where replacing one
    // placeholder after the other would turn it into 40.
    EXPECT_EQ(ShopText::Fill(ShopText::AskBuyItem, {"{1} %s %n", "40"}),
              "Do you want to buy {1} %s %n for 40 gems?");
    // A placeholder may repeat, so both {0} become "a"; {2} has no value and the last brace is
    // never closed, and both stay as written.
    EXPECT_EQ(ShopText::Fill("{0}{0} {2} {", {"a"}), "aa {2} {");
}

} // namespace
