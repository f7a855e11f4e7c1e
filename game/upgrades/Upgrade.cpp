/*
 * Decides whether an upgrade can be obtained, and words the reason when it cannot. Both answers
 * come from one ordered walk through the gates, so an offer and its refusal text cannot disagree
 * about a gate. Price is no gate: it matters only to the refusal text, so an upgrade too dear for
 * now can still be offered. Subclasses add their own condition, effect and texts through the
 * virtual methods.
 */
#include "game/upgrades/Upgrade.hpp"

#include "engine/Log.hpp"
#include "game/flow/Currency.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"

namespace Upgrades {

namespace {

// An amount without the trailing blank of its money text ("500", "1.50 K").
std::string Amount(const BigNumber& value) {
    std::string text = value.ToString();
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string FactionAdjective(FactionType faction) {
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    return record ? record->adjective : std::string(FactionManager::GetFactionName(faction));
}

} // namespace

std::string Upgrade::Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Replaces one-digit placeholders in a single pass. With "{0} II" and the argument "Farm",
        // index 0 matches, "Farm" is appended and i moves past the brace, giving "Farm II".
        // Inserted text is not scanned again, and a number without an argument, such as "{9}" with
        // two given, stays as written.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (pattern[i + 1] >= '0' && n < args.size()) {
                out.append(*(args.begin() + n));
                i += 2;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

bool Upgrade::AreRequiredUpgradesObtained() const {
    // A null entry counts as not obtained and keeps the upgrade closed.
    for (const Upgrade* required : requiredUpgrades)
        if (!required || !required->IsUpgradeObtained()) return false;
    return true;
}

bool Upgrade::IsUpgradeObtained() const {
    Player* player = Player::Instance();
    return player && player->IsUpgradeObtained(Id, Faction, IsFactionUpgrade);
}

bool Upgrade::WorksForPlayer() const {
    Player* player = Player::Instance();
    return player && (Faction == FactionType::None || Faction == player->Data.Faction);
}

Upgrade::Gate Upgrade::FirstClosedGate() const {
    Player* player = Player::Instance();
    // Without a player a closed gate is returned, so CanObtain is false.
    if (!player) return Gate::Owned;
    if (IsUpgradeObtained()) return Gate::Owned;
    if (!WorksForPlayer()) return Gate::OtherFaction;
    if (!AreRequiredUpgradesObtained()) return Gate::Prerequisite;
    // Tested after the prerequisites, so the player is told of a missing upgrade before a missing
    // army.
    if (requireType == RequirementTypes::ArmyCount && player->ArmyTotalCount < requireValue.GetMoney())
        return Gate::Requirement;
    if (!IsKindConditionMet()) return Gate::Kind;
    return Gate::Open;
}

bool Upgrade::CanObtain() const {
    return FirstClosedGate() == Gate::Open;
}

std::string Upgrade::RefusalText() const {
    switch (FirstClosedGate()) {
    case Gate::Owned:
        return IsFactionUpgrade ? "Already learned." : "Already bought.";
    case Gate::OtherFaction:
        return "Works only for " + FactionAdjective(Faction) + " faction.";
    case Gate::Prerequisite:
        for (const Upgrade* required : requiredUpgrades)
            if (required && !required->IsUpgradeObtained()) return "Buy " + required->GetName() + " first.";
        // Reached when the unmet prerequisite is a null entry, which has no name to show.
        return "Buy its prerequisites first.";
    case Gate::Requirement:
        return "Required " + Amount(requireValue.GetMoney()) + " total army count.";
    case Gate::Kind:
        return KindRefusalText();
    case Gate::Open:
        break;
    }
    Player* player = Player::Instance();
    if (player && !player->HasEnoughCurrency(Price.GetMoney(), PriceCurrency()))
        return "Not enough " + std::string(Currency::GetCurrencyName(PriceCurrency())) + ".";
    return {};
}

void Upgrade::OnObtain() const {
    Engine::Log::Info(Name + " has been obtained.");
}

std::string Upgrade::GetName() const {
    return Name;
}

std::string Upgrade::GetDescription() const {
    return Description;
}

CurrencyType Upgrade::PriceCurrency() const {
    return IsFactionUpgrade ? FactionManager::GetFactionCurrency(Faction) : CurrencyType::NormalCoin;
}

} // namespace Upgrades
