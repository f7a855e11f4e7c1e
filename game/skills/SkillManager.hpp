#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Utils/Singleton.hpp"
#include "game/skills/SkillCatalogue.hpp"

// The skills the player can have (those of every faction, then those of the player's faction) and
// the rules around them: mana, its regeneration, and learning and levelling with gold.
class SkillManager : public Engine::Utils::Singleton<SkillManager> {
public:
    // The faction-free skills, then the player's faction's, each in catalogue order.
    std::vector<const Skill*> skillList;

    struct Hooks {
        // The mana changed: the skill window's mana bar and cast buttons.
        std::function<void()> refreshManaStatus;
    };
    Hooks hooks;

    // Which catalogue the manager lists (the embedded one unless a test gives another); the list
    // is rebuilt.
    void UseCatalogue(std::shared_ptr<const SkillCatalogue> catalogue);
    const SkillCatalogue& Catalogue() const { return *_catalogue; }

    // Rebuilt when the manager wakes and after every faction choice.
    void ReloadSkillList();
    void SearchForSkills(FactionType faction);
    // The first listed skill of that faction and id; a placeholder named "Null" (id 0) when none.
    const Skill& GetSkillById(FactionType faction, int skillId) const;

    // --- mana --------------------------------------------------------------------------------
    static bool HasMana(int mana);
    // Takes the mana only when there is enough; false (and no change) otherwise.
    bool RemoveMana(int mana);
    // seconds of regeneration (any span, without overflow), up to the maximum.
    void RegenMana(std::int64_t seconds);

    // --- levels ------------------------------------------------------------------------------
    // Below its highest level, the gold for the next one held, not cooling down, and still
    // castable at full mana once levelled.
    static bool CanUpgrade(const Skill& skill);
    // Pays and raises the level when CanUpgrade holds at this moment; false, changing nothing,
    // otherwise. A level that reaches the maximum runs the "maxSkill" check.
    bool UpgradeSkill(const Skill& skill);
    // Sets the achievement flag "maxSkill" once every skill the player can have is at its maximum.
    void CheckMaxSkill();

protected:
    void OnAwake() override;

private:
    void RefreshManaStatus();
    std::shared_ptr<const SkillCatalogue> _catalogue;
    Skill _placeholder;
};
