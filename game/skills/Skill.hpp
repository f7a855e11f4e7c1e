#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/flow/Building.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/AffectType.hpp"
#include "game/player/FactionType.hpp"
#include "game/player/PointType.hpp"

// A spell: learned and levelled with gold, cast for mana, then blocked by its cooldown. The base
// kind only marks its active time; the kinds in namespace Skills add what a cast does. A skill is
// a record of the catalogue (data/skills.json) and holds no state of its own: its level lives in the
// player record, its active time and cooldown are player affects.
class Skill {
public:
    // Skill ids lie in 0..MaxSkills - 1, the size of each faction's level table in the record.
    static constexpr int MaxSkills = 64;

    int Id = 0;
    std::string Name;
    std::string Icon;
    // For most kinds a text with {0}, {1}, {2} filled in by GetDescription.
    std::string Description;
    int MaxLevel = 1;
    int Duration = 0;
    int DurationIncreasePerLevel = 0;
    int MaxDuration = 0;
    int Cooldown = 0;
    int CooldownDecreasePerLevel = 0;
    int MinCooldown = 0;
    // The cost at level 1.
    int Mana = 0;
    int ManaIncreasePerLevel = 0;
    // Marks the active time; None for the kinds whose cast acts at once.
    AffectType SkillAffect = AffectType::None;
    AffectType CooldownAffect = AffectType::None;
    // None: a skill of every faction (kept in the faction-free table).
    FactionType Faction = FactionType::None;
    // The price of the first level, and what each level owned adds to it.
    MoneyProto UpgradePrice;
    MoneyProto UpgradeIncreasePrice;

    virtual ~Skill() = default;

    // Seconds of active time, of cooldown, and the mana a cast costs, at the current level.
    virtual int GetDuration() const;
    virtual int GetCooldown() const;
    virtual int GetMana() const;
    // 0 for levels 0 and 1, then one step per further level.
    virtual int GetCalcLevel() const;
    virtual BigNumber GetLevel() const;
    // The gold price of the next level.
    virtual BigNumber GetUpgradePrice() const;
    virtual std::string GetDescription() const;
    virtual bool AreConditionsMet() const { return true; }
    // Learned, affordable in mana, neither active nor cooling down.
    virtual bool CanUse() const;
    // Casts the skill; false, and nothing changes, when it cannot be cast.
    virtual bool OnUse() const;

    // In the list of a player of another faction: false.
    bool CanObtain() const;
    // The mana a cast costs once the skill has that level (the upgrade gate asks for the next).
    int GetManaAtLevel(int level) const;
    int GetLevelInt() const;
    // The kind's name as the catalogue writes it.
    virtual std::string_view Kind() const { return "Skill"; }

protected:
    static int CalcLevel(int level) { return level < 2 ? 0 : level - 1; }
    // The gate every cast passes first: CanUse, then the mana is paid.
    bool PayForCast() const;
    // The active-time affect, adding value to point while it runs.
    void AddActiveTime(PointType point, int value, bool workOffline) const;
    void AddCooldown() const;
    void WriteUsed() const;
    // A cast that raises point by value for the active time: the affect, the cooldown, then the
    // production when the point changes it.
    bool CastRaising(PointType point, int value) const;
    // A cast that pays gold at once; gold is what the production was worth before the cast.
    template <class Gold> bool CastPaying(Gold gold) const {
        if (!PayForCast()) return false;
        const BigNumber paid = gold();
        AddCooldown();
        PayGold(paid);
        return true;
    }
    static void PayGold(const BigNumber& gold);

    // The building at that index of the player's loaded world; nullptr while there is none.
    static const Building* FindBuilding(int buildingId);
    // Its name, or "Building n" (1-based) while the world is not loaded.
    static std::string BuildingName(int buildingId);
    static int BuildingLevel(int buildingId);
    // An amount inside a sentence: the money text without its trailing blank ("1.23 K").
    static std::string AmountText(const BigNumber& amount);
    // text with {0}, {1}, ... replaced by args.
    static std::string Format(std::string_view text, std::initializer_list<std::string_view> args);
};
