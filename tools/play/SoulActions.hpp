#pragma once
#include "game/player/FactionType.hpp"
#include "tools/play/ActionSource.hpp"

namespace Play {

// The soul resets, as soon as they can be had: a soul travel when the gold reaches its threshold
// (then the next faction of the catalogue is chosen, so that coins of every faction come in), the
// exchange of one coin of every faction for goddess coins, and a soul abandonment when the goddess
// coins reach theirs. Each goes through the soul window's buttons and the faction choice.
//
// The travel is also on offer, so a strategy can save for it: its threshold is its price, and it
// counts as paid back a second after it is had. A player who spends every coin on buildings never
// holds the threshold; one who weighs it saves once the time to reach it is shorter than what the
// best building takes to pay for itself. It is not on offer while Tend waits for an army at most a
// minute from home (a reset drops the expedition under way).
class SoulActions : public ActionSource {
public:
    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    bool Tend(Driver& driver, const Style& style) override;
    std::uint64_t Version(Driver& driver) override;

private:
    bool Reset(Driver& driver, bool abandon);
    // The travel is had but waits for the army.
    static bool Held(Driver& driver);
    bool OpenSoul(Driver& driver);
    bool ChooseNext(Driver& driver);
    // The faction the last reset left.
    FactionType _left = FactionType::None;
};

} // namespace Play
