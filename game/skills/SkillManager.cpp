/*
 * Builds the player's skill list from a catalogue and applies the mana and levelling rules to the
 * current player. The list holds plain pointers into the catalogue, so it is rebuilt whenever the
 * catalogue is replaced. Mana changes made here end in the refresh hook, while an upgrade goes
 * through CanUpgrade, payment and the level change, in that order.
 */
#include "game/skills/SkillManager.hpp"

#include "engine/Log.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/skills/SkillMath.hpp"

namespace {
constexpr const char* MaxSkillFlag = "maxSkill";
}

void SkillManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    _placeholder.Name = "Null";
    // A catalogue given through UseCatalogue before waking is kept. The embedded one is a static
    // object, hence the deleter that does nothing.
    if (!_catalogue)
        // The embedded catalogue lives as long as the program.
        _catalogue =
            std::shared_ptr<const SkillCatalogue>(&SkillCatalogue::Get(), [](const SkillCatalogue*) {});
    ReloadSkillList();
}

void SkillManager::UseCatalogue(std::shared_ptr<const SkillCatalogue> catalogue) {
    _catalogue = std::move(catalogue);
    // The old list may point into a catalogue that was just released, so it must be rebuilt before
    // anyone reads it.
    ReloadSkillList();
}

void SkillManager::ReloadSkillList() {
    skillList.clear();
    if (!_catalogue) return;
    SearchForSkills(FactionType::None);
    const Player* player = Player::Instance();
    const FactionType faction = player ? player->Data.Faction : FactionType::None;
    // A player without a faction gets the shared skills once; without this test they would be
    // listed twice.
    if (faction != FactionType::None) SearchForSkills(faction);
}

void SkillManager::SearchForSkills(FactionType faction) {
    if (!_catalogue) return;
    for (const auto& skill : _catalogue->Skills(faction))
        skillList.push_back(skill.get());
}

// Ids are unique only within one table, so the faction must match too. The placeholder belongs to
// the manager, and callers get a valid reference even when nothing is found.
const Skill& SkillManager::GetSkillById(FactionType faction, int skillId) const {
    for (const Skill* skill : skillList)
        if (skill->Faction == faction && skill->Id == skillId) return *skill;
    return _placeholder;
}

// --- mana ----------------------------------------------------------------------------------------

bool SkillManager::HasMana(int mana) {
    const Player* player = Player::Instance();
    return player && player->GetPoint(PointType::Mana) >= mana;
}

bool SkillManager::RemoveMana(int mana) {
    Player* player = Player::Instance();
    if (!player || !HasMana(mana)) return false;
    // Widened before the negation, so that no int value can overflow.
    player->AddPoint(PointType::Mana, -std::int64_t{mana});
    RefreshManaStatus();
    return true;
}

void SkillManager::RegenMana(std::int64_t seconds) {
    Player* player = Player::Instance();
    if (!player) return;
    const std::int32_t m = player->GetPoint(PointType::Mana);
    const std::int32_t max = player->GetPoint(PointType::MaxMana);
    // A full bar returns without calling the hook, and mana above the maximum is not pulled down:
    // 120 of 100 stays 120.
    if (m >= max) return;
    player->SetPoint(PointType::Mana,
                     SkillMath::Regenerate(m, max, seconds, player->GetPoint(PointType::ManaRegen)));
    RefreshManaStatus();
}

void SkillManager::RefreshManaStatus() {
    if (hooks.refreshManaStatus) hooks.refreshManaStatus();
}

// --- levels --------------------------------------------------------------------------------------

bool SkillManager::CanUpgrade(const Skill& skill) {
    const Player* player = Player::Instance();
    if (!player) return false;
    const int level = skill.GetLevelInt();
    // Tested first, so level + 1 below never passes MaxLevel.
    if (level >= skill.MaxLevel) return false;
    if (player->GetCurrencyValue(CurrencyType::NormalCoin) < skill.GetUpgradePrice()) return false;
    if (player->IsAffectActive(skill.CooldownAffect)) return false;
    // The level about to be bought must stay castable with a full bar.
    return skill.GetManaAtLevel(level + 1) <= player->GetPoint(PointType::MaxMana);
}

bool SkillManager::UpgradeSkill(const Skill& skill) {
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!player || !gm || !CanUpgrade(skill)) return false;
    // Payment comes before the level, so a failed payment leaves the skill as it was.
    if (!gm->RemoveCurrency(skill.GetUpgradePrice(), CurrencyType::NormalCoin)) return false;
    player->AdvanceSkill(skill.Faction, skill.Id, BigNumber::one);
    if (skill.GetLevelInt() >= skill.MaxLevel) CheckMaxSkill();
    return true;
}

void SkillManager::CheckMaxSkill() {
    bool all = true;
    for (const Skill* skill : skillList) {
        // Skills the player cannot obtain do not hold the flag back. The loop runs on after the
        // first unfinished skill so that the log names each of them.
        if (!skill->CanObtain() || skill->GetLevelInt() >= skill->MaxLevel) continue;
        all = false;
        Engine::Log::Info(skill->Name + " skill level " + skill->GetLevel().ToString());
    }
    if (!all) return;
    if (GameManager* gm = GameManager::Instance()) gm->SetFlag(MaxSkillFlag, BigNumber::one, true);
}
