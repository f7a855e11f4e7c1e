#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "game/player/PlayerData.hpp"
#include "tools/play/Strategy.hpp"

namespace Play {

// Buys whatever pays back fastest: each offer's time to afford at the current income plus its
// price over the production it adds. It waits for the best offer rather than buying a worse one
// that happens to be affordable. Purchases without a production figure are bought once they cost
// at most half a minute of income; those in coins as soon as they are affordable; gems are saved for
// the shop offer that adds the most per gem (BestGemOffer in the source file). The idle and active
// strategies are this one with other taps and style.
class Greedy : public Strategy {
public:
    // A purchase with no production figure is bought once it costs at most this many seconds of
    // income.
    static constexpr double SideSeconds = 30;

    Greedy(std::string name, double tapMinutes, Style style)
        : _name(std::move(name)), _tapMinutes(tapMinutes), _style(style) {}

    std::string_view Name() const override { return _name; }
    double DefaultTapMinutes() const override { return _tapMinutes; }
    bool Act(Driver& driver) override;
    std::optional<Offer> Next() const override { return _next; }
    Style GetStyle() const override { return _style; }

private:
    std::string _name;
    double _tapMinutes;
    Style _style;
    std::optional<Offer> _next;
    struct Seen {
        std::uint64_t offers;
        std::array<BigNumber, PlayerData::CurrencyCount> wallet;
        double tapRate;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::optional<Seen> _seen;
};

} // namespace Play
