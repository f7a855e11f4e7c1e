/*
 * Works out how far a tiered boost has come from the tiers the player owns; no progress is stored
 * here. Tiers count in order, and the first one not owned is the current one, which is described
 * and obtained next. Obtaining records the tier with the player, adds its points and then
 * refreshes the production.
 */
#include "game/shop/ShopBoost.hpp"

#include "engine/Log.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "game/shop/ShopText.hpp"

std::string ShopBoostPointProto::GetPointDescription() const {
    return ShopText::Fill(Description, {Point::GetPointValueString(pointType, Value)});
}

bool ShopBoost::IsTierOwned(int index) const {
    const Player* player = Player::Instance();
    if (!player || index < 0 || index >= static_cast<int>(TierProto.size())) return false;
    return player->IsShopBoostObtained(TierProto[static_cast<std::size_t>(index)].Id);
}

int ShopBoost::OwnedTiers() const {
    int i = 0;
    // Counting stops at the first gap: with tiers 0 and 2 owned but not 1, the result is 1.
    while (i < static_cast<int>(TierProto.size()) && IsTierOwned(i))
        ++i;
    return i;
}

int ShopBoost::GetCurrentTierIndex() const {
    const int owned = OwnedTiers();
    const int count = static_cast<int>(TierProto.size());
    // With three tiers, 0 owned gives index 0, 2 gives 2, and 3 also gives 2, so a complete boost
    // stays on its last tier. Without tiers the result is 0, which is no valid index.
    return count > 0 && owned == count ? owned - 1 : owned;
}

const ShopBoostTierProto& ShopBoost::GetCurrentTier() const {
    // Static because a reference to it is returned and must outlive the call.
    static const ShopBoostTierProto none;
    if (TierProto.empty()) return none;
    return TierProto[static_cast<std::size_t>(GetCurrentTierIndex())];
}

bool ShopBoost::IsBought() const {
    // Without the first test a boost with no tiers would count as bought, since 0 equals 0.
    return !TierProto.empty() && OwnedTiers() == static_cast<int>(TierProto.size());
}

void ShopBoost::GivePoints(const ShopBoostTierProto& tier) const {
    Player* player = Player::Instance();
    if (!player) return;
    for (const ShopBoostPointProto& p : tier.BoostPoints)
        player->AddPoint(p.pointType, p.Value);
}

void ShopBoost::GiveAllPoints() const {
    // Only the unbroken run of owned tiers is given. Nothing records that it was done, so a second
    // call adds the same points again.
    const int owned = OwnedTiers();
    for (int i = 0; i < owned; ++i)
        GivePoints(TierProto[static_cast<std::size_t>(i)]);
}

std::string ShopBoost::GetDescription() const {
    std::string text;
    for (const ShopBoostPointProto& p : GetCurrentTier().BoostPoints)
        text += p.GetPointDescription() + "\n";
    text += ShopText::BoostIsPermanent;
    // With three tiers the line appears at index 0 and 1, but not at 2.
    if (GetCurrentTierIndex() + 1 < static_cast<int>(TierProto.size())) text += ShopText::UnlocksAnother;
    return text;
}

bool ShopBoost::OnObtain(std::string&) {
    Player* player = Player::Instance();
    if (!player || !CanObtain()) return false;
    // Taken once, before the tier is recorded as owned: after that GetCurrentTier may return the
    // next tier, and the wrong points would be given.
    const ShopBoostTierProto& tier = GetCurrentTier();
    // A stale button or a second click finds the tier owned: its points are never added twice.
    if (player->IsShopBoostObtained(tier.Id)) return false;
    Engine::Log::Info(Name + " obtained.");
    player->ObtainShopBoost(tier.Id);
    GivePoints(tier);
    // The total is refreshed last so that it can take in the points just added.
    if (GameManager* gm = GameManager::Instance()) gm->RefreshTotalEfficiency();
    return true;
}
