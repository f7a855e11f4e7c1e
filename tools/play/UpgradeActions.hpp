#pragma once
#include <map>
#include <optional>
#include <vector>

#include "tools/play/ActionSource.hpp"

namespace Upgrades {
class Upgrade;
}

namespace UI::Windows {
class UpgradeWindow;
}

namespace Play {

// The upgrade window: the upgrades its normal section offers (bought with gold) and the talents of
// the player's faction and the goddess that the tree lets the player learn now (bought with their
// coins), each with the production it adds.
class UpgradeActions : public ActionSource {
public:
    void Offers(Driver& driver, std::vector<Offer>& out) override;
    bool Take(Driver& driver, const Offer& offer) override;
    std::uint64_t Version(Driver& driver) override;
    void Summarise(Driver& driver, nlohmann::ordered_json& summary) override;

private:
    void Add(Driver& driver, const Upgrades::Upgrade& upgrade, std::vector<Offer>& out);
    bool Show(Driver& driver, bool talents);
    static bool TalentsShown(const UI::Windows::UpgradeWindow& window);
    std::map<const Upgrades::Upgrade*, Offer> _made;
    // The clock time each of the faction's talents was learned at, by id.
    std::vector<std::optional<double>> _talentTimes;
};

} // namespace Play
