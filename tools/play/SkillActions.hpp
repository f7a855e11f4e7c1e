#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "tools/play/ActionSource.hpp"

class Skill;

namespace Play {

// The spell window, for the active style: the next level of each spell is offered while it can be
// bought (not cooling down, still castable at full mana), and learned spells are cast as soon as
// they are ready: the tap spell while the bot taps, the expedition spells while the army is out,
// the reset while another spell cools down. Mana comes back only while the window is open (and
// for the time it was closed, on opening): a spell short of mana is tried again once the mana
// regenerated should cover it.
class SkillActions : public ActionSource {
public:
    // A level bought just before a cast costs at most this many seconds of income.
    static constexpr double CheapSeconds = 30;

    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    bool Tend(Driver& driver, const Style& style) override;
    std::uint64_t Version(Driver& driver) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

private:
    bool Open(Driver& driver);
    // The row of the skill in the window, or -1.
    int Row(Driver& driver, const Skill& skill);
    bool Wanted(Driver& driver, const Skill& skill);
    double _retryAt = 0;
    std::map<const Skill*, int> _casts;
};

} // namespace Play
