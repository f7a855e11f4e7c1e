/*
 * Computes the prices and the prize of the soul resets from the soul level, and reads the numbers
 * behind them from the catalogue. Get and Problems share one lazily loaded Catalogue, so the first
 * call to either runs Load and the other finds its result ready. Load does not stop at a bad
 * entry: it reports the problem to the reader, keeps the default for that field and goes on.
 */
#include "game/soul/SoulData.hpp"

#include <limits>
#include <string>

#include "game/soul/SoulPoints.hpp"

namespace {

// a x b as a number, exact while it fits in 64 bits.
BigNumber Product(std::int64_t a, std::int64_t b) {
    // The division tests for overflow without causing it, and a == 0 is handled first because it
    // would divide by zero. Products beyond 64 bits are multiplied as BigNumber instead.
    if (a == 0 || b <= std::numeric_limits<std::int64_t>::max() / a) return BigNumber::From(a * b);
    return BigNumber::From(a) * BigNumber::From(b);
}

struct Catalogue {
    SoulData data;
    std::vector<Data::Problem> problems;
};

const Catalogue& Embedded() {
    // The static is set up on the first call, once even with several threads. The problems are
    // kept in c because the reader ends with the lambda.
    static const Catalogue catalogue = [] {
        Catalogue c;
        Data::Reader reader(SoulData::File);
        c.data = SoulData::Load(reader);
        c.problems = reader.Problems();
        return c;
    }();
    return catalogue;
}

} // namespace

BigNumber SoulData::GetTravelCost(const BigNumber& currentSoulLevel) const {
    const BigNumber level = BigNumber::From(BigNumber::GetInt(currentSoulLevel));
    return travelCost.GetMoney() + travelCostPerLevel.GetMoney() * level;
}

BigNumber SoulData::GetTravelReward(const BigNumber& currentSoulLevel) const {
    const std::int64_t level = BigNumber::GetInt(currentSoulLevel);
    // Integer division lifts the second factor once every ten levels: level 25 gives 26 x 3 = 78,
    // level 9 gives 10 x 1 = 10.
    return Product(1 + level, 1 + level / 10);
}

BigNumber SoulData::GetAbandonCost(const BigNumber& currentSoulLevel) const {
    const std::int64_t level = BigNumber::GetInt(currentSoulLevel);
    // The step grows by one every five levels: level 12 gives 12 / 5 + 1 = 3 and a cost of 1 + 9 x
    // 12 = 109; level 0 costs 1.
    const std::int64_t step = level / 5 + 1;
    return BigNumber::one + Product(step * step, level);
}

SoulData SoulData::Load(Data::Reader& r) {
    SoulData data;
    const Data::Json& root = r.Root();
    const Data::Json& travel = r.Object(root, "travel", "travel");
    if (!travel.empty()) {
        if (auto cost = r.Money(r.Object(travel, "cost", "travel"), "travel.cost", 1, 999))
            data.travelCost = *cost;
        if (auto step = r.Money(r.Object(travel, "costPerLevel", "travel"), "travel.costPerLevel", 0, 999))
            data.travelCostPerLevel = *step;
    }
    const Data::Json& list = r.Array(root, "bonuses", "");
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "bonuses[" + std::to_string(i) + "]";
        const Data::Json& item = list[i];
        SoulBonusData bonus;
        const std::string point = r.String(item, "point", entry);
        const ShownSoulPoint* shown = nullptr;
        for (const ShownSoulPoint& p : ShownSoulPoints)
            if (p.name == point) shown = &p;
        if (!shown) {
            if (!point.empty())
                r.Fail(entry, "point \"" + point + "\" is not a soul point the soul window shows");
        } else {
            bonus.Point = shown->point;
            r.Unique(seen, point, entry, "point");
        }
        const auto value = r.Int(item, "value", entry, 1, std::numeric_limits<std::int32_t>::max());
        if (value) bonus.Value = static_cast<std::int32_t>(*value);
        if (item.is_object() && item.contains("maxValue")) {
            if (auto cap = r.Int(item, "maxValue", entry, 0, std::numeric_limits<std::int32_t>::max())) {
                bonus.MaxValue = static_cast<std::int32_t>(*cap);
                if (value && bonus.MaxValue > 0 && bonus.MaxValue < bonus.Value)
                    r.Fail(entry, "maxValue is below value: the bonus could never reach its first step");
            }
        }
        if (auto level = r.Int(item, "minLevel", entry, 0, 1'000'000))
            bonus.MinLevel = MoneyProto(static_cast<float>(*level), BigNumberPostfix::none);
        bonus.Description = r.String(item, "description", entry);
        if (!bonus.Description.empty() && bonus.Description.find("{0}") == std::string::npos)
            r.Fail(entry, "description has no {0} for the value");
        // Added even when a field failed, so entry i of the list stays at index i here.
        data.soulBonusReward.push_back(std::move(bonus));
    }
    for (const ShownSoulPoint& p : ShownSoulPoints) {
        bool found = false;
        for (const std::string& s : seen)
            found = found || s == p.name;
        // An empty list gets the single problem below instead of one for each shown point.
        if (!found && !list.empty()) r.Fail("bonuses", "no bonus for " + std::string(p.name));
    }
    if (list.empty()) r.Fail("bonuses", "no soul bonuses");
    return data;
}

const SoulData& SoulData::Get() {
    return Embedded().data;
}

const std::vector<Data::Problem>& SoulData::Problems() {
    return Embedded().problems;
}
