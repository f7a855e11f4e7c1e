#pragma once
#include <array>
#include <memory>
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/player/PlayerData.hpp"
#include "game/skills/Skill.hpp"

// The skills of data/skills.json, one table per faction (None: the skills of every faction), each
// in data order. The catalogue owns them for the whole run: lists and rows hold plain pointers.
//
// What the reader refuses, each problem named by file and entry: an id outside 0..63, used twice in
// one table or listed as retired (ids are save data: a removed skill's id goes to "retiredIds" and
// is never given again); an unknown kind, faction, point or affect, and a key the kind does not
// use; an affect pair that is not a skill's or is used twice; a kind with an active time without a
// duration affect (and an instant kind with one); an expedition affect on any kind but
// ExpeditionSkill; a point that is a soul point, None, Mana or Max; an army step of 0; a
// description naming a {n} its kind does not fill; and SkillCooldownReduce reachable to 100 %.
class SkillCatalogue {
public:
    static constexpr const char* File = "skills.json";
    using Table = std::vector<std::unique_ptr<Skill>>;

    // The catalogue compiled into the game, read once. The game does not start when it has
    // problems (Game::CheckCatalogues).
    static const SkillCatalogue& Get();
    // Reads a whole file; a skill with problems is left out (every problem is in Problems()).
    static SkillCatalogue Read(Data::Reader& reader);

    // The skills of that faction's table in data order; empty for a faction the record has no
    // table for.
    const Table& Skills(FactionType faction) const;
    std::size_t Count() const;
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::array<Table, PlayerData::FactionCount> _tables;
    std::vector<Data::Problem> _problems;
};
