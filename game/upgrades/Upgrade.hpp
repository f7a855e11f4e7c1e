#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/numbers/CurrencyType.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/FactionType.hpp"

namespace Upgrades {

// An extra condition an upgrade may have besides its prerequisites.
enum class RequirementTypes : int {
    None = 0,
    // The army's total unit count must be at least requireValue.
    ArmyCount = 1,
};

// A one-time purchase with a lasting effect. Normal upgrades are bought with gold and lost at a soul
// reset; talents (IsFactionUpgrade) are bought with their faction's coin, or goddess coins without a
// faction, and kept. The catalogue owns every upgrade for the whole run; everything else refers to
// them.
class Upgrade {
public:
    // Ids are places in the record's lists: below this for normal upgrades.
    static constexpr int MaxUpgrades = 256;

    virtual ~Upgrade() = default;

    int Id = 0;
    // A format for some kinds (ImprovedBuilding: {0} is the building's name).
    std::string Name;
    std::string Description;
    // A sprite name; none when empty.
    std::string Icon;
    MoneyProto Price;
    // None: for every faction; otherwise the faction whose list holds it and for which it works.
    FactionType Faction = FactionType::None;
    bool IsFactionUpgrade = false;
    RequirementTypes requireType = RequirementTypes::None;
    MoneyProto requireValue;
    // All of these must be obtained first.
    std::vector<const Upgrade*> requiredUpgrades;

    bool AreRequiredUpgradesObtained() const;
    // Not obtained yet, every prerequisite obtained, the requirement met, the player's faction its
    // own (or it has none), and what its kind asks for.
    virtual bool CanObtain() const;
    virtual bool IsUpgradeObtained() const;
    virtual void OnObtain() const;
    virtual std::string GetName() const;
    virtual std::string GetDescription() const;

    // The first of the shared and kind gates that is closed, in the order CanObtain tests them.
    enum class Gate { Open, Owned, OtherFaction, Prerequisite, Requirement, Kind };
    Gate FirstClosedGate() const;

    // Gold for a normal upgrade; for a talent its faction's coin (goddess coins without a faction).
    CurrencyType PriceCurrency() const;
    // Why it cannot be bought now, as the player reads it; empty when it can (price included).
    std::string RefusalText() const;

    // "{0}" and "{1}" of pattern replaced by the arguments.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);

protected:
    // The faction check of most effects: the upgrade works for the player's faction, or for all.
    bool WorksForPlayer() const;
    // What the kind asks for beyond the shared gates (a building's level), and its refusal text.
    virtual bool IsKindConditionMet() const { return true; }
    virtual std::string KindRefusalText() const { return {}; }
};

} // namespace Upgrades
