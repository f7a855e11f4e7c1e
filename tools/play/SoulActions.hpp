#pragma once
#include "game/player/FactionType.hpp"
#include "tools/play/ActionSource.hpp"

namespace Play {

// The soul resets, as soon as they can be had: a soul travel when the gold reaches its threshold
// (then the next faction of the catalogue is chosen, so that coins of every faction come in), the
// exchange of one coin of every faction for goddess coins, and a soul abandonment when the goddess
// coins reach theirs. Each goes through the soul window's buttons and the faction choice.
class SoulActions : public ActionSource {
public:
    bool Tend(Driver& driver, const Style& style) override;

private:
    bool OpenSoul(Driver& driver);
    bool ChooseNext(Driver& driver);
    // The faction the last reset left.
    FactionType _left = FactionType::None;
};

} // namespace Play
