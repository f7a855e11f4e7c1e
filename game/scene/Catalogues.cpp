/*
 * Checks the game's data files before the start: a table ties each file or folder to its check,
 * and CheckCatalogues compares that table with the files that are really there. Problems from both
 * sides land in one list: what the checks report, entries without a file, and files without an
 * entry. A new data file needs an entry that covers it, or the game refuses to start.
 */
#include "game/scene/Catalogues.hpp"

#include "game/achievements/AchievementData.hpp"
#include "game/army/UnitManager.hpp"
#include "game/artefacts/ArtefactCatalogue.hpp"
#include "game/buildings/BuyCountWindow.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/shop/GemPackProto.hpp"
#include "game/shop/ShopCatalogue.hpp"
#include "game/skills/SkillCatalogue.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/soul/SoulData.hpp"
#include "game/tutorial/TutorialCatalogue.hpp"
#include "game/tutorial/TutorialTexts.hpp"
#include "game/upgrades/UpgradeCatalogue.hpp"

namespace Game {

namespace {

// What can lower unit prices, with the most each can give. The features that give UnitCostReduce
// points (upgrades, artefacts, boosts) add theirs here as they join the game.
std::vector<UnitCostReduceSource> UnitCostReduceSources() {
    // With no source listed, the unit check below runs against an empty list.
    return {};
}

// The flags other parts of the game keep among the player's flags: a lesson's progress flag must be
// none of them. The achievements count on flags named by their catalogue.
std::vector<std::string> OtherPlayerFlags() {
    std::vector<std::string> flags = {UI::Windows::FactionSelectWindow::ReapplyPendingFlag};
    // Only achievements of the progress kind carry a flag name; the cast gives null for the
    // others, which are passed over.
    for (const auto& achievement : Achievements::AchievementData::Get().achievementList)
        if (const auto* progress = dynamic_cast<const Achievements::ProgressAchievement*>(achievement.get()))
            flags.push_back(progress->ProgressFlagName);
    for (const FactionRecord& record : FactionCatalogue::Get().Records())
        flags.push_back(record.playCountFlag);
    return flags;
}

// A name ending in '/' is a folder and takes files at any depth below it: "units/" reads
// "units/a.json". Other names must match in full. The test for empty guards back(), which is
// undefined on an empty string.
bool Reads(const CatalogueEntry& entry, const std::string& file) {
    if (!entry.files.empty() && entry.files.back() == '/') return file.rfind(entry.files, 0) == 0;
    return file == entry.files;
}

} // namespace

const std::vector<CatalogueEntry>& Catalogues() {
    // Built on the first call and kept. The lambdas are only stored here, so making the table runs
    // no check.
    static const std::vector<CatalogueEntry> entries = {
        {"buycount.json",
         [] {
             Data::Reader reader("buycount.json");
             UI::Windows::BuyCountWindow::LoadBuyCounts(reader);
             return reader.Problems();
         }},
        // The game's own catalogues, read once: the check and the game see the same records.
        {FactionCatalogue::Folder, [] { return FactionCatalogue::Get().Problems(); }},
        {SoulData::File, [] { return SoulData::Problems(); }},
        {Achievements::AchievementData::File, [] { return Achievements::AchievementData::Problems(); }},
        {ArtefactCatalogue::File, [] { return ArtefactCatalogue::Get().Problems(); }},
        {UnitCatalogue::Folder,
         [] {
             // A copy, so that the price problems can be added without changing the catalogue's
             // own list.
             std::vector<Data::Problem> problems = UnitCatalogue::Get().Problems();
             for (Data::Problem& p : UnitCatalogue::CheckCostReduce(UnitCostReduceSources()))
                 problems.push_back(std::move(p));
             return problems;
         }},
        {SkillCatalogue::File, [] { return SkillCatalogue::Get().Problems(); }},
        {UpgradeCatalogue::Folder, [] { return UpgradeCatalogue::Get().Problems(); }},
        {TutorialCatalogue::File,
         [] {
             std::vector<Data::Problem> problems = TutorialCatalogue::Get().Problems();
             for (Data::Problem& p : TutorialCatalogue::Get().CheckFlags(OtherPlayerFlags()))
                 problems.push_back(std::move(p));
             return problems;
         }},
        {TutorialTexts::File, [] { return TutorialTexts::Get().Problems(); }},
        {ShopCatalogue::File, [] { return ShopCatalogue::Get().Problems(); }},
        {GemPackProto::File, [] { return GemPackProto::Get().Problems(); }},
    };
    return entries;
}

// Say the entries are buycount.json and units/, and the files units/a.json and extra.json:
// buycount.json is reported as missing, the check of units/ runs, and extra.json is reported as
// read by none. The list keeps that order: entries first, then stray files.
std::vector<Data::Problem> CheckCatalogues(const std::vector<CatalogueEntry>& entries,
                                           const std::vector<std::string>& files) {
    std::vector<Data::Problem> problems;
    for (const CatalogueEntry& entry : entries) {
        bool any = false;
        for (const std::string& file : files)
            any = any || Reads(entry, file);
        if (!any) {
            problems.push_back({entry.files, "", "no catalogue file"});
            // The check is skipped, so a missing file gives this one problem.
            continue;
        }
        for (Data::Problem& problem : entry.check())
            problems.push_back(std::move(problem));
    }
    for (const std::string& file : files) {
        bool read = false;
        for (const CatalogueEntry& entry : entries)
            read = read || Reads(entry, file);
        if (!read) problems.push_back({file, "", "no catalogue reads this file"});
    }
    return problems;
}

std::vector<Data::Problem> CheckCatalogues() {
    return CheckCatalogues(Catalogues(), Data::Files());
}

} // namespace Game
