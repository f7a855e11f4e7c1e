#include "game/shop/ShopItem.hpp"

#include "engine/Log.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopText.hpp"

bool ShopItem::OnObtain(std::string& refusal) {
    Engine::Log::Info(Name + " obtained.");
    if (Type != ShopItemType::RandomArtefact) return true;
    // The roll grants the artefact and writes it before it answers; the reveal only shows it.
    ShopManager* manager = ShopManager::Existing();
    const ChestRoll roll =
        manager && manager->hooks.rollArtefact ? manager->hooks.rollArtefact() : ChestRoll::Unavailable;
    if (roll == ChestRoll::AllOwned) refusal = ShopText::AllArtefactsOwned;
    return roll == ChestRoll::Granted;
}
