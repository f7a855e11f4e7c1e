#pragma once
#include "tools/play/ActionSource.hpp"

namespace Play {

// The deeds window, for the active style: whenever the task bar's badge says a tier can be
// collected, the window is opened and every collect button pressed, one tier a press. The gems are
// the shop's (ShopActions). The greedy and idle players never look, so their gems stay uncollected.
class AchievementActions : public ActionSource {
public:
    bool Tend(Driver& driver, const Style& style) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

private:
    int _tiers = 0;
    double _gems = 0;
};

} // namespace Play
