/*
 * Turns the player's auto-tap points into a clip speed, and each call from the clip into one tap
 * on the world through GameManager.
 */
#include "game/flow/AutoTapper.hpp"

#include "engine/GameObject.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

void AutoTapper::Awake() {
    RegisterMethod("AutoTapMoney", [this] { AutoTapMoney(); });
}

void AutoTapper::OnEnable() {
    // The tapping loop restarts whenever the auto-tapper shows again.
    if (tapAnimation) tapAnimation->Play(TapClip);
}

// Has to be called again when the points change, since the rate is not polled. Without a player
// the rate is 0, which hides the object.
void AutoTapper::SetAutoTapper() {
    Player* player = Player::Instance();
    const int rate = player ? player->GetPoint(PointType::AutoTapPerSecond) : 0;
    Object().SetActive(rate > 0);
    if (animator) animator->SetFloat(TapPerSecond, static_cast<float>(rate));
    if (tapAnimation) tapAnimation->SetSpeed(rate > 0 ? static_cast<float>(rate) : 0.0f);
}

void AutoTapper::AutoTapMoney() {
    Player* player = Player::Instance();
    // A player without a faction earns nothing from the tap.
    if (!player || player->Data.Faction == FactionType::None) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const Engine::Vec2 at = Object().Position() + TapOffset;
    gm->AddTapCurrency({at.x, at.y, 0});
}
