/*
 * Lists the sources of points that the reload table test gives a player before a reset and expects
 * back after it. Each source's give acts on the running game through its managers. Its adds later
 * works out the expected share from what the player owns, the faction in play and the game's own
 * definitions, never from the point totals under test. The constant tables drive both halves, so
 * an entry added there is both given and counted.
 */
#include "tests/unit/soul/PointSources.hpp"

#include "game/artefacts/ArtefactManager.hpp"
#include "game/shop/ShopBoost.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/upgrades/PointUpgrade.hpp"
#include "game/upgrades/UpgradeHandler.hpp"

namespace Testing {

namespace {

// For a talent, faction and id together name the upgrade. For an artefact the id alone finds it,
// and the faction written here just decides whether its bonuses count.
struct Owned {
    FactionType faction;
    int id;
};
// Talents of the catalogue that give points: Human production, Elf gold while away, and the
// faction-free expedition keys, which also decide how many keys each choice refills.
constexpr Owned Talents[] = {{FactionType::Human, 0}, {FactionType::Elf, 2}, {FactionType::None, 34}};
// Artefacts with a level: faction-free production, the Humans' production, the Elves' gold while
// away with maximum mana.
constexpr Owned Artefacts[] = {{FactionType::None, 1}, {FactionType::Human, 23}, {FactionType::Elf, 31}};
constexpr int ArtefactLevel = 3;
// Shop boosts bought with gems, tier by tier: two tiers of production and the package that also
// raises the expedition keys.
struct Bought {
    // The key finds the shop item. The count is both how many times it is bought and how many of
    // its tiers, from the first, are looked at afterwards, so it must not exceed the tiers the
    // item has.
    const char* key;
    int tiers;
};
constexpr Bought Boosts[] = {{"production", 2}, {"explorer", 1}};

// Shares accumulate, because several sources may raise the same point; the caller starts from a
// zeroed array.
void Add(PointSource::Shares& shares, PointType point, std::int64_t value) {
    shares[static_cast<std::size_t>(point)] += value;
}

} // namespace

// The list is built on the first call and shared afterwards. The lambdas capture nothing, so one
// list serves every game a test starts. A give needs a started game, since it uses the player and
// managers at once, while an adds that finds no manager contributes nothing.
const std::vector<PointSource>& PointSources() {
    static const std::vector<PointSource> sources = {
        {"the Elves' mana",
         {},
         {},
         [](const Player& player, PointSource::Shares& shares) {
             if (player.Data.Faction != FactionType::Elf) return;
             Add(shares, PointType::MaxMana, 10);
             Add(shares, PointType::Mana, 10);
         }},
        {"talents",
         [](SoulGame&, PlayerData&) {
             Player& player = *Player::Instance();
             for (const Owned& t : Talents)
                 player.ObtainFactionUpgrade(t.id, t.faction);
         },
         {},
         [](const Player& player, PointSource::Shares& shares) {
             const UpgradeHandler* handler = UpgradeHandler::Existing();
             if (!handler) return;
             for (const Owned& t : Talents) {
                 if (!player.IsFactionUpgradeObtained(t.id, t.faction)) continue;
                 // Ownership is not enough: a faction's talent counts just while that faction is
                 // played. After choosing Elf, talents 2 and 34 add their values and the Human
                 // talent 0 adds none.
                 if (t.faction != FactionType::None && t.faction != player.Data.Faction) continue;
                 // The pointer form of the cast yields null for an upgrade of another kind, which
                 // then adds nothing.
                 const auto* talent = dynamic_cast<const Upgrades::PointUpgrade*>(
                     &handler->GetFactionUpgradeById(t.id, t.faction));
                 if (talent) Add(shares, talent->pointType, talent->Value);
             }
         }},
        {"artefacts",
         [](SoulGame&, PlayerData&) {
             ArtefactManager& manager = *ArtefactManager::Existing();
             for (const Owned& a : Artefacts) {
                 manager.GainArtefact(manager.GetArtefactById(static_cast<std::int16_t>(a.id)));
                 manager.AdvanceArtefact(static_cast<std::int16_t>(a.id), BigNumber{ArtefactLevel});
             }
         },
         {},
         [](const Player& player, PointSource::Shares& shares) {
             const ArtefactManager* manager = ArtefactManager::Existing();
             if (!manager) return;
             for (const Owned& a : Artefacts) {
                 const auto id = static_cast<std::int16_t>(a.id);
                 // The level is read from the player rather than taken from ArtefactLevel, so the
                 // share follows what the record holds after the reload.
                 const BigNumber level = player.GetArtefactLevel(id);
                 bool owned = false;
                 for (const auto& entry : player.Data.Artefacts)
                     owned = owned || entry.id == id;
                 if (!owned || (a.faction != FactionType::None && a.faction != player.Data.Faction)) continue;
                 for (const ArtefactBonus& bonus : manager->GetArtefactById(id).Bonus)
                     Add(shares, bonus.pointType, bonus.GetValue(level));
             }
         }},
        {"shop boosts",
         [](SoulGame&, PlayerData&) {
             ShopManager& shop = *ShopManager::Existing();
             // Each pass buys the same key again: "production" is bought twice, and adds then
             // looks for its tiers 0 and 1.
             for (const Bought& b : Boosts)
                 for (int t = 0; t < b.tiers; ++t)
                     shop.BuyShopItem(*shop.ShopItemHolder().Find(b.key));
         },
         {},
         [](const Player& player, PointSource::Shares& shares) {
             ShopManager* shop = ShopManager::Existing();
             if (!shop) return;
             for (const Bought& b : Boosts) {
                 const auto* boost = dynamic_cast<const ShopBoost*>(shop->ShopItemHolder().Find(b.key));
                 if (!boost) continue;
                 for (int t = 0; t < b.tiers; ++t) {
                     const ShopBoostTierProto& tier = boost->TierProto[static_cast<std::size_t>(t)];
                     // Tiers are checked one by one, so a tier that was not obtained leaves its
                     // points out of the expected sum.
                     if (!player.IsShopBoostObtained(tier.Id)) continue;
                     for (const ShopBoostPointProto& point : tier.BoostPoints)
                         Add(shares, point.pointType, point.Value);
                 }
             }
         }},
    };
    return sources;
}

} // namespace Testing
