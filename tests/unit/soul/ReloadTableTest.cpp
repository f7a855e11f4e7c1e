#include <ostream>
#include <vector>

#include "game/player/Point.hpp"
#include "game/soul/SoulData.hpp"
#include "tests/unit/soul/PointSources.hpp"
#include "tests/unit/soul/SoulFixture.hpp"

using namespace Testing;

namespace {

enum class ResetKind { Travel, Abandon, Full };

// When the reload has just done a step, in seconds after the faction was accepted: the choice in
// memory and its world, the bar at a quarter, skills, upgrades, talents, boosts, the windows, the
// task bar, its buttons, the lasting bonuses and keys, the final write.
constexpr double ReloadSteps[] = {0.5, 1.5, 2.5, 2.75, 3.0, 3.25, 3.5, 4.0, 4.25, 4.5, 4.75};

struct Row {
    ResetKind reset;
    FactionType faction;
    // What happens between the reset and the end of the reload: nothing, an attempt to buy in the
    // gap, or the tab killed this long after the faction was accepted (< 0: none).
    bool buyInGap = false;
    double killAt = -1;
};

std::string RowName(const Row& r) {
    std::string name = r.reset == ResetKind::Travel    ? "Travel"
                       : r.reset == ResetKind::Abandon ? "Abandon"
                                                       : "Full";
    name += r.faction == FactionType::Elf ? "Elf" : "Human";
    if (r.buyInGap) name += "_BuyInGap";
    if (r.killAt >= 0) name += "_KillAt" + std::to_string(static_cast<int>(r.killAt * 100)) + "cs";
    if (!r.buyInGap && r.killAt < 0) name += "_Neither";
    return name;
}
std::string Name(const ::testing::TestParamInfo<Row>& info) {
    return RowName(info.param);
}
void PrintTo(const Row& row, std::ostream* os) {
    *os << RowName(row);
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (ResetKind reset : {ResetKind::Travel, ResetKind::Abandon, ResetKind::Full})
        for (FactionType faction : {FactionType::Elf, FactionType::Human}) {
            rows.push_back({reset, faction});
            rows.push_back({reset, faction, true});
            for (double at : ReloadSteps)
                rows.push_back({reset, faction, false, at});
        }
    return rows;
}

constexpr std::size_t Index(auto e) {
    return static_cast<std::size_t>(e);
}

// An Orc player at soul level 2 with the bonuses of an abandonment at level 1, every currency, some
// flags, an achievement tier, buildings, and settings of their own.
PlayerData Before() {
    const SoulData& soul = SoulData::Get();
    PlayerData d;
    d.Faction = FactionType::Orc;
    d.Soul = BigNumber{2};
    for (const SoulBonusData& bonus : soul.soulBonusReward)
        if (bonus.CanAdd(BigNumber::one)) d.Points[Index(bonus.Point)] = bonus.GetValue(BigNumber::one);
    auto set = [&d](CurrencyType type, const BigNumber& value) { d.Currencies[Index(type)].Value = value; };
    set(CurrencyType::NormalCoin, soul.GetTravelCost(BigNumber{2}) + BigNumber(1, BigNumberPostfix::T));
    set(CurrencyType::Gem, BigNumber{500});
    set(CurrencyType::HumanCoin, BigNumber{4});
    set(CurrencyType::OrcCoin, BigNumber{6});
    set(CurrencyType::ElvenCoin, BigNumber{3});
    set(CurrencyType::UndeadCoin, BigNumber{2});
    set(CurrencyType::GoddessCoin, soul.GetAbandonCost(BigNumber{2}) + BigNumber{2});
    set(CurrencyType::AncientCoin, BigNumber{7});
    set(CurrencyType::ExpeditionKey, BigNumber{3});
    d.Flags = {{"orcPlayCount", BigNumber{2}}, {"elfPlayCount", BigNumber{1}}, {"tapCount", BigNumber{5}}};
    d.Achievements[0].progress = 1;
    d.BuildingsCount[0].data = BigNumber{5};
    d.FirstPlay = false;
    d.SoundMute = true;
    d.BuyCountIndex = 1;
    // Gem packs already paid: the store must never be able to pay them again.
    d.CreditedPurchases = {"store-7", "store-8"};
    return d;
}

class ReloadTable : public SoulGame, public ::testing::WithParamInterface<Row> {
protected:
    // Every button a player could reach for a purchase, pressed while only the faction choice shows.
    void TryToBuyInTheGap() {
        for (const char* b : {"buildingBtn", "upgradeBtn", "unitsBtn", "spellBtn", "artifactsBtn",
                              "achievBtn", "itemshopBtn", "soulBtn"})
            host().Click(std::string("UI/Taskbar/buttons/") + b);
        for (const char* b :
             {"UI/Windows/BuildingsWindow/scroll/listContener/BuildingItem[0]/buyButton",
              "UI/Windows/SoulWindow/travel/soulTravelButton",
              "UI/Windows/SoulWindow/abandon/soulAbandonButton", "UI/Windows/CurrencyWindow/exchangeButton"})
            host().Click(b);
        for (const PointSource& source : PointSources())
            if (source.tryInGap) source.tryInGap(*this);
        host().Advance(0.5);
        EXPECT_FALSE(scene.ui.windows->IsAnyWindowOpened()) << "no window opens before a faction is chosen";
    }

    double chosenAt = 0;
    double Since() { return host().Runtime().Time() - chosenAt; }
};

TEST_P(ReloadTable, EveryPointIsItsDefaultPlusTheSoulBonusesPlusEachSourceOnce) {
    const Row& row = GetParam();
    const PlayerData before = Before();
    Store(before);
    Start();
    for (const PointSource& source : PointSources())
        if (source.give) source.give(*this, player().Data);
    const SoulData& soul = SoulData::Get();
    const BigNumber level = player().GetSoulLevel();
    // What the sources' purchases left.
    const BigNumber gems = Amount(CurrencyType::Gem);
    ASSERT_LT(gems, before.Currencies[Index(CurrencyType::Gem)].Value) << "the boosts were bought with gems";

    if (row.reset == ResetKind::Full) {
        ASSERT_TRUE(ResetFromSettings());
    } else {
        ASSERT_TRUE(OpenSoul());
        ASSERT_TRUE(host().Click(row.reset == ResetKind::Travel
                                     ? "UI/Windows/SoulWindow/travel/soulTravelButton"
                                     : "UI/Windows/SoulWindow/abandon/soulAbandonButton"));
    }
    ASSERT_TRUE(host().StepUntil([this] { return factionChoice().IsOpen(); }, 3));
    // The gap: nothing but the choice, and no way to close it.
    EXPECT_FALSE(host().Visible("UI/Taskbar"));
    EXPECT_FALSE(host().Exists(std::string(FactionWindow) + "/closeButton"));
    EXPECT_EQ(player().Data.Faction, FactionType::None);
    if (row.buyInGap) TryToBuyInTheGap();

    ASSERT_TRUE(Choose(row.faction));
    chosenAt = host().Runtime().Time();
    if (row.killAt >= 0) {
        ASSERT_TRUE(host().StepUntil([&] { return Since() >= row.killAt - 1e-9; }, 10));
        // The page is hidden (the game saves on the pause), then the tab dies.
        host().Pause(true);
        Kill();
        // The game comes back with the choice still to make, or with everything it brought.
        if (player().Data.Faction == FactionType::None) {
            ASSERT_TRUE(Choose(row.faction));
        }
    }
    ASSERT_TRUE(FinishReload());
    ASSERT_EQ(player().Data.Faction, row.faction);

    // Points: defaults + soul bonuses + each source once.
    const std::vector<std::int32_t> defaults = PlayerData::GetNewPointDataTable();
    std::vector<std::int64_t> expected(defaults.begin(), defaults.end());
    if (row.reset != ResetKind::Full) {
        for (PointType p : Point::GetSoulPoints())
            expected[Index(p)] += before.Points[Index(p)];
        if (row.reset == ResetKind::Abandon)
            for (const SoulBonusData& bonus : soul.soulBonusReward)
                if (bonus.CanAdd(level))
                    expected[Index(bonus.Point)] = defaults[Index(bonus.Point)] + bonus.GetValue(level);
    }
    PointSource::Shares shares{};
    for (const PointSource& source : PointSources())
        source.adds(player(), shares);
    for (int p = 0; p < PlayerData::PointCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        EXPECT_EQ(player().Data.Points[i], expected[i] + shares[i]) << "point " << p;
    }

    // Currencies as the reset keeps them; keys at their base value (with the key talent's) after every
    // choice.
    std::vector<BigNumber> currencies(PlayerData::CurrencyCount);
    if (row.reset == ResetKind::Travel) {
        for (int c = 0; c < PlayerData::CurrencyCount; ++c)
            currencies[static_cast<std::size_t>(c)] = before.Currencies[static_cast<std::size_t>(c)].Value;
        currencies[Index(CurrencyType::NormalCoin)] = BigNumber::zero;
        currencies[Index(CurrencyType::Gem)] = gems;
        currencies[Index(CurrencyType::OrcCoin)] =
            currencies[Index(CurrencyType::OrcCoin)] + soul.GetTravelReward(level);
    } else if (row.reset == ResetKind::Abandon) {
        currencies[Index(CurrencyType::Gem)] = gems;
    }
    currencies[Index(CurrencyType::ExpeditionKey)] =
        BigNumber::From(static_cast<int>(expected[Index(PointType::ExpeditionKeyBaseValue)] +
                                         shares[Index(PointType::ExpeditionKeyBaseValue)]));
    for (int c = 0; c < PlayerData::CurrencyCount; ++c)
        EXPECT_EQ(Amount(static_cast<CurrencyType>(c)), currencies[static_cast<std::size_t>(c)])
            << "currency " << c;

    // The soul level, the counters and the tiers that survive.
    const bool full = row.reset == ResetKind::Full;
    EXPECT_EQ(player().GetSoulLevel(), full                              ? BigNumber::zero
                                       : row.reset == ResetKind::Abandon ? level + BigNumber::one
                                                                         : level);
    const char* playCount = row.faction == FactionType::Elf ? "elfPlayCount" : "humanPlayCount";
    const BigNumber playedBefore =
        full ? BigNumber::zero : BigNumber::From(row.faction == FactionType::Elf ? 1 : 0);
    EXPECT_EQ(player().GetFlag(playCount), playedBefore + BigNumber::one) << "counted once";
    EXPECT_EQ(player().GetFlag("soulTravel"), BigNumber::From(row.reset == ResetKind::Travel ? 1 : 0));
    EXPECT_EQ(player().GetFlag("soulAbandon"), BigNumber::From(row.reset == ResetKind::Abandon ? 1 : 0));
    EXPECT_EQ(player().GetAchievementProgress(0), full ? 0 : 1);
    EXPECT_EQ(player().Data.BuildingsCount[0].data, BigNumber::zero);

    // What the store holds is what the game holds: the next start sees the same.
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Faction, row.faction);
    EXPECT_EQ(stored->Points, player().Data.Points);
    // The receipts of paid gem packs outlive every reset, the full one too.
    EXPECT_EQ(stored->CreditedPurchases, before.CreditedPurchases);
    for (int c = 0; c < PlayerData::CurrencyCount; ++c)
        EXPECT_EQ(stored->Currencies[static_cast<std::size_t>(c)].Value,
                  Amount(static_cast<CurrencyType>(c)));
}

INSTANTIATE_TEST_SUITE_P(ResetsFactionsAndGaps, ReloadTable, ::testing::ValuesIn(Rows()), Name);

} // namespace
