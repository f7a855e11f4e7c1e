#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/player/PlayerData.hpp"
#include "game/upgrades/Upgrade.hpp"

// The upgrades and talents of the game, read from data/upgrades: one file per faction slot ("None"
// for the faction-free ones) with its normal upgrades and its talents, and upgrades/ids.json, the
// ids ever issued. The catalogue owns every upgrade for the whole run, so everything else may keep
// pointers to them.
class UpgradeCatalogue {
public:
    static constexpr const char* Folder = "upgrades/";
    static constexpr const char* IdsFile = "upgrades/ids.json";
    // The talent tree of a slot: columns side by side, rows downwards.
    static constexpr int TreeColumns = 3;
    static constexpr int TreeRows = 12;

    struct TalentPlace {
        const Upgrades::Upgrade* talent = nullptr;
        int row = 0;
        int column = 0;
    };

    // The catalogue compiled into the game, read once. The game does not start when it has problems
    // (Game::CheckCatalogues).
    static const UpgradeCatalogue& Get();
    static UpgradeCatalogue ReadEmbedded();
    // files: a reader per slot's file; ids: the reader of the issued ids. Every problem is kept;
    // the lists hold only what was read without one.
    static UpgradeCatalogue Read(std::vector<Data::Reader> files, Data::Reader ids);

    // A slot's normal upgrades and talents, in file order.
    const std::vector<const Upgrades::Upgrade*>& NormalUpgrades(FactionType slot) const;
    const std::vector<const Upgrades::Upgrade*>& Talents(FactionType slot) const;
    const std::vector<TalentPlace>& Tree(FactionType slot) const;
    const Upgrades::Upgrade* Find(FactionType slot, bool talent, int id) const;

    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    static constexpr std::size_t Slots = static_cast<std::size_t>(PlayerData::FactionCount);
    std::vector<std::unique_ptr<Upgrades::Upgrade>> _owned;
    std::array<std::vector<const Upgrades::Upgrade*>, Slots> _upgrades;
    std::array<std::vector<const Upgrades::Upgrade*>, Slots> _talents;
    std::array<std::vector<TalentPlace>, Slots> _trees;
    std::vector<Data::Problem> _problems;

    friend class UpgradeCatalogueReader;
};
