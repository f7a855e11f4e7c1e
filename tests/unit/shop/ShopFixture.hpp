#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/artefacts/ArtefactCatalogue.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopWindow.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "tests/support/HeadlessHost.hpp"

namespace Testing {

// A small catalogue whose numbers the tests reason about: a chest roll, time away (1 and 24 h),
// keys, a boost of three tiers (ids 0, 1, 2) and a single-tier package (id 8).
inline constexpr const char* SmallShop = R"({
  "issued": {"0": "mill/1", "1": "mill/2", "2": "mill/3", "8": "pack/1"},
  "adverts": {"requestDelay": 6, "low": {"reward": 5, "cooldown": 300}, "big": {"reward": 30, "cooldown": 2700}},
  "Consumables": [
    {"key": "chest", "kind": "item", "type": "RandomArtefact", "name": "Chest", "icon": "locked-chest",
     "description": "An artefact.", "lineCount": 1, "price": 100},
    {"key": "hours", "kind": "select", "select": "OfflineProduction", "name": "Hours", "icon": "hourglass",
     "description": "Time away.", "optionDescription": "{0} h of production",
     "options": [{"value": 1, "price": 10}, {"value": 24, "price": 100}]},
    {"key": "keys", "kind": "select", "select": "ExpeditionKeys", "name": "Keys", "icon": "key",
     "description": "Keys.", "optionDescription": "{0} keys", "options": [{"value": 5, "price": 15}]}
  ],
  "Boosts": [
    {"key": "mill", "kind": "boost", "name": "Mill", "icon": "windmill", "price": 40, "tiers": [
      {"id": 0, "points": [{"point": "TotalProduction", "value": 100, "description": "+{0}% production"}]},
      {"id": 1, "points": [{"point": "TotalProduction", "value": 100, "description": "+{0}% production"},
                           {"point": "MaxMana", "value": 20, "description": "+{0} maximum mana"}]},
      {"id": 2, "points": [{"point": "TotalProduction", "value": 200, "description": "+{0}% production"}]}]}
  ],
  "Packages": [
    {"key": "pack", "kind": "boost", "name": "Pack", "icon": "present", "price": 30, "tiers": [
      {"id": 8, "points": [{"point": "ExpeditionKeyBaseValue", "value": 5, "description": "+{0} keys"}]}]}
  ]
})";

inline ShopCatalogue SmallCatalogue() {
    Data::Reader reader("shop.json", SmallShop);
    ShopCatalogue catalogue = ShopCatalogue::Read(reader);
    EXPECT_TRUE(catalogue.Ok()) << catalogue.Problems().front().Text();
    return catalogue;
}

// The real main scene in a headless host that can be restarted: a restart is a new process with
// what the store made durable, and the purchases the store still holds unconfirmed.
class ShopTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 32;
    static constexpr const char* Window = "UI/Windows/ShopWindow";
    static constexpr const char* ShopButton = "UI/Taskbar/buttons/itemshopBtn";
    static constexpr const char* AskAccept = "UI/Windows/AskWindow/acceptButton";
    static constexpr const char* AskText = "UI/Windows/AskWindow/description";
    static constexpr const char* Options = "UI/Windows/ShopWindow/selectWnd";
    static constexpr const char* Panel = "UI/Windows/AdRequestWindow";

    void SetUp() override {
        PrivacyConsent::Reset();
        host = MakeHost();
    }
    void TearDown() override {
        scene = {};
        host.reset();
        PrivacyConsent::Reset();
    }

    static std::unique_ptr<HeadlessHost> MakeHost() {
        HeadlessHost::Options o;
        o.frameTime = Frame;
        return std::make_unique<HeadlessHost>(o);
    }

    // A player of a faction with gems, some boost tiers owned (their points in the record, as a
    // purchase leaves them) and production from building 0.
    static PlayerData Record(FactionType faction, int gems = 0, int building0 = 0) {
        PlayerData data;
        data.Faction = faction;
        data.FirstPlay = false;
        data.Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value = BigNumber::From(gems);
        data.BuildingsCount[0].data = BigNumber::From(building0);
        return data;
    }
    void StoreRecord(const PlayerData& data) {
        host->preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                              R"({"advertising":2,"wasConsentShown":true})");
        host->preferences.Put(Player::GameKey,
                              SaveCodec::Encode(data, host->crypto, host->device.identifier));
    }
    // Builds the scene on what the store holds and runs the start-up to its end; the lessons are over.
    void Start(bool realCatalogue = false) {
        if (beforeStart) beforeStart(*host);
        scene = Game::BuildMainScene(host->Runtime());
        if (!realCatalogue) manager().UseCatalogue(SmallCatalogue());
        ASSERT_TRUE(host->StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10))
            << "loading never ended";
        host->PressKey("u");
        host->Step();
    }
    void Play(const PlayerData& data, bool realCatalogue = false) {
        StoreRecord(data);
        Start(realCatalogue);
    }
    // The process dies now and the game starts again.
    void Restart(bool realCatalogue = false) {
        const auto durable = host->preferences.Durable();
        const auto unconfirmed = host->purchases.unconfirmed;
        const auto prices = host->purchases.prices;
        const std::int64_t now = host->device.now;
        scene = {};
        host.reset();
        PrivacyConsent::Reset();
        host = MakeHost();
        for (const auto& [key, value] : durable)
            host->preferences.Put(key, value);
        host->purchases.unconfirmed = unconfirmed;
        host->purchases.prices = prices;
        host->device.now = now;
        Start(realCatalogue);
    }

    // The record a new start would read.
    PlayerData StoredRecord() const {
        auto stored = host->preferences.Durable().find(Player::GameKey);
        if (stored == host->preferences.Durable().end()) return {};
        auto decoded = SaveCodec::Decode(stored->second, host->crypto, host->device.identifier);
        return decoded.data ? *decoded.data : PlayerData{};
    }
    static int GemsOf(const PlayerData& data) {
        return BigNumber::GetInt(data.Currencies[static_cast<std::size_t>(CurrencyType::Gem)].Value);
    }

    Player& player() { return *scene.player; }
    GameManager& game() { return *scene.gameManager; }
    ShopManager& manager() { return *ShopManager::Existing(); }
    UI::Windows::ShopWindow& window() { return *UI::Windows::ShopWindow::Find(); }
    int Gems() { return BigNumber::GetInt(player().GetCurrencyValue(CurrencyType::Gem)); }
    void GiveGems(int gems) { game().AddCurrency(BigNumber::From(gems), CurrencyType::Gem); }
    std::int32_t PointOf(PointType p) { return player().GetExactPointValue(p); }
    template <class T> T& Item(const char* key) {
        return *dynamic_cast<T*>(manager().ShopItemHolder().Find(key));
    }

    void OpenShop() {
        ASSERT_TRUE(host->Click(ShopButton));
        host->Advance(0.3);
        ASSERT_TRUE(window().IsOpen());
    }
    static std::string Row(const std::string& key, const char* part = "") {
        std::string path = std::string(Window) + "/itemShopSection/listParent/ShopItemUI[" + key + "]";
        return *part ? path + "/" + part : path;
    }
    static std::string Tab(const char* name) { return std::string(Window) + "/tabs/tab" + name; }
    // Picks a faction in the open faction choice and waits for its reload to end; a full reset
    // began the lessons again, and they are over first.
    void ChooseFaction(FactionType faction) {
        host->PressKey("u");
        host->Step();
        ASSERT_TRUE(host->Click("UI/Windows/FactionSelectWindow/factions/FactionButton[" +
                                std::to_string(static_cast<int>(faction)) + "]"));
        Accept();
        ASSERT_TRUE(scene.factionSelectWindow->IsReloading());
        ASSERT_TRUE(host->StepUntil([&] { return !scene.factionSelectWindow->IsReloading(); }, 10));
        host->Advance(1);
    }
    // Answers the open question with yes once it is fully open, and lets it close.
    void Accept() {
        host->Advance(0.3);
        ASSERT_TRUE(host->Click(AskAccept));
        host->Advance(0.3);
    }

    std::unique_ptr<HeadlessHost> host;
    Game::MainScene scene;
    // Run on every new host before its game starts (scripted services).
    std::function<void(HeadlessHost&)> beforeStart;
};

} // namespace Testing
