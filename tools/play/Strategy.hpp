#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/play/ActionSource.hpp"

namespace Play {

class Driver;

// A way of playing. The driver asks it to act after every frame that was run; it acts only through
// the driver's actions and decides only from what the game shows (never from frame counts), so a
// run that skips quiet frames plays exactly as one that runs them all.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view Name() const = 0;
    // Minutes of tapping from the start of the run, unless the command line says otherwise.
    virtual double DefaultTapMinutes() const = 0;
    // Acts once on what the game shows; true when it did something (it is asked again at once).
    virtual bool Act(Driver& driver) = 0;
    // The purchase it is waiting for, if any.
    virtual std::optional<Offer> Next() const = 0;
    virtual Style GetStyle() const { return {}; }
};

// The strategies by name: "greedy", "idle", "active"; nullptr for another name.
std::unique_ptr<Strategy> MakeStrategy(std::string_view name);
std::vector<std::string> StrategyNames();

} // namespace Play
