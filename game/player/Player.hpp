#pragma once
#include "engine/Utils/Singleton.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberSigned.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/player/Affect.hpp"
#include "game/player/Artefact.hpp"
#include "game/player/FactionType.hpp"
#include "game/player/GameKey.hpp"
#include "game/player/PlayerData.hpp"
#include "game/player/PointType.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The player: owns the record for the whole run, loads it when the object is made and writes it
// every 30 ticks. Every change to the player's state goes through its ledger operations, each of
// which synchronises the record in memory.
class Player : public Engine::Utils::Singleton<Player> {
public:
    // The preferences key of the save.
    static inline const std::string& GameKey = ::GameKey::Value();

    // Work that belongs to other managers, which set these when they register; nothing happens
    // while a slot is empty.
    struct Hooks {
        // The auto-tap points changed: the auto-tapper adopts the new rate.
        std::function<void()> setAutoTapper;
        // A building-efficiency bonus was taken back: the production total is recomputed.
        std::function<void()> refreshTotalEfficiency;
    };
    Hooks hooks;

    // The current record (replace it through ReplaceData).
    PlayerData Data;
    // The live currency amounts, copied into the record on every synchronisation.
    std::array<BigNumber, PlayerData::CurrencyCount> Currencies{};
    // The live flags: never a zero entry; the record's list is rebuilt from them on every
    // synchronisation.
    std::map<std::string, BigNumber, std::less<>> Flags;
    // Army figures derived elsewhere; never saved.
    BigNumber ArmyTotalCount;
    std::array<BigNumberSigned, 3> ArmyStats{};

    // --- record and save ---------------------------------------------------------------------
    // Copies the live currencies and flags into the record in memory; nothing is written.
    void Synchronise();
    // Synchronises, then writes the record to the preferences store. False when nothing was
    // written (held, no store, a failed write) or the store could not make the write durable.
    bool Save();
    // True when loading found no readable record and a new one was made.
    bool IsNewRecord() const { return _isNew; }
    // What loading said about the stored save: its repairs, or why it could not be read.
    const std::vector<std::string>& LoadReport() const { return _loadReport; }
    // While condition holds, Save() only synchronises and the store keeps the record it has: a
    // faction reload puts its bonuses back over several seconds and writes once at its end, so a
    // game closed in between starts from the record before the choice.
    void HoldWritesWhile(std::function<bool()> condition) { _holdWrites = std::move(condition); }
    bool WritesHeld();
    // Replaces the record (a reset): the live currencies and flags are rebuilt from the new one.
    void ReplaceData(PlayerData data);

    // --- currencies --------------------------------------------------------------------------
    const BigNumber& GetCurrencyValue(CurrencyType currencyType) const;
    bool HasEnoughCurrency(const BigNumber& bigNumberToCheck, CurrencyType currencyType) const;
    void SetCurrency(const BigNumber& newValue, CurrencyType currencyType);
    void AddCurrency(const BigNumber& bigNumberToAdd, CurrencyType currencyType);
    // Takes the amount only when there is enough; false (and no change) otherwise.
    bool RemoveCurrency(const BigNumber& bigNumberToRemove, CurrencyType currencyType);
    std::string CurrencyToString(CurrencyType currencyType) const;

    // --- levels (type is the faction whose list is meant) ------------------------------------
    BigNumber GetUpgradeLevel(FactionType type, int upgradeId) const;
    void AdvanceUpgrade(FactionType type, int upgradeId, const BigNumber& value);
    void ObtainUpgrade(int upgradeId, FactionType type);
    bool IsUpgradeObtained(int upgradeId, FactionType type, bool isTalent) const;
    BigNumber GetFactionUpgradeLevel(FactionType type, int upgradeId) const;
    bool IsFactionUpgradeObtained(int upgradeId, FactionType type) const;
    void ObtainFactionUpgrade(int upgradeId, FactionType type);
    BigNumber GetUnitLevel(FactionType type, int unitId) const;
    void AdvanceUnit(FactionType type, int unitId, const BigNumber& value);
    BigNumber GetSkillLevel(FactionType type, int skillId) const;
    void AdvanceSkill(FactionType type, int skillId, const BigNumber& value);

    // --- boosts, flags, achievements, expedition, faction, time ------------------------------
    bool IsShopBoostObtained(int id) const;
    void ObtainShopBoost(int id);
    // The stored number, or zero when the flag is absent.
    const BigNumber& GetFlag(std::string_view flagName) const;
    // Stores a positive value, removes the flag for zero; synchronises when save is set.
    void SetFlag(std::string_view flagName, const BigNumber& value, bool save);
    // Ids 0..511; anything else logs "Wrong Achievement ID.. Must be less than 512" and fails.
    std::optional<std::int16_t> GetAchievementProgress(int achievementId) const;
    bool SetAchievementProgress(int achievementId, std::int16_t progress);
    void SetExpedition(int difficulty);
    void ClearExpedition();
    bool IsExpeditionActive() const { return Data.Expedition.isActive; }
    // A faction the record has lists for (1 .. FactionCount - 1): the record takes it and is
    // written at once.
    void ChooseFaction(FactionType faction);
    // The device's clock in whole Unix seconds, kept within 32 bits.
    std::int32_t GetCurrentTime() const;
    void SaveLastPlayedTime();

    // --- soul and the resets -----------------------------------------------------------------
    BigNumber GetSoulLevel() const { return Data.Soul; }
    void AdvanceSoul(const BigNumber& value);
    // A soul reset: a new record keeping what outlives it (gems, achievements, artefacts with
    // their levels, the soul level, flags, faction upgrades, shop boosts, the credited gem packs,
    // the soul points as stored, the sound and buy-amount settings; a travel also keeps every
    // currency but gold),
    // stamped with the current time and written at once. Bonuses that live outside the fresh
    // points come back with the next faction choice.
    void SoulReset(bool abandon);
    // The full reset: a new record that keeps only the credited gem packs' receipts, stamped with
    // the current time, written.
    void Reset();

    // --- points ------------------------------------------------------------------------------
    // The stored value, 0 when it is below 1.
    std::int32_t GetExactPointValue(PointType pointType) const;
    // The exact value plus that of its soul part.
    std::int32_t GetPoint(PointType pointType) const;
    bool SetPoint(PointType pointType, std::int64_t value);
    bool AddPoint(PointType pointType, std::int64_t value);

    // --- artefacts (one entry per id in the record, in the order they were gained) ------------
    bool HasArtefact(std::int16_t artefactId) const;
    // Stores the artefact at level 0 and applies its bonus; false, changing nothing, when it is
    // already owned.
    bool AddArtefact(const Artefact& artefact);
    // The owned artefact's level; zero when it is not owned.
    BigNumber GetArtefactLevel(std::int16_t artefactId) const;
    // Adds (or takes back) the artefact's bonuses at its current level; nothing for an artefact of
    // another faction than the player's.
    void SetArtefactBonus(const Artefact& artefact, bool bAdd);
    // Raises the owned artefact's level by value and moves each bonus by its difference in a single
    // change, so no point dips on the way (a dip of the mana maximum would cut the mana). False,
    // changing nothing, when the artefact is not owned.
    bool AdvanceArtefact(const Artefact& artefact, const BigNumber& value);

    // --- affects -----------------------------------------------------------------------------
    void AddAffect(AffectType affectType, std::int64_t duration, PointType point, std::int64_t value,
                   bool workOffline, bool bonusOverride);
    bool IsAffectActive(AffectType affectType) const;
    // A copy of the running affect of that kind, or an empty affect (kind None) when none runs.
    Affect GetAffectData(AffectType affectType) const;
    float GetAffectValue(AffectType affect) const { return static_cast<float>(GetAffectData(affect).value); }
    std::int32_t GetAffectLeftDuration(AffectType affect) const { return GetAffectData(affect).duration; }
    // Ends the affect (the one the copy names) and takes its bonus back. False, changing nothing,
    // when it is no longer running.
    bool RemoveAffect(const Affect& affect);
    bool RemoveAffect(AffectType affectType);
    // One second of every running affect; those that reach 0 end.
    void CountDownAffects();
    // The device time of this run's last one-second tick (0 before the first): the ticks have
    // counted the game's running effects down up to then.
    std::int64_t LastTickTime() const { return _lastTickTime; }

protected:
    void OnAwake() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    void Load();
    void RebuildLiveState();
    void AssignHandles();
    Affect* FindAffect(AffectType type);
    Affect* FindAffect(std::uint64_t handle);
    bool KeepUnreadableSave();
    bool StoreBackup(const std::string& text);
    BigNumber* Level(std::vector<UpgradesWrapper>& lists, FactionType type, int id, const char* what);
    const BigNumber* Level(const std::vector<UpgradesWrapper>& lists, FactionType type, int id,
                           const char* what) const;
    std::int32_t* PointSlot(PointType pointType);
    ArtifactsWrapper* FindArtefact(std::int16_t artefactId);

    std::int64_t _lastTickTime = 0;
    float _updateTickTimer = 0;
    float _updateTickDelay = 1;
    float _saveTimer = 0;
    float _saveDelay = 30;

    bool _isNew = false;
    std::vector<std::string> _loadReport;
    // A stored save that could not be read, to be kept under a backup key before anything writes
    // over it; _storedUnknown while it is not known whether the store holds a save at all.
    std::optional<std::string> _unreadableSave;
    bool _storedUnknown = false;
    std::uint64_t _nextAffectHandle = 0;
    std::function<bool()> _holdWrites;
};
