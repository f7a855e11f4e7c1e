#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    // What kind of purchase ("building", "upgrade", "talent", "unit", "skill", "chest", "enchant")
    // and which one; slot tells apart ids that repeat (the faction of an upgrade or talent).
    std::string kind;
    std::string slot;
    int id = 0;
    std::string name;
    BigNumber price;
    CurrencyType currency = CurrencyType::NormalCoin;
    // Gold per second it adds; zero when it adds none or that cannot be told.
    BigNumber gain;
    // The level it reaches; -1 when it has no level.
    std::int64_t level = -1;
    // Worth having though it adds no production the bot can put a figure on (keys, mana, an army,
    // a spell's level): strategies buy it when it is cheap beside the income. Its source offers it
    // only while its own rules want it.
    bool side = false;
    // Bought before any offer of the same currency with a lower one, whatever their gains: what the
    // style tends cannot be had otherwise (the army's speed, for the relics).
    int priority = 0;
    // price and gain as plain numbers, filled in by the driver (a source that works out the gain
    // as a plain number may give gainValue instead of gain).
    double priceValue = 0;
    double gainValue = 0;
    // The driver's record of this purchase (first offered, in reach, bought).
    int record = -1;

    bool Same(const Offer& o) const { return kind == o.kind && id == o.id && slot == o.slot; }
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
    // Changes whenever this source's offers may have changed for a reason the driver does not see
    // (new rows in a window, coins that open an offer); the driver reads the offers again then.
    virtual std::uint64_t Version(Driver& /*driver*/) { return 0; }
    // Adds this source's figures to the run's summary line.
    virtual void Summarise(Driver& /*driver*/, nlohmann::ordered_json& /*summary*/) {}
};

// Every source, in the order strategies consult them.
std::vector<std::unique_ptr<ActionSource>> MakeActionSources();

} // namespace Play
