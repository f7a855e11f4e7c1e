/*
 * Holds the artefact list and carries out what happens to a player's artefacts: the chest's roll,
 * gaining, levelling and restoring their bonuses. Ownership and levels live in the player's
 * record, so each method fetches the player and gives up without one. A chest goes from the
 * weighted roll to GainArtefact and then a save; an enchant passes its gates, pays and goes on to
 * AdvanceArtefact. Both end by refreshing production when the artefact affects it.
 */
#include "game/artefacts/ArtefactManager.hpp"

#include <algorithm>

#include "game/artefacts/ArtefactCatalogue.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

namespace {

// A single static object, so GetArtefactById can return a reference even for an unknown id.
// Callers recognise it by comparing its Id with the one they asked for, and test 0 separately.
const Artefact& Placeholder() {
    static const Artefact placeholder = [] {
        Artefact a;
        a.Name = "Null";
        return a;
    }();
    return placeholder;
}

} // namespace

void ArtefactManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    // A list that is already filled is kept; otherwise the catalogue's artefacts are copied in.
    if (ArtefactList.empty()) ArtefactList = ArtefactCatalogue::Get().Artefacts();
}

Player* ArtefactManager::PlayerRecord() {
    return Player::Instance();
}

// Returns the first match in list order. The reference points into ArtefactList and holds only
// while that list is unchanged.
const Artefact& ArtefactManager::GetArtefactById(std::int16_t artifactId) const {
    for (const Artefact& a : ArtefactList)
        if (a.Id == artifactId) return a;
    return Placeholder();
}

std::vector<Artefact> ArtefactManager::GetArtefactsWithRarity(ArtefactRarity rarity) const {
    std::vector<Artefact> found;
    for (const Artefact& a : ArtefactList)
        if (a.Rarity == rarity) found.push_back(a);
    return found;
}

// Follows the order of the player's record and leaves out id 0 and ids the list does not know. The
// chest price and the count flag rest on this number, so unknown entries in a save raise neither.
std::vector<std::int16_t> ArtefactManager::OwnedArtefacts() const {
    std::vector<std::int16_t> owned;
    const Player* player = PlayerRecord();
    if (!player) return owned;
    for (const ArtifactsWrapper& entry : player->Data.Artefacts)
        if (GetArtefactById(entry.id).Id == entry.id && entry.id != 0) owned.push_back(entry.id);
    return owned;
}

// With three artefacts owned the price is the base plus three steps; without a player it is the
// base. The factors are widened to 64 bits before multiplying, so the product is not formed in
// int.
BigNumber ArtefactManager::GetChestPrice() const {
    return BigNumber::From(std::int64_t{ChestBasePrice} +
                           std::int64_t{ChestPriceStep} * static_cast<std::int64_t>(OwnedArtefacts().size()));
}

// --- the chest's roll ----------------------------------------------------------------------------

int ArtefactManager::UnownedWeight() const {
    // A total of 0 tells GetRandomArtefact that there is nothing to draw, be it for want of a
    // player or because all are owned.
    const Player* player = PlayerRecord();
    if (!player) return 0;
    int total = 0;
    for (const Artefact& a : ArtefactList)
        if (!player->HasArtefact(a.Id)) total += a.GetDropPool();
    return total;
}

// Lays the unowned artefacts end to end from 1, each as wide as its weight. With weights 5, 3 and
// 2 they cover 1-5, 6-8 and 9-10, so r = 7 picks the second. If that one is owned, the third moves
// to 6-7 and is picked. List, ownership test and weights must match UnownedWeight, or some rolls
// would find nothing.
const Artefact* ArtefactManager::PickArtefact(int r) const {
    const Player* player = PlayerRecord();
    if (!player) return nullptr;
    int start = 1;
    for (const Artefact& a : ArtefactList) {
        if (player->HasArtefact(a.Id)) continue;
        const int weight = a.GetDropPool();
        if (r >= start && r < start + weight) return &a;
        start += weight;
    }
    return nullptr;
}

const Artefact* ArtefactManager::GetRandomArtefact(Engine::Random& random) const {
    const int total = UnownedWeight();
    if (total <= 0) return nullptr;
    return PickArtefact(random.Range(1, total));
}

std::optional<Artefact> ArtefactManager::GrantRandomArtefact() {
    const Artefact* prize = GetRandomArtefact(GetRuntime().GetRandom());
    if (!prize) return std::nullopt;
    // Copied before the gain, so the later steps do not depend on a pointer into the list.
    const Artefact granted = *prize;
    if (!GainArtefact(granted)) return std::nullopt;
    // The prize is the player's from this moment: a game closed during the reveal keeps it.
    if (Player* player = PlayerRecord()) player->Save();
    return granted;
}

// --- owned artefacts -----------------------------------------------------------------------------

void ArtefactManager::RefreshProduction(const Artefact& artefact) const {
    // The total is recalculated only for an artefact that raises an efficiency point and works for
    // the player's faction; others cannot change it.
    const Player* player = PlayerRecord();
    if (!player || !artefact.HasEfficiencyPoint() || !artefact.IsUsableBy(player->Data.Faction)) return;
    if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
}

void ArtefactManager::SetCountFlag() const {
    // The count is taken afresh from the record and not increased by one, so calling this twice
    // does no harm to the number.
    if (GameManager* gm = GameManager::Instance())
        gm->SetFlag(CountFlag, BigNumber::From(static_cast<std::int64_t>(OwnedArtefacts().size())), true);
}

// The record is changed first, and production, flag and window follow only if it accepted the
// artefact. Nothing is saved here; GrantRandomArtefact does that itself.
bool ArtefactManager::GainArtefact(const Artefact& artefact) {
    Player* player = PlayerRecord();
    if (!player || artefact.Id == 0 || !player->AddArtefact(artefact)) return false;
    RefreshProduction(artefact);
    SetCountFlag();
    if (UI::Windows::ArtefactWindow* window = UI::Windows::ArtefactWindow::Find()) window->OnArtefactGained();
    return true;
}

bool ArtefactManager::AdvanceArtefact(std::int16_t artefactId, const BigNumber& value) {
    Player* player = PlayerRecord();
    const Artefact& artefact = GetArtefactById(artefactId);
    if (!player || artefact.Id != artefactId || artefactId == 0) return false;
    const BigNumber maxLevel = BigNumber::From(Artefact::MaxLevel);
    // Read before the level changes, so the flag is added only on the step that reaches the top.
    // From one below the highest level with value 1 it is added once; an artefact already there
    // adds nothing.
    const bool belowMax = player->GetArtefactLevel(artefactId) < maxLevel;
    if (!player->AdvanceArtefact(artefact, value)) return false;
    if (belowMax && player->GetArtefactLevel(artefactId) >= maxLevel)
        if (GameManager* gm = GameManager::Instance()) gm->AddFlag(MaxLevelFlag, BigNumber::one, true);
    RefreshProduction(artefact);
    return true;
}

bool ArtefactManager::EnchantArtefact(std::int16_t artefactId) {
    Player* player = PlayerRecord();
    GameManager* gm = GameManager::Instance();
    const Artefact& artefact = GetArtefactById(artefactId);
    // Every gate is tested before anything is paid: owned, known, usable, below the highest level.
    if (!player || !gm || artefactId == 0 || artefact.Id != artefactId || !player->HasArtefact(artefactId))
        return false;
    if (!artefact.IsUsableBy(player->Data.Faction)) return false;
    const BigNumber level = player->GetArtefactLevel(artefactId);
    if (level >= BigNumber::From(Artefact::MaxLevel)) return false;
    // Payment is the last gate: if the coins cannot be taken, the level stays. The price is that
    // of the level held before the enchant.
    if (!gm->RemoveCurrency(artefact.GetEnchantValueByRarity(level), CurrencyType::AncientCoin)) return false;
    return AdvanceArtefact(artefactId, BigNumber::one);
}

void ArtefactManager::RestoreArtefactBonuses() {
    Player* player = PlayerRecord();
    if (!player) return;
    bool production = false;
    // Sets the bonus of each owned artefact again, whatever its faction, and only notes whether
    // production is affected. The total is then recalculated once after the loop, not once per
    // artefact.
    for (std::int16_t id : OwnedArtefacts()) {
        const Artefact& artefact = GetArtefactById(id);
        player->SetArtefactBonus(artefact, true);
        production =
            production || (artefact.HasEfficiencyPoint() && artefact.IsUsableBy(player->Data.Faction));
    }
    if (production)
        if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
}
