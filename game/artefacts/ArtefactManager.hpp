#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Random.hpp"
#include "engine/Utils/Singleton.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/player/Artefact.hpp"

class Player;

// The artefact catalogue and the game's operations on owned artefacts: gaining one, the chest's
// roll, enchanting and putting every bonus back after a faction choice. Everything that gains or
// levels an artefact goes through here, so the points, the production, the flags and the window's
// list follow.
//
// Owned artefacts are named by id and looked up each time; nothing holds a pointer into the record.
class ArtefactManager : public Engine::Utils::Singleton<ArtefactManager> {
public:
    static constexpr const char* CountFlag = "artifactCount";
    static constexpr const char* MaxLevelFlag = "artifactMaxLevelCount";
    // The chest costs ChestBasePrice + ChestPriceStep x (artefacts owned) ancient coins.
    static constexpr int ChestBasePrice = 100;
    static constexpr int ChestPriceStep = 75;

    // The catalogue, filled when the manager first becomes active.
    std::vector<Artefact> ArtefactList;

    // The first entry with that id, or the "Null" placeholder (id 0, no bonus).
    const Artefact& GetArtefactById(std::int16_t artifactId) const;
    std::vector<Artefact> GetArtefactsWithRarity(ArtefactRarity rarity) const;
    int GetArtefactCount() const { return static_cast<int>(ArtefactList.size()); }

    // The owned artefacts the catalogue knows, in the order they were gained. An id the catalogue
    // does not know (a save from a larger catalogue) stays in the record but is not counted.
    std::vector<std::int16_t> OwnedArtefacts() const;
    BigNumber GetChestPrice() const;

    // --- the chest's roll ----------------------------------------------------------------------
    // The summed drop weights of the artefacts not owned; 0 when every one is.
    int UnownedWeight() const;
    // The unowned artefact that r (1..UnownedWeight()) falls on, walking the catalogue in order
    // with each covering as many values as its weight; nullptr when r falls on none.
    const Artefact* PickArtefact(int r) const;
    // A weighted draw over the unowned artefacts; nullptr when every one is owned.
    const Artefact* GetRandomArtefact(Engine::Random& random) const;

    // Rolls, grants and writes the record, charging nothing: the chest calls it after taking its
    // price, the shop's chest item in place of a price in coins. The prize, or nullopt (nothing
    // changed) when every artefact is owned.
    std::optional<Artefact> GrantRandomArtefact();

    // --- owned artefacts -----------------------------------------------------------------------
    // Stores the artefact at level 0 with its bonus, recomputes production when the bonus changes
    // it, sets the count flag and adds it to the window's list. False when it was owned already.
    bool GainArtefact(const Artefact& artefact);
    // Raises an owned artefact's level by value and moves its bonus; counts the max-level flag when
    // the level reaches Artefact::MaxLevel. False, changing nothing, when it is not owned.
    bool AdvanceArtefact(std::int16_t artefactId, const BigNumber& value);
    // The enchant: one level for its price in ancient coins, for an owned artefact below the
    // highest level that the player can use and pay. False, charging nothing, otherwise.
    bool EnchantArtefact(std::int16_t artefactId);
    // After a faction choice: every owned artefact adds its bonus again, in the order gained.
    void RestoreArtefactBonuses();

protected:
    void OnAwake() override;

private:
    static Player* PlayerRecord();
    void RefreshProduction(const Artefact& artefact) const;
    void SetCountFlag() const;
};
