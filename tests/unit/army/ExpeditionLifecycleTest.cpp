/*
 * Plays the army expedition from end to end on a headless host: the tests click controls by path,
 * then compare the shown texts with the player's record. A test begins with Launch, which stores
 * an encoded record and builds the scene from it. Relaunch carries the stored text from the old
 * host to a new one with a later clock. In between, the helpers take a player's steps: show the
 * tab, send, accept the question. The scene accessors need a launched game, and scripted draws
 * must be in place before a reward is claimed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.hpp"
#include "game/army/Expeditions.hpp"
#include "game/army/UnitWindow.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/scene/MainScene.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/unit/army/ArmyFixture.hpp"

using namespace Testing;

namespace {

constexpr const char* Window = "UI/Windows/UnitWindow";
constexpr const char* Badge = "UI/Taskbar/buttons/unitsBtn/notifyOnButton";
constexpr const char* Progress = "UI/Windows/UnitWindow/expeditionSection/inProgressSection";
constexpr const char* Ask = "UI/Windows/AskWindow";
const std::string Send0 =
    std::string(Window) + "/expeditionSection/sendArmySection/ExpeditionBar[0]/sendButton";
const std::string Reward = std::string(Progress) + "/getRewardButton";

// The game as a player runs it on one device: closed and opened again with the store kept, the
// clock moved on in between.
class ExpeditionLifecycleTest : public ::testing::Test {
protected:
    // A power of two, so whole seconds are a whole number of frames with no rounding: two seconds
    // are exactly 64.
    static constexpr double Frame = 1.0 / 32;

    // The consent state belongs to no host and would outlive one, so it is cleared both before and
    // after a test.
    void SetUp() override { PrivacyConsent::Reset(); }
    void TearDown() override {
        // The host goes first, while scene and draws, members of the same fixture, still exist.
        host.reset();
        PrivacyConsent::Reset();
    }

    // An Orc player with 500 grunts and two keys, nothing sent yet.
    static PlayerData Record() {
        PlayerData data;
        data.Faction = FactionType::Orc;
        // Units is indexed by faction and its data by unit id. The army of 500 is therefore the
        // level of a single unit, the one GetUnitLevel(Orc, 0) reads back.
        data.Units[static_cast<std::size_t>(FactionType::Orc)].data[0].data = BigNumber{500};
        data.Currencies[static_cast<std::size_t>(CurrencyType::ExpeditionKey)].Value = BigNumber{2};
        // The same moment at which Launch opens the game, so a first launch has no time away to
        // charge.
        data.LastPlayedTime = 1'700'000'000;
        return data;
    }

    // save: the stored text; empty: data, encoded for this device.
    void Open(const std::string& save, const PlayerData& data, std::int64_t now) {
        HeadlessHost::Options o;
        o.frameTime = Frame;
        o.unixTime = now;
        host = std::make_unique<HeadlessHost>(o);
        // Both entries must be in the store before the scene is built, because loading starts from
        // them.
        host->preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                              R"({"advertising":2,"wasConsentShown":true})");
        // A text from Relaunch goes in untouched, so the game has to read what it wrote itself. A
        // fresh record is encoded with the crypto and the device identifier of the host that will
        // load it.
        host->preferences.Put(Player::GameKey,
                              save.empty() ? SaveCodec::Encode(data, host->crypto, host->device.identifier)
                                           : save);
        scene = Game::BuildMainScene(host->Runtime());
        // A failed ASSERT_ leaves only this helper, which must return void for it; the test goes
        // on with its next statement.
        ASSERT_TRUE(host->StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10));
        // The lessons are over: every task-bar button shows.
        host->PressKey("u");
    }
    void Launch(const PlayerData& data) { Open({}, data, 1'700'000'000); }
    // The page goes away (its record written, as on every pause) and the game is opened again
    // seconds later.
    void Relaunch(std::int64_t seconds) {
        // The stored text and the clock both live in the old host, so they are copied out before
        // it is destroyed. It is gone before Open creates the next one. The empty record passed
        // along is ignored as long as the text is not empty.
        host->Pause(true);
        const std::string save = *host->preferences.Get(Player::GameKey);
        const std::int64_t now = host->device.now + seconds;
        host.reset();
        Open(save, {}, now);
    }

    // Each Open replaces the scene, so the player is looked up again on every call; a reference
    // must not be kept across Relaunch.
    Player& player() { return *scene.player; }
    BigNumber Keys() { return player().GetCurrencyValue(CurrencyType::ExpeditionKey); }
    BigNumber Ancient() { return player().GetCurrencyValue(CurrencyType::AncientCoin); }
    int Left() { return player().GetAffectLeftDuration(AffectType::Expedition); }
    Expeditions::State State() { return Expeditions::GetState(); }
    UI::Windows::Expedition::ExpeditionSection& expeditions() { return *scene.unitWindow->expeditionSection; }

    void ShowExpeditions() {
        // The task-bar button is clicked only while the window is hidden, so this can be called
        // again with the window already open, as SendEasy does.
        if (!host->Visible(Window)) {
            ASSERT_TRUE(host->Click("UI/Taskbar/buttons/unitsBtn"));
            host->Advance(0.3);
        }
        ASSERT_TRUE(host->Click(std::string(Window) + "/tabs/expeditionTab"));
    }
    void Accept() {
        host->Advance(0.3); // the question's opening clip
        ASSERT_TRUE(host->Visible(Ask));
        ASSERT_TRUE(host->Click(std::string(Ask) + "/acceptButton"));
        host->Advance(0.3); // its closing clip: a question asked meanwhile would be dropped
    }
    // Sends difficulty 0, the first bar, and spends one key. Without a key no question opens and
    // Accept fails.
    void SendEasy() {
        ShowExpeditions();
        ASSERT_TRUE(host->Click(Send0));
        Accept();
        ASSERT_EQ(State(), Expeditions::State::Running);
    }

    std::unique_ptr<HeadlessHost> host;
    Game::MainScene scene;
    ScriptedDraws draws;
};

TEST_F(ExpeditionLifecycleTest, SentRunsOnWhileClosedIsCollectedOnceAndEveryStateSurvivesARestart) {
    Launch(Record());
    EXPECT_EQ(player().ArmyTotalCount, BigNumber{500}) << "the army is known from the start";
    EXPECT_EQ(player().GetFlag("armyTotalCount"), BigNumber{500});

    ShowExpeditions();
    // 500 grunts of Rapidity 1: 500 / 120 = 4 seconds less; 90 % and 5 % for the Orcs.
    const std::string bar =
        std::string(Window) + "/expeditionSection/sendArmySection/ExpeditionBar[0]/texts/";
    // Difficulty 0 takes 900 seconds, and 900 - 4 = 896 is 14 minutes and 56 seconds.
    EXPECT_EQ(host->TextAt(bar + "timeText"), "14:56");
    EXPECT_EQ(host->TextAt(bar + "chanceText"), "95%");
    SendEasy();
    EXPECT_EQ(Keys(), BigNumber::one);
    // One second of slack, because Accept advances another 0.3 seconds after the click that sends
    // the army.
    EXPECT_NEAR(Left(), 896, 1);
    const std::string shown = host->TextAt(std::string(Progress) + "/leftTime");
    const int before = Left();
    host->Advance(2.0);
    EXPECT_EQ(Left(), before - 2);
    EXPECT_NE(host->TextAt(std::string(Progress) + "/leftTime"), shown) << "counts down while shown";
    EXPECT_FALSE(host->Visible(Reward));

    Relaunch(100);
    EXPECT_EQ(State(), Expeditions::State::Running) << "running, with the time away charged";
    // 894 - 100, less the seconds that tick while the game loads (the test's clock stands still).
    EXPECT_NEAR(Left(), 794, 4);

    // Fewer than 800 seconds are left, so an absence of 1000 ends the expedition while the game is
    // closed.
    Relaunch(1000);
    host->Advance(3.5);
    EXPECT_EQ(State(), Expeditions::State::Finished);
    EXPECT_TRUE(host->Visible(Badge)) << "the 3-second check shows the badge";
    Relaunch(10);
    host->Advance(3.5);
    EXPECT_EQ(State(), Expeditions::State::Finished) << "a finished expedition waits across restarts";
    EXPECT_TRUE(host->Visible(Badge));

    ShowExpeditions();
    ASSERT_TRUE(host->Visible(Reward));
    // Success (chance 95 for the Orcs), no faction coin drawn; 500 grunts' Greediness (742,500: 371
    // steps of 3 %) brings 12 ancient coins.
    expeditions().draw = draws.Draw();
    // The roll of 1 is within the chance of 95. For the ancient coins, 100 % + 371 * 3 % = 1213 %,
    // which is 12 whole coins and 130 thousandths of another; a draw of 1000 is above 130, so
    // there is no thirteenth.
    draws.next = {1, 1000, 1000};
    const BigNumber gold = player().GetCurrencyValue(CurrencyType::NormalCoin);
    ASSERT_TRUE(host->Click(Reward));
    EXPECT_EQ(Ancient(), BigNumber{12});
    EXPECT_EQ(player().GetFlag("expeditionSuccessCount"), BigNumber::one);
    EXPECT_EQ(host->TextAt(std::string(Window) + "/expeditionSection/doneSection/rewardDesc"),
              "+ 0  Coins\n+ 12  Ancient Coin");
    EXPECT_TRUE(host->Visible(std::string(Window) + "/expeditionSection/doneSection/successObject"));
    EXPECT_FALSE(host->Visible(Badge));
    // A second dispatch of the click (or a stale view) collects nothing.
    expeditions().OpenDoneSection();
    EXPECT_EQ(Ancient(), BigNumber{12});
    EXPECT_EQ(player().GetFlag("expeditionSuccessCount"), BigNumber::one);
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::NormalCoin), gold);
    // The three are the success roll and one draw for each kind of coin; collecting again would
    // have asked for more.
    EXPECT_EQ(draws.asked.size(), 3u) << "no second roll";

    ASSERT_TRUE(host->Click(std::string(Window) + "/expeditionSection/doneSection/continueButton"));
    EXPECT_TRUE(host->Visible(Send0));
    // The collected state has to be in the store as well, or this launch would bring the finished
    // expedition back with its coins.
    Relaunch(10);
    EXPECT_EQ(State(), Expeditions::State::Idle);
    EXPECT_EQ(Keys(), BigNumber::one);
    EXPECT_EQ(Ancient(), BigNumber{12});
}

TEST_F(ExpeditionLifecycleTest, EachReturnChargesOnlyTheTimeNotChargedYet) {
    Launch(Record());
    SendEasy();
    const int start = Left();
    // The two absences take 600 of about 896 seconds, so the expedition is still running at the
    // end and each charge can be measured.
    host->Background(300);
    EXPECT_NEAR(Left(), start - 300, 1);
    // Focus comes back a second time without a new absence: nothing more is charged.
    host->Focus(false);
    host->Focus(true);
    // Charging the same absence again would leave about start - 600, far outside the tolerance of
    // one second.
    host->Step();
    EXPECT_NEAR(Left(), start - 300, 1);
    host->Background(300);
    EXPECT_NEAR(Left(), start - 600, 1);
}

TEST_F(ExpeditionLifecycleTest, CancellingRefundsOneKeyOnceAndAStaleAnswerRefundsNothing) {
    Launch(Record());
    SendEasy();
    ASSERT_TRUE(host->Click(std::string(Progress) + "/cancelButton"));
    Accept();
    EXPECT_EQ(State(), Expeditions::State::Idle);
    // Sending took the keys from 2 to 1, and the accepted cancel gives that one back.
    EXPECT_EQ(Keys(), BigNumber{2});
    // Called directly, past the question, with no expedition left to cancel.
    expeditions().inProgressSection->CancelExpedition();
    EXPECT_EQ(Keys(), BigNumber{2}) << "a second cancel refunds nothing";
    EXPECT_TRUE(host->Visible(Send0));

    SendEasy();
    ASSERT_TRUE(host->Click(std::string(Progress) + "/cancelButton"));
    host->Advance(0.3);
    // The expedition comes back while the question is open.
    player().Data.Affects.front().duration = 1;
    // The expedition's timer is the only affect in this record, so front() is that timer. With one
    // second left it runs out during these two, while the question stays open.
    host->Advance(2.0);
    ASSERT_EQ(State(), Expeditions::State::Finished);
    ASSERT_TRUE(host->Click(std::string(Ask) + "/acceptButton"));
    EXPECT_EQ(Keys(), BigNumber::one) << "no key for an expedition that is over";
    EXPECT_EQ(State(), Expeditions::State::Finished) << "and it still waits to be collected";
    EXPECT_TRUE(host->Visible(Reward));
}

TEST_F(ExpeditionLifecycleTest, SendingChecksEverythingBeforeItPays) {
    PlayerData data = Record();
    data.Currencies[static_cast<std::size_t>(CurrencyType::ExpeditionKey)].Value = BigNumber::zero;
    Launch(data);
    ShowExpeditions();
    const std::string notice = std::string(Window) + "/expeditionSection/sendArmySection/notify";
    // The missing key is noticed before anything is asked: the notice appears in place of the
    // question.
    ASSERT_TRUE(host->Click(Send0));
    EXPECT_TRUE(host->Visible(notice));
    EXPECT_EQ(host->TextAt(notice + "/description"), "You do not have any Expedition Keys.");
    EXPECT_FALSE(host->Visible(Ask));
    host->Advance(2.0);
    EXPECT_FALSE(host->Visible(notice)) << "the notice hides itself";

    scene.gameManager->AddCurrency(BigNumber{2}, CurrencyType::ExpeditionKey);
    ASSERT_TRUE(
        host->Click(std::string(Window) + "/expeditionSection/sendArmySection/ExpeditionBar[1]/sendButton"));
    // The second bar wants 500 K units and the army has 500, a thousandth of that. The refusal
    // leaves both keys.
    EXPECT_EQ(host->TextAt(notice + "/description"), "Required 500.00 K  total army count.");
    EXPECT_EQ(Keys(), BigNumber{2});

    // Two answers to the same question (or a doubled click) send once and spend one key.
    ASSERT_TRUE(host->Click(Send0));
    host->Advance(2.0);
    auto& send = *expeditions().sendArmySection;
    // The first call sends the army and pays. The second meets a running expedition and must leave
    // the remaining key alone.
    send.SendArmy(std::any(UI::Windows::Expedition::SendArmySection::Expedition{0}));
    send.SendArmy(std::any(UI::Windows::Expedition::SendArmySection::Expedition{0}));
    EXPECT_EQ(Keys(), BigNumber::one);
    EXPECT_EQ(State(), Expeditions::State::Running);

    ASSERT_TRUE(Expeditions::Cancel());
    // Difficulties run from 0 to 2, so 3 is the first one past the end. Cancel has brought the
    // keys back to 2, and the refusal must not take one.
    EXPECT_EQ(Expeditions::SendArmy(3), Expeditions::SendResult::NoSuchDifficulty);
    EXPECT_EQ(Keys(), BigNumber{2});
    EXPECT_EQ(State(), Expeditions::State::Idle);
}

TEST_F(ExpeditionLifecycleTest, AFailureShrinksTheArmyToTheChanceButTheLargestArmyIsKept) {
    Launch(Record());
    SendEasy();
    player().Data.Affects.front().duration = 1;
    host->Advance(2.0);
    expeditions().draw = draws.Draw();
    // A roll succeeds up to and including the chance, so with 95 the lowest failing roll is 96.
    draws.next = {96};
    ASSERT_TRUE(host->Click(Reward));
    EXPECT_EQ(draws.asked.size(), 1u) << "a failure draws no reward";
    // 95 % of 500 is 475. The current total follows the loss, while the flag keeps the highest
    // count reached.
    EXPECT_EQ(player().GetUnitLevel(FactionType::Orc, 0), BigNumber{475});
    EXPECT_EQ(player().ArmyTotalCount, BigNumber{475});
    EXPECT_EQ(player().GetFlag("armyTotalCount"), BigNumber{500});
    EXPECT_EQ(Ancient(), BigNumber::zero);
    const std::string done = std::string(Window) + "/expeditionSection/doneSection";
    EXPECT_TRUE(host->Visible(done + "/failureObject"));
    EXPECT_FALSE(host->Visible(done + "/successObject"));
    EXPECT_EQ(host->TextAt(done + "/rewardDesc"), "The army kept 95% of its units: 475 of 500 came back.");
    ASSERT_TRUE(host->Click(std::string(Window) + "/tabs/unitTab"));
    // Texts are compared whole, including the space after the number.
    EXPECT_EQ(host->TextAt(std::string(Window) + "/unitSection/stats/totalCountText"), "Total Count: 475 ");
    EXPECT_EQ(
        host->TextAt(std::string(Window) + "/unitSection/scroll/listParent/UnitItem[0]/texts/levelText"),
        "Level: 475 ");
}

TEST_F(ExpeditionLifecycleTest, RecruitingWhileTheArmyIsAwayShowsTheNoticeAndChargesNothing) {
    PlayerData data = Record();
    // BigNumber lists its groups of three digits from the lowest up, so this is 10 K.
    data.Currencies[0].Value = BigNumber{0, 10};
    Launch(data);
    SendEasy();
    ASSERT_TRUE(host->Click(std::string(Window) + "/tabs/unitTab"));
    const std::string buy = std::string(Window) + "/unitSection/scroll/listParent/UnitItem[0]/buyButton";
    EXPECT_TRUE(host->Interactable(buy)) << "the gold suffices, so the button stays live";
    const BigNumber gold = player().GetCurrencyValue(CurrencyType::NormalCoin);
    ASSERT_TRUE(host->Click(buy));
    EXPECT_TRUE(host->Visible(std::string(Window) + "/unitSection/notify"));
    // The refusal has to come before the payment: neither the gold nor the unit's level moves.
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::NormalCoin), gold);
    EXPECT_EQ(player().GetUnitLevel(FactionType::Orc, 0), BigNumber{500});
    // Switching to the expeditions hides the list's notice.
    ASSERT_TRUE(host->Click(std::string(Window) + "/tabs/expeditionTab"));
    // No time is advanced between the clicks, so it is the switch of tabs that must hide the
    // notice.
    ASSERT_TRUE(host->Click(std::string(Window) + "/tabs/unitTab"));
    EXPECT_FALSE(host->Visible(std::string(Window) + "/unitSection/notify"));
}

TEST_F(ExpeditionLifecycleTest, ASavedDifficultyNoTableHasIsZeroOnceLoadedAndLogged) {
    PlayerData data = Record();
    // The difficulty is saved in two places, here as 7 and in the timer as -4, one above the range
    // and one below. Both become 0, not the nearest valid value, which for 7 would be 2. The
    // expedition itself is kept and goes on running.
    data.Expedition = {true, 7};
    data.Affects.push_back({AffectType::Expedition, PointType::None, -4, 600, true});
    // Has to exist before Launch, because the messages are written while the record loads.
    Engine::CaptureLog log;
    Launch(data);
    EXPECT_EQ(player().Data.Expedition.difficulty, 0);
    EXPECT_EQ(player().GetAffectData(AffectType::Expedition).value, 0);
    EXPECT_EQ(log.CountContaining("the saved difficulty 7 is not 0..2"), 1);
    EXPECT_EQ(log.CountContaining("the saved timer's difficulty -4 is not 0..2"), 1);
    ShowExpeditions();
    EXPECT_EQ(State(), Expeditions::State::Running);
    EXPECT_TRUE(host->Visible(std::string(Progress) + "/cancelButton"));
}

} // namespace
