#pragma once
#include <string>
#include <vector>

#include "game/data/Catalogue.hpp"
#include "game/player/Artefact.hpp"

// The artefacts of data/artefacts.json, in the order the chest walks them.
//
// Ids are save data. The file's "issued" table holds every id ever given out with the key of its
// artefact; an artefact must carry an issued id under its own key, so an artefact that changes its
// id, or an id given to another artefact, is refused instead of silently re-owning saves.
class ArtefactCatalogue {
public:
    static constexpr const char* File = "artefacts.json";
    // An artefact's sprite is this followed by its key; the web build draws one per artefact.
    static constexpr const char* SpritePrefix = "artefact-";
    static constexpr int MaxId = 32767;

    // The catalogue compiled into the game, read once. The game does not start when it has
    // problems (Game::CheckCatalogues).
    static const ArtefactCatalogue& Get();
    // Reads the file the reader holds; with problems, the artefacts are those read without one.
    static ArtefactCatalogue Read(Data::Reader& reader);

    const std::vector<Artefact>& Artefacts() const { return _artefacts; }
    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::vector<Artefact> _artefacts;
    std::vector<Data::Problem> _problems;
};
