#pragma once
#include "tools/play/ActionSource.hpp"

namespace Play {

// The welcome back after an absence: its payout is written down and the window closed (no advert
// is watched).
class WelcomeBackActions : public ActionSource {
public:
    bool Tend(Driver& driver, const Style& style) override;
};

} // namespace Play
