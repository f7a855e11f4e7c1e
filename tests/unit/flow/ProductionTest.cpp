/*
 * Checks how production turns into gold, and how the world scene of the player's faction is
 * loaded, swapped and given up. Most tests reach a loaded game through PlayAs, change levels,
 * points or the stored faction, then run frames on a headless host and read back gold, flags,
 * texts or visible nodes. The faction tests write the player's faction before they call
 * OnChangeFaction, which starts a load that ends in a later frame, so they step the host before
 * they look at the new world.
 */
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/FactionWorld.hpp"
#include "tests/unit/flow/GameFixture.hpp"

using namespace Testing;

namespace {

class ProductionTest : public GameTest {};

TEST_F(ProductionTest, TheWorldPaysItsProductionEverySecondOnceLoadingHasEnded) {
    PlayerData data = Record(FactionType::Orc);
    data.BuildingsCount[0].data = BigNumber{5};
    // Consent and save must be stored before Start: without a consent the game waits at the
    // privacy dialog, and the levels come from the save.
    StoreConsent();
    StoreRecord(data);
    Start();
    // The world is there from 0.6 s on, but pays nothing while the loading screen shows.
    Load();
    ASSERT_EQ(PlayerFaction()->earnPerSecond, BigNumber{5});
    EXPECT_EQ(Gold(), BigNumber::zero);
    // Ten seconds at 5 per second make 50, and the earnedMoney flag has to grow by the same amount
    // as the gold.
    host.Advance(10);
    EXPECT_EQ(Gold(), BigNumber{50});
    EXPECT_EQ(player().GetFlag("earnedMoney"), BigNumber{50});
}

TEST_F(ProductionTest, OnlyThePlayersFactionPays) {
    PlayAs(FactionType::Orc);
    SetLevel(0, BigNumber{5});
    // Another faction with a production of its own, switched on by mistake, pays nothing.
    Faction* human = scene.factionManager->GetFactionByType(FactionType::Human);
    human->Object().SetActive(true);
    // If this faction paid as well, three seconds would give 3 × 1005 = 3015 instead of 3 × 5 =
    // 15.
    human->earnPerSecond = BigNumber{1000};
    host.Advance(3);
    EXPECT_EQ(Gold(), BigNumber{15});
}

TEST_F(ProductionTest, TheTotalIsShownOnTheTopBarAndKeptAsAFlag) {
    PlayAs(FactionType::Orc);
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 0 /s");
    SetLevel(3, BigNumber{20});
    host.Step();
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 1.00 K /s");
    EXPECT_EQ(player().GetFlag("totalProduction"), BigNumber::From(1000));
    // A bonus point that changes production reaches the total through the player's hook.
    player().SetPoint(PointType::TotalProduction, 500);
    // The hook recomputes the total from the points, so it comes after SetPoint; the next frame
    // then shows 1500 instead of 1000 per second.
    player().hooks.refreshTotalEfficiency();
    host.Step();
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 1.50 K /s");
}

TEST_F(ProductionTest, BuiltBuildingsShowTheirModelAndTheOthersTheirPlaceholder) {
    PlayAs(FactionType::Undead);
    // One level is enough to count as built. Building 3 has no level, so it shows its shadow and
    // hides its model.
    SetLevel(2, BigNumber::one);
    host.Step();
    EXPECT_TRUE(host.Visible("World/buildings/Building[2]/model"));
    EXPECT_FALSE(host.Visible("World/buildings/Building[2]/shadow"));
    EXPECT_FALSE(host.Visible("World/buildings/Building[3]/model"));
    EXPECT_TRUE(host.Visible("World/buildings/Building[3]/shadow"));
    EXPECT_EQ(host.Node("World/buildings/Building[2]/model")->sprite, "world-crossed-bones");
    EXPECT_EQ(host.TextAt("World/buildings/Building[2]/label"), "Bone Pit");
    // Nothing in the world catches a tap.
    for (const char* path : {"World", "World/background", "World/buildings/Building[2]/model",
                             "World/buildings/Building[3]/shadow", "World/buildings/Building[2]/label"})
        EXPECT_FALSE(host.Node(path)->hitTest) << path;
}

TEST_F(ProductionTest, SetBuyCountStoresItsPositionOnlyWhenAsked) {
    PlayAs(FactionType::Orc);
    game().SetBuyCount(BigNumber{10}, 1, true);
    EXPECT_EQ(game().BuyCount, BigNumber{10});
    EXPECT_EQ(player().Data.BuyCountIndex, 1);
    // With false the new count applies at once, but the saved position stays at the 1 stored by
    // the call before.
    game().SetBuyCount(BigNumber{25}, 2, false);
    EXPECT_EQ(game().BuyCount, BigNumber{25});
    EXPECT_EQ(player().Data.BuyCountIndex, 1);
}

// Frames of 0.3 s: a payout is due at 1.2 s, and the 0.2 s past the second are dropped, so ten
// payouts take twelve seconds.
class CoarseFrameTest : public GameTest {};

TEST_F(CoarseFrameTest, TheTimerRestartsFromZeroSoTheOvershootIsLost) {
    HeadlessHost::Options o;
    o.frameTime = 0.3;
    // The frame time is given when the host is made, so this test makes its own, and fills its
    // preferences before the scene is built.
    HeadlessHost coarse(o);
    coarse.preferences.Put(PrivacyConsent::PolicyPrefsKey(), R"({"advertising":2,"wasConsentShown":true})");
    PlayerData data = Record(FactionType::Orc);
    data.BuildingsCount[0].data = BigNumber::one;
    coarse.preferences.Put(Player::GameKey, SaveCodec::Encode(data, coarse.crypto, coarse.device.identifier));
    Game::MainScene game = Game::BuildMainScene(coarse.Runtime());
    ASSERT_TRUE(coarse.StepUntil([&] { return game.loadManager->isGameLoaded; }, 10));
    // 40 frames of 0.3 s are 12 s, and a payout falls on every fourth frame: 40 / 4 = 10 coins. A
    // timer that carried the 0.2 s over would pay about twelve.
    coarse.Step(40);
    EXPECT_EQ(game.player->GetCurrencyValue(CurrencyType::NormalCoin), BigNumber{10});
}

class FactionWorldsTest : public GameTest {};

TEST_F(FactionWorldsTest, LookupsGiveThePlaceholderAndTheTablesForEveryValue) {
    PlayAs(FactionType::Human);
    FactionManager& fm = *scene.factionManager;
    Faction* none = fm.GetFactionByType(FactionType::None);
    EXPECT_EQ(none->Type, FactionType::None);
    EXPECT_TRUE(none->Buildings().empty());
    // 9 is no faction, and the lookup answers with the same placeholder object as for None, not
    // with null.
    EXPECT_EQ(fm.GetFactionByType(static_cast<FactionType>(9)), none);
    EXPECT_EQ(fm.GetFactionByType(FactionType::Orc)->Type, FactionType::Orc);

    // Plain integers let the table try 5 and -1, which name no faction. They fall back to
    // NormalCoin and "None", whereas 0 has GoddessCoin.
    struct Row {
        int value;
        CurrencyType currency;
        const char* name;
    } rows[] = {{0, CurrencyType::GoddessCoin, "None"}, {1, CurrencyType::HumanCoin, "Human"},
                {2, CurrencyType::ElvenCoin, "Elf"},    {3, CurrencyType::UndeadCoin, "Undead"},
                {4, CurrencyType::OrcCoin, "Orc"},      {5, CurrencyType::NormalCoin, "None"},
                {-1, CurrencyType::NormalCoin, "None"}};
    for (const Row& r : rows) {
        EXPECT_EQ(FactionManager::GetFactionCurrency(static_cast<FactionType>(r.value)), r.currency)
            << r.value;
        EXPECT_EQ(FactionManager::GetFactionName(static_cast<FactionType>(r.value)), r.name) << r.value;
    }
}

TEST_F(FactionWorldsTest, ChangingFactionSwapsOnlyTheWorld) {
    PlayAs(FactionType::Human);
    SetLevel(0, BigNumber{4});
    Engine::Scene* humanWorld = host.Runtime().GetSceneByHandle(PlayerFaction()->sceneHandle);
    ASSERT_NE(humanWorld, nullptr);
    player().Data.Faction = FactionType::Elf;
    scene.factionManager->OnChangeFaction();
    EXPECT_TRUE(scene.factionManager->IsLoadingWorld());
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionManager->IsLoadingWorld(); }, 2));
    EXPECT_EQ(host.Runtime().GetSceneByName("Data/Scenes/FactionScenes/HumanKingdom"), nullptr);
    Faction* elf = PlayerFaction();
    EXPECT_EQ(elf->Buildings()[0].Name, "Treehouse");
    // The levels are the player's, not the world's: the new world shows them at once.
    EXPECT_EQ(elf->earnPerSecond, BigNumber{4});
    EXPECT_TRUE(host.Visible("World/buildings/Building[0]/model"));
    EXPECT_FALSE(scene.factionManager->GetFactionByType(FactionType::Human)->Object().ActiveSelf());

    // Back to no faction: no world at all.
    player().Data.Faction = FactionType::None;
    scene.factionManager->OnChangeFaction();
    host.Step(3);
    EXPECT_EQ(host.Runtime().FindObjectOfType<BuildingHandler>(true), nullptr);
}

TEST_F(FactionWorldsTest, TheHandlerComesFromTheSceneJustLoadedNotFromAnotherWorldStillOpen) {
    PlayAs(FactionType::Orc);
    // A Human world still open (as one that is being unloaded would be), loaded before the Elf's.
    host.Runtime().LoadSceneAsync("Data/Scenes/FactionScenes/HumanKingdom");
    host.Step();
    player().Data.Faction = FactionType::Elf;
    scene.factionManager->OnChangeFaction();
    ASSERT_TRUE(host.StepUntil([&] { return !scene.factionManager->IsLoadingWorld(); }, 2));
    // With the Human world opened first, a search over all scenes could meet its handler before
    // the Elf one. "Treehouse" is the first building of the Elf world.
    EXPECT_EQ(PlayerFaction()->Buildings()[0].Name, "Treehouse");
}

TEST_F(FactionWorldsTest, AChangeWhileAWorldIsStillLoadingGivesUpThatLoad) {
    PlayAs(FactionType::Orc);
    player().Data.Faction = FactionType::Elf;
    scene.factionManager->OnChangeFaction();
    // At once again, before the Elf world has loaded.
    player().Data.Faction = FactionType::Undead;
    scene.factionManager->OnChangeFaction();
    host.Step(5);
    EXPECT_EQ(host.Runtime().GetSceneByName("Data/Scenes/FactionScenes/ElvenForest"), nullptr);
    std::vector<BuildingHandler*> handlers;
    host.Runtime().FindObjectsOfType(handlers, true);
    // A single handler means that the Orc world is gone and the abandoned Elf load left nothing
    // behind; the building name then identifies the Undead world.
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(PlayerFaction()->Buildings()[0].Name, "Shallow Grave");
    EXPECT_FALSE(scene.factionManager->IsLoadingWorld());
}

TEST_F(FactionWorldsTest, AFactionWithoutASceneNameSaysSoAndStillTriesToLoad) {
    PlayAs(FactionType::Orc);
    Engine::CaptureLog log;
    Faction* human = scene.factionManager->GetFactionByType(FactionType::Human);
    human->sceneName.clear();
    player().Data.Faction = FactionType::Human;
    scene.factionManager->OnChangeFaction();
    host.Step(4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, Faction::MissingSceneMessage), 1);
    EXPECT_EQ(log.CountContaining("couldn't be loaded"), 1);
    // A failed load still has to end the loading state, or a caller waiting on IsLoadingWorld
    // would wait for good.
    EXPECT_FALSE(scene.factionManager->IsLoadingWorld());
    EXPECT_TRUE(human->Buildings().empty());
}

} // namespace
