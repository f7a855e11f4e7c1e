#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"

namespace Play {

class ActionSource;
class Driver;

// How a strategy plays besides buying.
struct Style {
    // Tends to what wants attention as soon as it is ready: casts skills, sends and collects
    // expeditions.
    bool active = false;
};

// A purchase on offer, as a player sees it in a window's row: what it is, its price and what it
// adds to the production.
struct Offer {
    ActionSource* source = nullptr;
    // What kind of purchase ("building") and which one.
    std::string kind;
    int id = 0;
    std::string name;
    BigNumber price;
    CurrencyType currency = CurrencyType::NormalCoin;
    // Gold per second it adds; zero when it adds none or that cannot be told.
    BigNumber gain;
    // The level it reaches; -1 when it has no level.
    std::int64_t level = -1;
    // price and gain as plain numbers, filled in by the driver.
    double priceValue = 0;
    double gainValue = 0;
};

// What one part of the game lets a player do, for the strategies. Every action goes through what a
// player has (taps, clicks on the buttons a window shows); the game's state is only read. Each
// feature adds one source (see docs/balance.md) and lists it in MakeActionSources.
class ActionSource {
public:
    virtual ~ActionSource() = default;
    // Adds the purchases on offer now, affordable or not.
    virtual void Offers(Driver& /*driver*/, std::vector<Offer>& /*out*/) {}
    // Buys one of this source's offers; false when nothing was bought.
    virtual bool Take(Driver& /*driver*/, const Offer& /*offer*/) { return false; }
    // Does what is ready to be done and is no purchase (close the welcome back, cast a skill,
    // collect an expedition); true when it did something.
    virtual bool Tend(Driver& /*driver*/, const Style& /*style*/) { return false; }
};

// Every source, in the order strategies consult them.
std::vector<std::unique_ptr<ActionSource>> MakeActionSources();

} // namespace Play
