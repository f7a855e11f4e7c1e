#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

using Json = nlohmann::json;

namespace {

constexpr const char* ShopButton = "UI/Taskbar/buttons/itemshopBtn";
constexpr const char* Refused = "did not go through";
// Swift Scouts, the boost the active bot saves its first gems for, and its first two tiers' flags.
constexpr const char* Scouts = "expeditions";
constexpr int FirstTier = 24, SecondTier = 25;
constexpr int ScoutsPrice = 50;

std::vector<Json> Lines(const std::string& text) {
    std::vector<Json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(Json::parse(line));
    return out;
}

// The active bot, with a probe that runs once, at the first consult where `when` holds.
class Probed : public Play::Strategy {
public:
    Probed(std::function<bool(Play::Driver&)> when, std::function<void(Play::Driver&)> then)
        : _inner(Play::MakeStrategy("active")), _when(std::move(when)), _then(std::move(then)) {}
    std::string_view Name() const override { return _inner->Name(); }
    double DefaultTapMinutes() const override { return _inner->DefaultTapMinutes(); }
    std::optional<Play::Offer> Next() const override { return _inner->Next(); }
    Play::Style GetStyle() const override { return _inner->GetStyle(); }
    bool Act(Play::Driver& driver) override {
        if (!_probed && _when(driver)) {
            _probed = true;
            _then(driver);
        }
        return _inner->Act(driver);
    }

private:
    std::unique_ptr<Play::Strategy> _inner;
    std::function<bool(Play::Driver&)> _when;
    std::function<void(Play::Driver&)> _then;
    bool _probed = false;
};

struct Played {
    std::string text;
    std::string errors;
};

Played PlayActive(Play::Strategy& strategy, FactionType faction, double hours) {
    Play::RunOptions options;
    options.faction = faction;
    options.hours = hours;
    std::ostringstream out;
    Play::Driver driver(options, strategy, out);
    ::testing::internal::CaptureStderr();
    const bool ran = driver.Run();
    Played run{out.str(), ::testing::internal::GetCapturedStderr()};
    EXPECT_TRUE(ran) << driver.Error();
    return run;
}

int Gems(Play::Driver& driver) {
    return BigNumber::GetInt(driver.GetPlayer().GetCurrencyValue(CurrencyType::Gem));
}

} // namespace

// The deeds pay gems in lumps; the active bot keeps them until they cover the boost it saves for,
// then buys it through the shop at once, and every gem it collects is either spent there or held.
TEST(ShopActionsTest, ABoostIsBoughtThroughTheShopAsSoonAsTheDeedsGemsCoverIt) {
    auto active = Play::MakeStrategy("active");
    const Played run = PlayActive(*active, FactionType::Human, 0.25);
    const auto lines = Lines(run.text);
    std::vector<Json> deeds, boosts;
    std::optional<Json> lastDeedsBeforeBoost;
    for (const Json& j : lines) {
        if (j["type"] == "deeds") deeds.push_back(j);
        if (j["type"] == "purchase" && j["kind"] == "boost") boosts.push_back(j);
        if (boosts.empty() && j["type"] == "deeds") lastDeedsBeforeBoost = j;
    }
    ASSERT_FALSE(boosts.empty()) << "no boost bought in a quarter of an hour";
    ASSERT_TRUE(lastDeedsBeforeBoost) << "a boost bought with gems no deed paid";
    const Json& first = boosts.front();
    EXPECT_EQ(first["slot"], Scouts);
    EXPECT_EQ(first["id"], FirstTier);
    const double price = first["price"].get<double>();
    const double held = (*lastDeedsBeforeBoost)["held"].get<double>();
    EXPECT_GE(held, price);
    EXPECT_EQ(first["gold"].get<double>(), held - price) << "the gems left after it";
    EXPECT_LT(first["t"].get<double>() - (*lastDeedsBeforeBoost)["t"].get<double>(), 10)
        << "bought well after the gems covered it";
    // Before those gems came, it saved: no collect left enough for it.
    for (const Json& d : deeds) {
        if (d["t"].get<double>() >= (*lastDeedsBeforeBoost)["t"].get<double>()) break;
        EXPECT_LT(d["held"].get<double>(), price) << "held enough at " << d["t"] << " s and did not buy";
    }
    double spent = 0;
    for (const Json& b : boosts)
        spent += b["price"].get<double>();
    const Json& summary = lines.back();
    ASSERT_EQ(summary["type"], "summary");
    EXPECT_EQ(summary["shop"]["gemsSpent"].get<double>(), spent);
    EXPECT_EQ(summary["deeds"]["gems"].get<double>() - spent, summary["shop"]["gemsLeft"].get<double>());
    EXPECT_EQ(summary["logProblems"], 0);
    EXPECT_EQ(run.errors.find(Refused), std::string::npos) << run.errors;
}

// A purchase is paid once whatever the bot holds: short of gems the button buys nothing, and an offer
// read before its tier was bought (a stale button) buys nothing either, gems in hand or not.
TEST(ShopActionsTest, ARefusedOrStaleOfferBuysNothingAndTheTierIsPaidOnce) {
    bool probed = false;
    std::function<void(Play::Driver&)> probe = [&probed](Play::Driver& driver) {
        probed = true;
        const Play::Offer* found = nullptr;
        for (const Play::Offer& o : driver.Offers())
            if (o.kind == "boost" && o.slot == Scouts) found = &o;
        ASSERT_TRUE(found);
        const Play::Offer offer = *found;
        ASSERT_EQ(offer.id, FirstTier);
        ASSERT_EQ(offer.priceValue, ScoutsPrice);
        Player& player = driver.GetSession().GetPlayer();
        GameManager& gm = *driver.Scene().gameManager;
        auto give = [&](int gems) {
            const int now = Gems(driver);
            if (gems > now) gm.AddCurrency(BigNumber::From(gems - now), CurrencyType::Gem);
            if (gems < now) {
                ASSERT_TRUE(gm.RemoveCurrency(BigNumber::From(now - gems), CurrencyType::Gem));
            }
        };
        const std::int32_t speed = player.GetExactPointValue(PointType::ExpeditionRapidity);

        // One gem short: refused, nothing paid.
        give(ScoutsPrice - 1);
        EXPECT_FALSE(driver.Take(offer));
        EXPECT_EQ(Gems(driver), ScoutsPrice - 1);
        EXPECT_FALSE(player.IsShopBoostObtained(FirstTier));

        // The gems that cover it: bought, paid once.
        give(ScoutsPrice);
        EXPECT_TRUE(driver.Take(offer));
        EXPECT_EQ(Gems(driver), 0);
        EXPECT_TRUE(player.IsShopBoostObtained(FirstTier));
        EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionRapidity), speed + 100);

        // The same offer again, its tier bought since, with the gems for the next one in hand.
        give(ScoutsPrice);
        EXPECT_FALSE(driver.Take(offer));
        EXPECT_EQ(Gems(driver), ScoutsPrice);
        EXPECT_FALSE(player.IsShopBoostObtained(SecondTier));
        EXPECT_EQ(player.GetExactPointValue(PointType::ExpeditionRapidity), speed + 100);
    };
    Probed strategy([](Play::Driver& driver) { return driver.Host().Visible(ShopButton); }, probe);
    const Played run = PlayActive(strategy, FactionType::Elf, 0.25);
    ASSERT_TRUE(probed) << "the shop's button never showed";

    // One line for the first tier, and the two refusals told.
    int firstTierLines = 0;
    for (const Json& j : Lines(run.text))
        if (j["type"] == "purchase" && j["kind"] == "boost" && j["id"] == FirstTier) ++firstTierLines;
    EXPECT_EQ(firstTierLines, 1);
    int refusals = 0;
    for (auto at = run.errors.find(Refused); at != std::string::npos; at = run.errors.find(Refused, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 2) << run.errors;
}
