/*
 * Checks when an upgrade is offered, why it is refused, what it changes once obtained, and how
 * purchases, texts, the registry and soul resets treat it. Make and PointOn build upgrades by
 * hand, and the tables GateRows and Effects drive the parameterised tests, while later tests also
 * use entries of the catalogue. Each test calls Begin with a record for one faction, changes the
 * shared player, and reads the result back from the upgrade, the player or the interface. Text on
 * the top bar is read only after the host has been stepped.
 */
#include <functional>
#include <memory>
#include <ostream>

#include "game/upgrades/ExpeditionKeyUpgrade.hpp"
#include "game/upgrades/FactionUpgrade.hpp"
#include "game/upgrades/ImprovedBuilding.hpp"
#include "game/upgrades/ImprovedBuildingTiers.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/TapProduction.hpp"
#include "tests/unit/upgrades/UpgradesFixture.hpp"

using namespace Testing;
using namespace Upgrades;

namespace {

// Below both lists' sizes (talents have 128 places) and above every catalogue id.
constexpr int PrerequisiteId = 100;
constexpr int TestId = 101;
constexpr int ArmyNeeded = 50;

// One upgrade of each kind, as the catalogue would make it, with the test's id.
std::unique_ptr<Upgrade> Make(const std::string& kind) {
    std::unique_ptr<Upgrade> u;
    // The talent kinds use the same classes as the normal ones; only the IsFactionUpgrade flag set
    // at the end tells them apart.
    if (kind == "PointUpgrade" || kind == "PointTalent") {
        auto p = std::make_unique<PointUpgrade>();
        p->pointType = PointType::ExpeditionChance;
        p->Value = 5;
        u = std::move(p);
    } else if (kind == "ExpeditionKeyUpgrade") {
        auto k = std::make_unique<ExpeditionKeyUpgrade>();
        k->Value = 3;
        u = std::move(k);
    } else if (kind == "ImprovedBuilding") {
        auto b = std::make_unique<ImprovedBuilding>();
        // Building 2 at level 25 is the requirement here, and the tiers below ask the same of
        // buildings 0 to 2, so a test must raise those levels before either kind can be offered.
        b->BuildingId = 2;
        b->TapProductionPercentageIncrease = 1000;
        b->LevelRequired = MoneyProto(25, BigNumberPostfix::none);
        u = std::move(b);
    } else if (kind == "ImprovedBuildingTiers") {
        auto t = std::make_unique<ImprovedBuildingTiers>();
        t->BuildingIds = {0, 1, 2};
        t->TapProductionPercentageIncrease = 500;
        t->LevelRequired = MoneyProto(25, BigNumberPostfix::none);
        u = std::move(t);
    } else if (kind == "TapProduction" || kind == "TapTalent") {
        auto t = std::make_unique<TapProduction>();
        t->TapProductionIncrease = 1;
        u = std::move(t);
    } else {
        // Any other string ends up here, so a misspelt kind yields a FactionUpgrade carrying that
        // name instead of an error.
        u = std::make_unique<FactionUpgrade>();
    }
    u->Id = TestId;
    u->Name = kind;
    u->Price = MoneyProto(10, BigNumberPostfix::none);
    // The flag decides which of the player's two tables ownership is read from, and whether a
    // refusal says learned or bought.
    u->IsFactionUpgrade = kind == "PointTalent" || kind == "TapTalent" || kind == "FactionUpgrade";
    return u;
}

// One line of the availability matrix: the state of each gate, whether the upgrade is offered and
// what the player is told when it is not ("owned": "Already bought." or "Already learned."; an
// offered one is refused only for its price, 10 of its currency, which the player lacks).
struct Gates {
    const char* what;
    bool owned;
    bool prerequisiteOwned;
    int army;
    // The faction the upgrade is bound to, not the player's, who is Human in every row.
    FactionType faction;
    bool expected;
    // Compared as a prefix, so "Not enough" fits whichever currency the kind is priced in; "owned"
    // is a marker and not literal text.
    const char* refusal;
};

// The first row has every gate open. Each refused row closes a single gate, so its refusal text
// can be pinned to that gate: an army of 49 against 50 needed, for instance, fails on the army
// alone.
const Gates GateRows[] = {
    {"every gate open", false, true, ArmyNeeded, FactionType::None, true, "Not enough"},
    {"already owned", true, true, ArmyNeeded, FactionType::None, false, "owned"},
    {"prerequisite missing", false, false, ArmyNeeded, FactionType::None, false, "Buy PointUpgrade first."},
    {"army one short", false, true, ArmyNeeded - 1, FactionType::None, false,
     "Required 50 total army count."},
    {"the player's faction", false, true, ArmyNeeded, FactionType::Human, true, "Not enough"},
    {"another faction", false, true, ArmyNeeded, FactionType::Orc, false, "Works only for Orc faction."},
};

// The parameter is a kind name understood by Make; every kind runs through all the rows inside one
// test.
class CanObtainTest : public UpgradesGame, public ::testing::WithParamInterface<const char*> {};

// Every kind closes on the same gates: an owned or prerequisite-less upgrade is never offered, a
// requirement counts for every kind, and a faction upgrade needs its faction.
TEST_P(CanObtainTest, EveryKindIsOfferedExactlyWhenEveryGateIsOpen) {
    Begin(Record(FactionType::Human));
    // Level 25 on buildings 0 to 2 meets the requirement of both building kinds, so a building
    // never closes a row.
    for (int b = 0; b < 3; ++b)
        SetLevel(b, 25);
    auto prerequisite = Make("PointUpgrade");
    prerequisite->Id = PrerequisiteId;
    // The prerequisite stays a normal upgrade even when a talent waits for it, which is why it is
    // obtained through ObtainUpgrade below.
    prerequisite->IsFactionUpgrade = false;
    for (const Gates& row : GateRows) {
        SCOPED_TRACE(row.what);
        auto upgrade = Make(GetParam());
        // The gates are set on the base class fields, so the same code serves every kind.
        upgrade->Faction = row.faction;
        upgrade->requireType = RequirementTypes::ArmyCount;
        upgrade->requireValue = MoneyProto(ArmyNeeded, BigNumberPostfix::none);
        upgrade->requiredUpgrades = {prerequisite.get()};
        PlayerData& data = player().Data;
        // One game serves all the rows, so both tables are wiped before each. Otherwise the
        // upgrade owned in the second row would still be owned in the third and hide the missing
        // prerequisite.
        for (auto& lists : {&data.Upgrades, &data.FactionUpgrades})
            for (auto& slot : *lists)
                for (auto& level : slot.data)
                    level.data = BigNumber::zero;
        if (row.prerequisiteOwned) player().ObtainUpgrade(PrerequisiteId, FactionType::None);
        if (row.owned) {
            // Ownership has to go into the table this kind reads; in the other one it would not
            // count and the upgrade would still be offered.
            if (upgrade->IsFactionUpgrade)
                player().ObtainFactionUpgrade(TestId, row.faction);
            else
                player().ObtainUpgrade(TestId, row.faction);
        }
        player().ArmyTotalCount = BigNumber::From(row.army);
        EXPECT_EQ(upgrade->CanObtain(), row.expected);
        const std::string refusal = upgrade->RefusalText();
        if (std::string(row.refusal) == "owned")
            EXPECT_EQ(refusal, upgrade->IsFactionUpgrade ? "Already learned." : "Already bought.");
        else
            EXPECT_EQ(refusal.rfind(row.refusal, 0), 0u) << refusal;
    }
}

// Eight kinds by six rows give 48 combinations. A new kind needs a branch in Make as well as its
// name here.
INSTANTIATE_TEST_SUITE_P(Kinds, CanObtainTest,
                         ::testing::Values("PointUpgrade", "ExpeditionKeyUpgrade", "ImprovedBuilding",
                                           "ImprovedBuildingTiers", "TapProduction", "PointTalent",
                                           "TapTalent", "FactionUpgrade"));

TEST_F(UpgradesGame, EachKindReadsItsOwnTableAndEachBuildingKindItsLevels) {
    Begin(Record(FactionType::Human));
    auto tapTalent = Make("TapTalent");
    // The same id bought as a normal upgrade says nothing about the talent, and the other way round.
    player().ObtainUpgrade(TestId, FactionType::None);
    EXPECT_TRUE(tapTalent->CanObtain());
    player().ObtainFactionUpgrade(TestId, FactionType::None);
    EXPECT_FALSE(tapTalent->CanObtain());

    auto tiers = Make("ImprovedBuildingTiers");
    // TestId is by now owned in both tables, so a fresh id is needed or ownership would close the
    // gate before the levels are looked at.
    tiers->Id = TestId + 1;
    SetLevel(0, 25);
    SetLevel(1, 30);
    // Every listed building must reach 25: the 30 of building 1 does not make up for the 24 of
    // building 2, and the refusal names the building that lags.
    SetLevel(2, 24);
    EXPECT_FALSE(tiers->CanObtain());
    EXPECT_EQ(tiers->RefusalText(), "Needs Windmill at level 25.");
    SetLevel(2, 25);
    EXPECT_TRUE(tiers->CanObtain());

    auto army = Make("PointUpgrade");
    army->Id = TestId + 2;
    army->requireType = RequirementTypes::ArmyCount;
    army->requireValue = MoneyProto(500, BigNumberPostfix::none);
    EXPECT_EQ(army->RefusalText(), "Required 500 total army count.");
    player().ArmyTotalCount = BigNumber::From(500);
    EXPECT_TRUE(army->CanObtain());
    // The upgrade is obtainable and yet refused for its price: CanObtain leaves the price out,
    // while RefusalText comes to it once the gates are open.
    EXPECT_EQ(army->RefusalText(), "Not enough Gold.");
}

// What obtaining does: points, keys or the tap, and the production where a point changes it.
struct Effect {
    const char* what;
    // A factory instead of a finished upgrade, because the test parameters are copied and a
    // unique_ptr cannot be.
    std::function<std::unique_ptr<Upgrade>()> make;
    // Points left out of this list must stay as they were; the test compares the whole table.
    std::vector<std::pair<PointType, int>> points; // the points that move, and their values after
    int keysAdded;
    const char* totalAfter; // the top bar; 100 gold a second before (Orc: no faction bonus)
    int tapAfter;           // what a gold tap pays after
};
// GoogleTest finds this overload by argument lookup and prints the case's description instead of
// the raw bytes of the struct.
void PrintTo(const Effect& c, std::ostream* os) {
    *os << c.what;
}

// Production points count in tenths of a percent, so a value of 1000 means +100 %. Id and price
// keep their defaults, as these upgrades take effect without being bought.
std::unique_ptr<Upgrade> PointOn(PointType point, int value, FactionType faction = FactionType::None) {
    auto u = std::make_unique<PointUpgrade>();
    u->pointType = point;
    u->Value = value;
    u->Faction = faction;
    return u;
}

// The numbers start from 100 gold a second and a tap worth 1. A point of 1000 on the producing
// building gives 200, one of 500 gives 150. A tap raised by 5 pays 6; one raised by 100 tenths of
// a percent, which is 10 % of 100, pays 1 + 10 = 11.
const Effect Effects[] = {
    {"a point that is no production",
     [] { return PointOn(PointType::ExpeditionChance, 5); },
     {{PointType::ExpeditionChance, 5}},
     0,
     "Total: 100 /s",
     1},
    {"a building's point refreshes the production at once",
     [] { return PointOn(PointType::BuildingProductionTier3, 1000); },
     {{PointType::BuildingProductionTier3, 1000}},
     0,
     "Total: 200 /s",
     1},
    {"an upgrade of another faction does nothing",
     [] { return PointOn(PointType::TotalProduction, 1000, FactionType::Human); },
     {},
     0,
     "Total: 100 /s",
     1},
    {"keys", [] { return Make("ExpeditionKeyUpgrade"); }, {}, 3, "Total: 100 /s", 1},
    {"+100 % doubles a building without other bonuses",
     [] {
         auto u = Make("ImprovedBuilding");
         // Make aims at building 2, but the test gives levels to building 3, so the total would
         // not move without this.
         static_cast<ImprovedBuilding&>(*u).BuildingId = 3;
         return u;
     },
     {{PointType::BuildingProductionTier3, 1000}},
     0,
     "Total: 200 /s",
     1},
    {"tiers raise every listed building",
     [] {
         auto u = Make("ImprovedBuildingTiers");
         // Building 4 gets no level in the test: its point moves all the same, while the total
         // rises through building 3 alone.
         static_cast<ImprovedBuildingTiers&>(*u).BuildingIds = {3, 4};
         return u;
     },
     {{PointType::BuildingProductionTier3, 500}, {PointType::BuildingProductionTier4, 500}},
     0,
     "Total: 150 /s",
     1},
    {"a tap upgrade in gold",
     [] {
         auto u = Make("TapProduction");
         static_cast<TapProduction&>(*u).TapProductionIncrease = 5;
         return u;
     },
     {{PointType::TapProduction, 5}},
     0,
     "Total: 100 /s",
     6},
    {"a tap upgrade in tenths of a percent of the production",
     [] {
         auto u = Make("TapProduction");
         auto& t = static_cast<TapProduction&>(*u);
         t.TapProductionIncrease = 100;
         // This switches the increase from a flat amount to a share of the production, kept under
         // a different point.
         t.IsPercentage = true;
         return u;
     },
     {{PointType::TapProductionOfTotalPct, 100}},
     0,
     "Total: 100 /s",
     11},
    {"an effect-less talent", [] { return Make("FactionUpgrade"); }, {}, 0, "Total: 100 /s", 1},
};

class EffectTest : public UpgradesGame, public ::testing::WithParamInterface<Effect> {};

TEST_P(EffectTest, ObtainingChangesWhatItsKindChangesAndNothingElse) {
    const Effect& e = GetParam();
    // Orc makes the Human upgrade in the table one of another faction.
    Begin(Record(FactionType::Orc));
    SetLevel(3, 2); // Orcish Forge: 50 gold a second a level
    host().Step();
    // The expected totals all build on this figure, so the test stops here if it is off.
    ASSERT_EQ(host().TextAt("UI/TopBar/totalValue"), "Total: 100 /s");
    // A copy of the whole table, taken before the effect, so that a point moved by mistake shows
    // up too.
    const auto pointsBefore = player().Data.Points;
    const BigNumber keys = Amount(CurrencyType::ExpeditionKey);

    // The effect runs alone, without payment or record. The upgrade is destroyed at the end of
    // this statement, so what is checked below has to live on in the player.
    e.make()->OnObtain();
    host().Step();
    auto expected = pointsBefore;
    for (const auto& [point, value] : e.points)
        expected[static_cast<std::size_t>(point)] = value;
    EXPECT_EQ(player().Data.Points, expected);
    // With keysAdded at 0 this also proves that the other kinds hand out no keys.
    EXPECT_EQ(Amount(CurrencyType::ExpeditionKey), keys + BigNumber::From(e.keysAdded));
    EXPECT_EQ(host().TextAt("UI/TopBar/totalValue"), e.totalAfter);
    // Read after the last step, so gold produced during that step is not taken for the tap's pay.
    const BigNumber gold = Amount(CurrencyType::NormalCoin);
    game().AddTapMoney({300, 700, 0});
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), gold + BigNumber::From(e.tapAfter)) << "a tap pays";
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectTest, ::testing::ValuesIn(Effects));

// Writes down what the purchase had done when the effect runs.
class WatchedUpgrade : public PointUpgrade {
public:
    // Owned by the test and used unchecked in OnObtain, so it must be set before the upgrade is
    // bought.
    mutable std::vector<std::string>* seen = nullptr;
    void OnObtain() const override {
        Player* p = Player::Instance();
        // No space stands before "gold" because the currency text already ends in one, as the
        // expected "effect with 0 gold, obtained" shows.
        seen->push_back("effect with " + p->CurrencyToString(CurrencyType::NormalCoin) + "gold, " +
                        (IsUpgradeObtained() ? "obtained" : "not obtained"));
        // The base effect still has to run, since the test checks the mana point afterwards.
        PointUpgrade::OnObtain();
    }
};

TEST_F(UpgradesGame, APurchasePaysThenRecordsThenTakesEffectAndOneThatCannotPayChangesNothing) {
    Begin(Record(FactionType::Elf));
    std::vector<std::string> seen;
    WatchedUpgrade u;
    u.Id = 7;
    u.pointType = PointType::MaxMana;
    u.Value = 10;
    u.Price = MoneyProto(100, BigNumberPostfix::none);
    u.seen = &seen;

    // One short of the price of 100, the closest case that must still fail.
    Give(CurrencyType::NormalCoin, 99);
    const PlayerData before = player().Data;
    EXPECT_FALSE(UpgradeHandler::Buy(u));
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber{99});
    EXPECT_EQ(player().Data.Points, before.Points);
    EXPECT_EQ(player().GetUpgradeLevel(FactionType::None, 7), BigNumber::zero);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(u.RefusalText(), "Not enough Gold.");

    // This makes exactly 100, so a balance equal to the price is enough and leaves 0.
    Give(CurrencyType::NormalCoin, 1);
    EXPECT_TRUE(UpgradeHandler::Buy(u));
    // The log proves the order: when the effect ran, the gold was already gone and the upgrade
    // already recorded.
    EXPECT_EQ(seen, std::vector<std::string>{"effect with 0 gold, obtained"});
    // Compared with the earlier value plus 10, so a starting amount does not matter. The literal
    // index must match MaxMana's place in the table and has to follow if the point types are
    // reordered.
    EXPECT_EQ(player().GetExactPointValue(PointType::MaxMana), before.Points[32] + 10);
    // Bought once: a second click finds it owned and pays nothing.
    Give(CurrencyType::NormalCoin, 100);
    EXPECT_FALSE(UpgradeHandler::Buy(u));
    EXPECT_EQ(Amount(CurrencyType::NormalCoin), BigNumber{100});
    EXPECT_EQ(seen.size(), 1u);

    // A talent pays in its faction's coin, a faction-free one in goddess coins.
    const Upgrade& elven = Talent(FactionType::Elf, 0);
    const Upgrade& goddess = Talent(FactionType::None, 33);
    EXPECT_EQ(elven.PriceCurrency(), CurrencyType::ElvenCoin);
    EXPECT_EQ(goddess.PriceCurrency(), CurrencyType::GoddessCoin);
    // Exactly the two prices, so both balances must end at zero.
    Give(CurrencyType::ElvenCoin, 10);
    Give(CurrencyType::GoddessCoin, 1);
    EXPECT_TRUE(UpgradeHandler::Buy(elven));
    EXPECT_TRUE(UpgradeHandler::Buy(goddess));
    EXPECT_EQ(Amount(CurrencyType::ElvenCoin), BigNumber::zero);
    EXPECT_EQ(Amount(CurrencyType::GoddessCoin), BigNumber::zero);
    EXPECT_TRUE(player().IsFactionUpgradeObtained(0, FactionType::Elf));
}

TEST_F(UpgradesGame, TextsFillTheirFormatsAndTheFactionSuffix) {
    // Building names depend on the faction, so the same catalogue entry that reads Peasant Hut for
    // Human reads Shallow Grave here.
    Begin(Record(FactionType::Undead));
    EXPECT_EQ(Normal(FactionType::None, 0).GetName(), "Sturdy Shallow Grave");
    EXPECT_EQ(Normal(FactionType::None, 0).GetDescription(), "Shallow Grave production +50%.");
    EXPECT_EQ(Normal(FactionType::None, 40).GetDescription(),
              "Shallow Grave, Graveyard, Bone Pit production +50%.");
    EXPECT_EQ(Normal(FactionType::None, 44).GetDescription(), "+3 expedition keys.");
    EXPECT_EQ(Talent(FactionType::Elf, 4).GetDescription(),
              "Spell cooldowns -5%. Works only for Elven faction.");
    EXPECT_EQ(Talent(FactionType::None, 33).GetDescription(), "Production +5%.");
    // 250 tenths show as 25, 125 as 12.5.
    PointUpgrade u;
    u.Description = "+{0}%";
    u.pointType = PointType::TotalProduction;
    u.Value = 125;
    EXPECT_EQ(u.GetDescription(), "+12.5%");
    // For a building upgrade {0} is the building's name and {1} the percentage, whereas a point
    // upgrade puts its value in {0}.
    ImprovedBuilding b;
    b.Name = "{0}";
    b.Description = "{1}";
    b.BuildingId = 9;
    b.TapProductionPercentageIncrease = 250;
    EXPECT_EQ(b.GetDescription(), "25");
    EXPECT_EQ(b.GetName(), "Throne of Bones");
}

TEST_F(UpgradesGame, TheRegistryListsTheFactionFreeUpgradesOnceAndThePlayersOwnAndEveryTalent) {
    Begin(Record(FactionType::None));
    const UpgradeCatalogue& c = UpgradeCatalogue::Get();
    // Without a faction the player's own list and the faction-free list are the same one, which
    // must be added only once.
    EXPECT_EQ(handler().upgradeList.size(), c.NormalUpgrades(FactionType::None).size())
        << "not twice without a faction";
    player().Data.Faction = FactionType::Orc;
    // The faction was written straight into the data, so the registry has to be told to rebuild
    // its lists.
    handler().ReloadUpgrades();
    EXPECT_EQ(handler().upgradeList.size(),
              c.NormalUpgrades(FactionType::None).size() + c.NormalUpgrades(FactionType::Orc).size());
    std::size_t talents = 0;
    // Talents of all five factions are listed whatever the player's own is. A further faction
    // would need a higher bound here.
    for (int f = 0; f < 5; ++f)
        talents += c.Talents(static_cast<FactionType>(f)).size();
    EXPECT_EQ(handler().factionUpgradeList.size(), talents);
    EXPECT_EQ(handler().GetFactionUpgradeById(38, FactionType::None).Name, "Favour of the Four");
    // An unknown id yields a placeholder entry with id -1, so callers must check the id to notice
    // a miss.
    const Upgrade& missing = handler().GetFactionUpgradeById(99, FactionType::Orc);
    EXPECT_EQ(missing.Id, -1);
    EXPECT_EQ(missing.Name, "NONAME");
}

// Talents come back after every soul reset through the faction choice: the points they give are
// those of one purchase, however many resets came before.
TEST_F(UpgradesGame, TwoSoulResetsLeaveTheTalentPointsAsOnePurchaseMadeThem) {
    Begin(Record(FactionType::Human));
    Give(CurrencyType::HumanCoin, 10);
    Give(CurrencyType::GoddessCoin, 1);
    ASSERT_TRUE(UpgradeHandler::Buy(Talent(FactionType::Human, 0))); // Production +5%
    ASSERT_TRUE(UpgradeHandler::Buy(Talent(FactionType::None, 34))); // +5 expedition keys at each choice
    ASSERT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50);
    for (int reset = 1; reset <= 2; ++reset) {
        SCOPED_TRACE(reset);
        SoulReset();
        ASSERT_TRUE(host().Visible("UI/Windows/FactionSelectWindow"));
        // The reset takes the points away, and the faction choice below gives them back. Checking
        // the zero in between shows that the 50 was applied anew.
        EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 0);
        ChooseFaction(FactionType::Human);
        EXPECT_EQ(player().GetExactPointValue(PointType::TotalProduction), 50);
        // Stacking would show here: if the talent's 5 were added again on top of the kept value,
        // the second round would read 25 instead of 20.
        EXPECT_EQ(player().GetExactPointValue(PointType::ExpeditionKeyBaseValue), 20);
        EXPECT_EQ(Amount(CurrencyType::ExpeditionKey), BigNumber{20});
    }
    // A talent of another faction waits for its faction: it gives nothing while Human is played.
    Give(CurrencyType::OrcCoin, 1);
    EXPECT_FALSE(UpgradeHandler::Buy(Talent(FactionType::Orc, 0)));
    // The faction is named as the reason, not the price, although only one coin was given.
    EXPECT_EQ(Talent(FactionType::Orc, 0).RefusalText(), "Works only for Orc faction.");
}

// The world that gives the buildings their places loads after the record; until it is there, or
// when it never comes, nothing that depends on a building is offered, and texts still read.
class SlowWorldTest : public UpgradesGame {
protected:
    // Set in the constructor so that it already holds when the test body calls Begin.
    SlowWorldTest() { sceneLoadFrames = 320; } // ten seconds
};

TEST_F(SlowWorldTest, BuildingUpgradesStayHiddenUntilTheWorldIsThereAndForGoodWhenItFails) {
    PlayerData data = Record(FactionType::Human);
    // A hundred huts are well past the level the upgrade asks for, so only the missing world can
    // hold it back.
    data.BuildingsCount[0].data = BigNumber{100};
    Begin(data);
    const Upgrade& hut = Normal(FactionType::None, 0);
    ASSERT_TRUE(scene.factionManager->IsLoadingWorld());
    EXPECT_FALSE(hut.CanObtain());
    EXPECT_EQ(hut.GetName(), "Sturdy Peasant Hut") << "the name comes from the faction's record";
    // Four seconds are longer than the three between two checks and shorter than the ten the world
    // takes to load.
    host().Advance(4);
    // The periodic check has run and offered what needs no building.
    EXPECT_FALSE(window().normalUpgradeSection->createdUpgradesList.empty());
    for (const auto* u : window().normalUpgradeSection->createdUpgradesList)
        EXPECT_EQ(dynamic_cast<const ImprovedBuilding*>(u), nullptr) << u->Name;
    // Twelve seconds leave a margin over the ten of the load.
    ASSERT_TRUE(host().StepUntil([&] { return !scene.factionManager->IsLoadingWorld(); }, 12));
    EXPECT_TRUE(hut.CanObtain());

    // A world that cannot load leaves no buildings: still nothing offered.
    FactionManager& factions = *scene.factionManager;
    factions.GetPlayerFaction()->sceneName = "NoSuchWorld";
    // Starts loading again, now with the scene name that does not exist.
    factions.OnChangeFaction();
    host().Advance(12);
    // Loading has to be over here, so that the refusal below comes from the empty building list
    // and not from a load still under way.
    EXPECT_FALSE(factions.IsLoadingWorld());
    EXPECT_TRUE(factions.GetPlayerFaction()->Buildings().empty());
    EXPECT_FALSE(hut.CanObtain());
}

} // namespace
