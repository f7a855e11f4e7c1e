#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Services/Purchases.hpp"
#include "engine/Utils/Singleton.hpp"
#include "game/shop/GemPack.hpp"
#include "game/shop/ShopCatalogue.hpp"
#include "game/shop/ShopSelectItem.hpp"

// How the chest roll of the shop ended.
enum class ChestRoll { Granted, AllOwned, Unavailable };

// The shop's rules, for the whole run: the catalogue and what a purchase for gems does, the gem
// packs and the one listener of the purchase service, and the payment of the rewarded adverts.
// Alive from the start, so a purchase that completes while the shop is closed, or one the store
// delivers at start-up, is paid all the same.
class ShopManager : public Engine::Utils::Singleton<ShopManager> {
public:
    // The latest credited purchases the record remembers.
    static constexpr std::size_t CreditedKept = 32;
    // How often a credited purchase whose record could not be written is tried again.
    static constexpr float ConfirmRetryDelay = 5;

    enum class Result { Bought, NotEnoughGems, Refused };
    struct Purchase {
        Result result = Result::Refused;
        // Why it was refused, when the player should be told.
        std::string refusal;
    };

    // What the shop needs of other features; the scene fills them.
    struct Hooks {
        // The ancient chest's free roll: grants a new artefact (and writes it) before it answers.
        std::function<ChestRoll()> rollArtefact;
    };
    Hooks hooks;

    ShopItemCategoryHolder& ShopItemHolder() { return _catalogue.Items(); }
    const ShopAdvertSettings& AdvertSettings() const { return _catalogue.Adverts(); }
    const std::vector<GemPack>& GemPacks() const { return _gemPacks; }
    // Replaces the catalogue (tests use small ones).
    void UseCatalogue(ShopCatalogue catalogue);
    void UseGemPacks(std::vector<GemPack> packs);

    // --- purchases for gems: the gate is tested at the moment of buying; the item is given and
    // its price taken together, then the record is written. A refusal changes nothing.
    Purchase BuyShopItem(ShopItem& item);
    Purchase BuySelectOption(ShopSelectItem& item, int option);
    // Whether the item's buy button takes clicks (gems and CanObtain).
    bool CanAfford(int price) const;

    // --- gem packs ---------------------------------------------------------------------------
    // The products the purchase service is initialised with: "<Value> Gems" by store key.
    std::vector<Engine::IPurchases::Product> Products() const;
    // Becomes the purchase service's listener: call before the service is initialised.
    void ListenToPurchases();
    // The store's price text of the pack; empty when the store gives none.
    std::string PackPrice(const GemPack& pack) const;
    void BuyGem(const GemPack& pack);
    void RestorePurchases();
    // Credits the pack once per transaction, writes the record, and only then confirms to the
    // store. An unknown store key is logged and not confirmed.
    void OnPurchaseCompleted(const std::string& storeKey, const std::string& transactionId);
    void OnPurchaseFailed(const std::string& storeKey, const std::string& reason);
    // A failed purchase, for the shop window's notice.
    std::function<void(const std::string& reason)> onPurchaseFailed;
    // Credited purchases still to be confirmed (their record is not written yet).
    const std::vector<std::string>& Unconfirmed() const { return _unconfirmed; }

    // --- rewarded adverts (0 small, 1 big) ------------------------------------------------------
    int GetAdvertReward(int advert) const;
    int GetAdvertDelay(int advert) const;
    static AffectType GetAdvertAffect(int advert) { return AdvertCooldown(advert); }
    // Seconds of cooldown left; 0 or less: ready.
    int AdvertTimeLeft(int advert) const;
    bool IsAdvertReady(int advert) const { return AdvertTimeLeft(advert) <= 0; }
    // An advert watched to the end: its gems and its cooldown, once. False (nothing paid) while
    // it cools down.
    bool PayAdvert(int advert);

protected:
    void OnAwake() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    const GemPack* FindPack(const std::string& storeKey) const;
    bool WasCredited(const std::string& transactionId) const;
    void RememberCredited(const std::string& transactionId);
    void ConfirmWhenStored(const std::string& transactionId);
    void ConfirmStored();

    ShopCatalogue _catalogue;
    std::vector<GemPack> _gemPacks;
    std::vector<std::string> _unconfirmed;
    float _retryTimer = 0;
    bool _catalogueSet = false;
    bool _packsSet = false;
};
