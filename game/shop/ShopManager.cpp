/*
 * Sells shop items for gems, credits gem packs bought through the platform's store, and pays
 * rewarded adverts. A gem purchase checks the price, hands the item over, takes the gems and
 * saves, in that order. A gem pack takes a longer path: the store reports it, the gems and
 * transaction id go into the player's data, and the store gets its confirmation only after a
 * successful save. Ids waiting for that save stay in _unconfirmed, and Update tries again on a
 * timer while there are some.
 */
#include "game/shop/ShopManager.hpp"

#include <algorithm>

#include "engine/FrameTimer.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/shop/GemPackProto.hpp"
#include "game/shop/ShopText.hpp"

namespace {

// Null when there is no purchase service, so callers test it before use.
Engine::IPurchases* Store(const Engine::Component& c) {
    return c.GetRuntime().GetServices().purchases;
}

} // namespace

void ShopManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    // A catalogue or pack list set before this call is kept; the built-in data is only loaded when
    // none was given.
    if (!_catalogueSet) UseCatalogue(ShopCatalogue::Load());
    if (!_packsSet) UseGemPacks(GemPackProto::Get().GemPacks());
}

void ShopManager::UseCatalogue(ShopCatalogue catalogue) {
    _catalogue = std::move(catalogue);
    _catalogueSet = true;
}

void ShopManager::UseGemPacks(std::vector<GemPack> packs) {
    _gemPacks = std::move(packs);
    _packsSet = true;
}

// --- purchases for gems ----------------------------------------------------------------------------

bool ShopManager::CanAfford(int price) const {
    // Without a player nothing is affordable, which also greys out the buy buttons.
    const Player* player = Player::Instance();
    return player && player->HasEnoughCurrency(BigNumber::From(price), CurrencyType::Gem);
}

// Tests everything again, because time may have passed since the button was enabled. The gems are
// taken only after OnObtain succeeds, so a chest roll that gives nothing costs nothing, and its
// refusal text is passed on to the caller.
ShopManager::Purchase ShopManager::BuyShopItem(ShopItem& item) {
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    // A select item is bought option by option.
    if (!player || !gm || dynamic_cast<ShopSelectItem*>(&item) || !item.CanObtain()) return {};
    const BigNumber price = BigNumber::From(item.GetPrice());
    if (!player->HasEnoughCurrency(price, CurrencyType::Gem)) return {Result::NotEnoughGems, {}};
    Purchase refused;
    if (!item.OnObtain(refused.refusal)) return refused;
    // Nothing between the gate and here takes gems: the price is there to take.
    if (!gm->RemoveCurrency(price, CurrencyType::Gem))
        Engine::Log::Error("Shop: " + item.Name + " given unpaid");
    // Saved after the gems are gone, so the written record includes the payment.
    player->Save();
    return {Result::Bought, {}};
}

ShopManager::Purchase ShopManager::BuySelectOption(ShopSelectItem& item, int option) {
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    // The price is that of the option; the item's own price is 0 and plays no part here.
    const SelectOptionProto* chosen = item.GetOption(option);
    if (!player || !gm || !chosen) return {};
    const BigNumber price = BigNumber::From(chosen->Price);
    if (!player->HasEnoughCurrency(price, CurrencyType::Gem)) return {Result::NotEnoughGems, {}};
    // Time away that would pay nothing takes nothing.
    if (!item.OptionPays(option)) return {Result::Refused, ShopText::NothingToProduce};
    // As in BuyShopItem, the goods come before the payment: a failure here leaves the gems alone.
    if (!item.ObtainSelectItem(option)) return {};
    if (!gm->RemoveCurrency(price, CurrencyType::Gem))
        Engine::Log::Error("Shop: " + item.Name + " given unpaid");
    player->Save();
    return {Result::Bought, {}};
}

// --- gem packs -------------------------------------------------------------------------------------

std::vector<Engine::IPurchases::Product> ShopManager::Products() const {
    std::vector<Engine::IPurchases::Product> products;
    for (const GemPack& pack : _gemPacks)
        products.push_back({pack.ProductName(), pack.storeKey, ""});
    return products;
}

void ShopManager::ListenToPurchases() {
    Engine::IPurchases* store = Store(*this);
    if (!store) {
        Engine::Log::Error("Shop: no purchase service; gem packs cannot be bought");
        return;
    }
    // The store keeps these callbacks and may call them after the manager is gone, so they hold a
    // weak handle instead of this.
    Engine::Weak<ShopManager> self(this);
    store->SetListener({
        [self](const std::string& storeKey, const std::string& transactionId) {
            if (ShopManager* manager = self.Get()) manager->OnPurchaseCompleted(storeKey, transactionId);
        },
        [self](const std::string& storeKey, const std::string& reason) {
            if (ShopManager* manager = self.Get()) manager->OnPurchaseFailed(storeKey, reason);
        },
    });
}

// The text comes from the store, in its own currency format. It is empty while the store is not
// ready or does not know the product.
std::string ShopManager::PackPrice(const GemPack& pack) const {
    Engine::IPurchases* store = Store(*this);
    if (!store || !store->IsInitialized()) return {};
    const auto product = store->GetProduct(pack.storeKey);
    return product ? product->localizedPrice : std::string();
}

// Only starts the purchase. The gems arrive later through OnPurchaseCompleted, if the store
// reports success.
void ShopManager::BuyGem(const GemPack& pack) {
    Engine::IPurchases* store = Store(*this);
    if (!store || !store->IsInitialized()) return;
    Engine::Log::Info("Shop: buying " + pack.ProductName());
    store->Buy(pack.storeKey);
}

void ShopManager::RestorePurchases() {
    // Gem packs are used up when credited: there is nothing to restore, the store is only asked.
    if (Engine::IPurchases* store = Store(*this)) store->Restore();
}

const GemPack* ShopManager::FindPack(const std::string& storeKey) const {
    for (const GemPack& pack : _gemPacks)
        if (pack.storeKey == storeKey) return &pack;
    return nullptr;
}

// The ids live in the player's data, so they are saved together with the gems they stand for.
bool ShopManager::WasCredited(const std::string& transactionId) const {
    const Player* player = Player::Instance();
    if (!player) return false;
    const auto& credited = player->Data.CreditedPurchases;
    return std::find(credited.begin(), credited.end(), transactionId) != credited.end();
}

void ShopManager::RememberCredited(const std::string& transactionId) {
    Player* player = Player::Instance();
    if (!player) return;
    auto& credited = player->Data.CreditedPurchases;
    credited.push_back(transactionId);
    // Drops as many ids from the front as are over the limit, so the oldest leave first: with 3
    // too many, the first 3 go.
    if (credited.size() > CreditedKept)
        credited.erase(credited.begin(),
                       credited.begin() + static_cast<std::ptrdiff_t>(credited.size() - CreditedKept));
}

void ShopManager::OnPurchaseCompleted(const std::string& storeKey, const std::string& transactionId) {
    const GemPack* pack = FindPack(storeKey);
    if (!pack) {
        // Left with the store: a later catalogue that knows the key can still pay it.
        Engine::Log::Error("Shop: a completed purchase of \"" + storeKey +
                           "\" matches no gem pack; not confirmed");
        return;
    }
    GameManager* gm = GameManager::Instance();
    // Leaves before crediting or confirming anything, so the purchase remains open at the store.
    if (!gm || !Player::Instance()) return;
    if (transactionId.empty()) Engine::Log::Warning("Shop: the store gave no transaction id for " + storeKey);
    // The store can report a purchase again when it was credited but not yet confirmed. Such a
    // repeat brings no gems and goes straight on to the confirmation. A purchase without an id
    // cannot be recognised and is credited each time.
    if (!transactionId.empty() && WasCredited(transactionId)) {
        Engine::Log::Info("Shop: " + pack->ProductName() + " (" + transactionId + ") was paid already");
    } else {
        Engine::Log::Info("Shop: " + pack->ProductName() + " bought");
        gm->AddCurrency(BigNumber::From(pack->Value), CurrencyType::Gem);
        // Recorded before the save in ConfirmStored, so one write holds both the gems and the id
        // that stops a second credit.
        if (!transactionId.empty()) RememberCredited(transactionId);
    }
    ConfirmWhenStored(transactionId);
}

void ShopManager::OnPurchaseFailed(const std::string& storeKey, const std::string& reason) {
    Engine::Log::Info("Shop: the purchase of \"" + storeKey + "\" failed: " + reason);
    if (onPurchaseFailed) onPurchaseFailed(reason);
}

void ShopManager::ConfirmWhenStored(const std::string& transactionId) {
    Player* player = Player::Instance();
    // Without an id there is nothing to confirm, so the gems are only saved.
    if (transactionId.empty()) {
        if (player) player->Save();
        return;
    }
    // A repeated report of a waiting purchase adds no second entry, so each id is confirmed once
    // per round.
    if (std::find(_unconfirmed.begin(), _unconfirmed.end(), transactionId) == _unconfirmed.end())
        _unconfirmed.push_back(transactionId);
    ConfirmStored();
}

void ShopManager::ConfirmStored() {
    Player* player = Player::Instance();
    Engine::IPurchases* store = Store(*this);
    if (_unconfirmed.empty() || !player || !store) return;
    // The store lets go of a purchase only once the gems are in the stored record; a write that
    // was held or failed is tried again.
    if (!player->Save()) {
        Engine::Log::Warning("Shop: the record is not written yet; the purchase is confirmed later");
        return;
    }
    // The list is moved out before the loop, so a purchase that completes during Confirm can add
    // to _unconfirmed without disturbing the iteration.
    const std::vector<std::string> stored = std::move(_unconfirmed);
    _unconfirmed.clear();
    for (const std::string& transactionId : stored)
        store->Confirm(transactionId);
}

void ShopManager::Update() {
    if (_unconfirmed.empty()) return;
    // Each time ConfirmRetryDelay has passed, the save and the confirmations are tried again,
    // until the list is empty.
    if (Engine::FrameTimer::Tick(_retryTimer, GetRuntime().DeltaTime(), ConfirmRetryDelay)) ConfirmStored();
}

// With nothing waiting the retry timer does not run, so it sets no limit of its own; otherwise the
// timer decides how many frames may pass before the next retry.
int ShopManager::QuietFrames(float deltaTime, int limit) const {
    if (_unconfirmed.empty()) return limit;
    return Engine::FrameTimer::QuietFrames(_retryTimer, deltaTime, ConfirmRetryDelay, limit);
}

void ShopManager::SkipFrames(int frames, float deltaTime) {
    // Uses the same condition as Update, so skipped frames move the timer only when run frames
    // would have.
    if (!_unconfirmed.empty()) Engine::FrameTimer::Skip(_retryTimer, deltaTime, frames);
}

// --- rewarded adverts ------------------------------------------------------------------------------

int ShopManager::GetAdvertReward(int advert) const {
    if (advert < 0 || advert >= AdvertCount) return 0;
    return AdvertSettings().adverts[static_cast<std::size_t>(advert)].reward;
}

int ShopManager::GetAdvertDelay(int advert) const {
    if (advert < 0 || advert >= AdvertCount) return 0;
    return AdvertSettings().adverts[static_cast<std::size_t>(advert)].cooldown;
}

int ShopManager::AdvertTimeLeft(int advert) const {
    const Player* player = Player::Instance();
    if (!player || advert < 0 || advert >= AdvertCount) return 0;
    // Read each time: nothing holds on to the player's affect list.
    return player->GetAffectLeftDuration(GetAdvertAffect(advert));
}

// The cooldown is an affect on the player with no point and a value of 0, there only for its
// duration. A reward of 5 and a cooldown of 600 add 5 gems and an affect of 600, which
// AdvertTimeLeft then reads back. An advert still cooling down pays nothing.
bool ShopManager::PayAdvert(int advert) {
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!player || !gm || advert < 0 || advert >= AdvertCount || !IsAdvertReady(advert)) return false;
    gm->AddCurrency(BigNumber::From(GetAdvertReward(advert)), CurrencyType::Gem);
    player->AddAffect(GetAdvertAffect(advert), GetAdvertDelay(advert), PointType::None, 0, true, true);
    // One save for gems and cooldown, so neither is stored without the other.
    player->Save();
    return true;
}
