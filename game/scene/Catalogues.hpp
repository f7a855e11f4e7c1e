#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/data/Catalogue.hpp"

namespace Game {

// A catalogue of the game: the embedded files it is read from (one path, or a folder ending in
// "/") and a check that reads them through the catalogue's own reader and resolves its
// references, giving every problem.
struct CatalogueEntry {
    std::string files;
    std::function<std::vector<Data::Problem>()> check;
};

// Every catalogue of the game. A feature with a catalogue adds its entry here.
const std::vector<CatalogueEntry>& Catalogues();

// Runs every entry's check over the embedded files; also a problem: an entry with no file, and a
// file that no entry reads.
std::vector<Data::Problem> CheckCatalogues(const std::vector<CatalogueEntry>& entries,
                                           const std::vector<std::string>& files);
// The game's catalogues against the embedded data: empty when the game may start.
std::vector<Data::Problem> CheckCatalogues();

} // namespace Game
