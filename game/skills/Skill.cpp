/*
 * Holds the rules shared by the skills: numbers by level, the checks before a cast, and the steps
 * of a cast. A cast goes through PayForCast first and adds affects only after the mana is gone, so
 * a refused cast leaves the player unchanged. The level, active time and cooldown are read from
 * the player at each call, and without a player the level is zero and nothing can be cast.
 */
#include "game/skills/Skill.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillMath.hpp"

BigNumber Skill::GetLevel() const {
    const Player* player = Player::Instance();
    return player ? player->GetSkillLevel(Faction, Id) : BigNumber::zero;
}

int Skill::GetLevelInt() const {
    return BigNumber::GetInt(GetLevel());
}

int Skill::GetCalcLevel() const {
    return CalcLevel(GetLevelInt());
}

int Skill::GetDuration() const {
    return SkillMath::Stepped(Duration, DurationIncreasePerLevel, GetCalcLevel(), MaxDuration);
}

int Skill::GetCooldown() const {
    // With Cooldown 600, a decrease of 30 and MinCooldown 400, level 4 gives 600 - 3 * 30 = 510,
    // and level 10 gives 330, raised to 400. The player's reduction comes after this floor, so
    // MinCooldown does not limit it.
    std::int64_t c = std::int64_t{Cooldown} - std::int64_t{CooldownDecreasePerLevel} * GetCalcLevel();
    if (c < MinCooldown) c = MinCooldown;
    const Player* player = Player::Instance();
    const std::int32_t p = player ? player->GetExactPointValue(PointType::SkillCooldownReduce) : 0;
    return SkillMath::ReduceCooldown(SkillMath::Clamp32(c), p);
}

int Skill::GetManaAtLevel(int level) const {
    // With Mana 50 and an increase of 5, level 3 costs 50 + 2 * 5 = 60; levels 0 and 1 both cost
    // 50.
    return SkillMath::Clamp32(std::int64_t{Mana} + std::int64_t{ManaIncreasePerLevel} * CalcLevel(level));
}

int Skill::GetMana() const {
    return GetManaAtLevel(GetLevelInt());
}

BigNumber Skill::GetUpgradePrice() const {
    // With prices 100 and 20, a skill at level 3 asks 100 + 3 * 20 = 160.
    return UpgradePrice.GetMoney() + UpgradeIncreasePrice.GetMoney() * GetLevel();
}

std::string Skill::GetDescription() const {
    return Description;
}

bool Skill::CanObtain() const {
    const Player* player = Player::Instance();
    // Without a player only faction-free skills can pass.
    if (Faction != FactionType::None && (!player || player->Data.Faction != Faction)) return false;
    return AreConditionsMet();
}

bool Skill::CanUse() const {
    const Player* player = Player::Instance();
    if (!player) return false;
    if (player->IsAffectActive(CooldownAffect)) return false;
    if (SkillAffect != AffectType::None && player->IsAffectActive(SkillAffect)) return false;
    if (GetLevel() < BigNumber::one) return false;
    return SkillManager::HasMana(GetMana());
}

bool Skill::PayForCast() const {
    if (!CanUse()) return false;
    SkillManager* manager = SkillManager::Instance();
    // If the mana cannot be taken the cast stops here, before any affect is added.
    return manager && manager->RemoveMana(GetMana());
}

void Skill::AddActiveTime(PointType point, int value, bool workOffline) const {
    if (Player* player = Player::Instance())
        player->AddAffect(SkillAffect, GetDuration(), point, point == PointType::None ? 0 : value,
                          workOffline, true);
}

void Skill::AddCooldown() const {
    // The cooldown runs with workOffline true, unlike the active time of OnUse and CastRaising.
    if (Player* player = Player::Instance())
        player->AddAffect(CooldownAffect, GetCooldown(), PointType::None, 0, true, true);
}

void Skill::WriteUsed() const {
    Engine::Log::Info(Name + " skill used.");
}

bool Skill::OnUse() const {
    if (!PayForCast()) return false;
    AddActiveTime(PointType::None, 0, false);
    AddCooldown();
    WriteUsed();
    return true;
}

bool Skill::CastRaising(PointType point, int value) const {
    if (!PayForCast()) return false;
    AddActiveTime(point, value, false);
    AddCooldown();
    // Must follow AddActiveTime, so that the new total is worked out with the affect in place.
    if (Point::IsBuildingEfficiencyIncreasePoint(point))
        if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
    WriteUsed();
    return true;
}

void Skill::PayGold(const BigNumber& gold) {
    if (GameManager* gm = GameManager::Instance()) gm->AddCurrency(gold, CurrencyType::NormalCoin);
}

const Building* Skill::FindBuilding(int buildingId) {
    const ::Faction* faction = FactionManager::FindPlayerFaction();
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (!faction || buildingId < 0 || static_cast<std::size_t>(buildingId) >= faction->Buildings().size())
        return nullptr;
    return &faction->Buildings()[static_cast<std::size_t>(buildingId)];
}

std::string Skill::BuildingName(int buildingId) {
    const Building* building = FindBuilding(buildingId);
    return building ? building->Name : "Building " + std::to_string(buildingId + 1);
}

int Skill::BuildingLevel(int buildingId) {
    return BigNumber::GetInt(PlayerBuildings::GetBuildingLevel(buildingId));
}

std::string Skill::AmountText(const BigNumber& amount) {
    std::string text = amount.ToString();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Skill::Format(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // {n} with a single digit naming one of the arguments; anything else stays as written.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '0');
            // A number without an argument is kept: with one argument "Farm", the text "{0} {1}"
            // becomes "Farm {1}".
            if (n < args.size()) {
                out.append(*(args.begin() + n));
                // Together with the loop's own step this passes the three characters of {n}; the
                // inserted text is not searched again.
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}
