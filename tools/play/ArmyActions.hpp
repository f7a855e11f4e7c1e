#pragma once
#include <cstdint>
#include <vector>

#include "tools/play/ActionSource.hpp"

namespace Play {

// The unit window: recruiting and expeditions, for the active style (a finished expedition is
// collected in every style, say from a loaded save). The active bot sees to its army when an
// expedition comes back and every VisitSeconds of play while the army is home with keys left: it
// recruits with the gold it holds, within the army's share (what units have cost stays within
// ArmyShare of the gold spent on everything else), in batches as large as the buy amounts allow
// and at most BatchesPerVisit clicks, the cheapest unit first; then it sends the army, with a key,
// on the hardest expedition it may join with at least an even chance.
class ArmyActions : public ActionSource {
public:
    static constexpr double ArmyShare = 0.1;
    static constexpr int EvenChance = 50;
    static constexpr double VisitSeconds = 300;
    static constexpr int BatchesPerVisit = 25;

    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    bool Tend(Driver& driver, const Style& style) override;
    std::uint64_t Version(Driver& driver) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

private:
    bool ShowTab(Driver& driver, bool expeditions);
    bool Collect(Driver& driver);
    bool Visit(Driver& driver);
    bool Recruit(Driver& driver);
    bool Send(Driver& driver);
    double Budget(Driver& driver) const;
    double _nextVisit = 0;
    int sent = 0, succeeded = 0, failed = 0;
    std::int64_t sentByDifficulty[3] = {0, 0, 0};
    double ancientCoins = 0, factionCoins = 0;
    // Ancient coins brought home by the end of each hour of the clock.
    std::vector<double> ancientByHour;
};

} // namespace Play
