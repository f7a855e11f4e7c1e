/*
 * Exercises the engine helpers: singletons, registered assets, the queue that carries work to the
 * main thread, the object pool, time texts and the random generator. Singletons and the work queue
 * are reached through static calls, so several tests end one host and start another to show that
 * nothing is carried over. Queued work runs while a frame is stepped, hence the pattern of
 * queueing, checking that nothing has happened, stepping and checking again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Utils/MainThreadExecutor.hpp"
#include "engine/Utils/Pool.hpp"
#include "engine/Utils/Singleton.hpp"
#include "engine/Utils/SingletonAsset.hpp"
#include "engine/Utils/Utils.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;
using Engine::Utils::Singleton;

class GameManager : public Singleton<GameManager> {
public:
    int awakes = 0;

protected:
    // Counts initialisations, so that a second Instance() call which made or woke the component
    // again would show.
    void OnAwake() override { ++awakes; }
};

TEST(Singleton, CreatesOneInstanceWithTheExactMessage) {
    Testing::HeadlessHost host;
    CaptureLog log;
    GameManager* a = GameManager::Instance();
    GameManager* b = GameManager::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->Object().Name(), "(Singleton)GameManager");
    EXPECT_EQ(a->awakes, 1);
    EXPECT_EQ(log.Count(LogLevel::Info,
                        "[Singleton<GameManager>] An instance is needed in the scene and no existing "
                        "instances were found, so a new instance will be created."),
              1);
    // One entry in total: the second Instance() call logs nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(Singleton, KeepsTheFirstOfTwoAndDestroysTheOther) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    auto* first = rt.CreateObject("One").AddComponent<GameManager>();
    // Both are added directly, without Instance(), so the duplicate is first noticed at the lookup
    // below, after the log capture has begun.
    rt.CreateObject("Two").AddComponent<GameManager>();
    CaptureLog log;
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(
        log.Count(
            LogLevel::Warning,
            "[Singleton<GameManager>] There should never be more than one Singleton of type GameManager "
            "in the scene, but 2 were found. The first instance found will be used, and all others will "
            "be destroyed."),
        1);
    EXPECT_EQ(rt.Find("Two"), nullptr);
}

TEST(Singleton, NoInstanceOnceQuittingAndNoneLeftAcrossRuntimes) {
    {
        Testing::HeadlessHost host;
        ASSERT_NE(GameManager::Instance(), nullptr);
        // An instance already exists here, so the null below comes from quitting and not from a
        // failed creation.
        host.Runtime().Quit();
        CaptureLog log;
        EXPECT_EQ(GameManager::Instance(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Warning, "[Singleton<GameManager>] Instance will not be returned "
                                               "because the application is quitting."),
                  1);
    }
    Testing::HeadlessHost next;
    // Existing() looks without creating; Instance() here would make a new object and hide a
    // leftover.
    EXPECT_EQ(GameManager::Existing(), nullptr) << "a new game starts without the last one's instance";
    EXPECT_NE(GameManager::Instance(), nullptr);
}

TEST(Singleton, PersistsAcrossSceneUnload) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    rt.RegisterScene("World", [](Runtime& r, Scene&) { r.CreateObject("Ground"); });
    auto op = rt.LoadSceneAsync("World");
    host.Step();
    ASSERT_TRUE(op->isDone);
    // Makes World the scene in which new objects would land, so that the singleton would go down
    // with it if it were not kept apart.
    rt.SetActiveScene(*rt.GetSceneByName("World"));
    GameManager* gm = GameManager::Instance(); // made while the world is the active scene
    rt.UnloadSceneAsync(*rt.GetSceneByName("World"));
    host.Step();
    EXPECT_EQ(GameManager::Existing(), gm);
    // Shows that the unload really took place, without which the check above would prove nothing.
    EXPECT_EQ(rt.Find("Ground"), nullptr);
}

struct Settings {
    int value = 0;
};

TEST(SingletonAsset, FirstRegisteredAssetIsKept) {
    Testing::HeadlessHost host;
    EXPECT_EQ(Engine::Utils::SingletonAsset<Settings>::Instance(), nullptr);
    host.Runtime().RegisterAsset(std::make_shared<Settings>(Settings{7}));
    // A second asset of the same type with another value, so the 7 below tells which of the two
    // was kept.
    host.Runtime().RegisterAsset(std::make_shared<Settings>(Settings{8}));
    ASSERT_NE(Engine::Utils::SingletonAsset<Settings>::Instance(), nullptr);
    EXPECT_EQ(Engine::Utils::SingletonAsset<Settings>::Instance()->value, 7);
}

TEST(MainThreadExecutor, RunsWorkFromOtherThreadsInOrderOnTheMainThread) {
    Testing::HeadlessHost host;
    using Engine::Utils::MainThreadExecutor;
    // Makes the executor before anything is queued.
    MainThreadExecutor::Instance();
    // Needs no lock: the producer merely queues the actions that write to it, and they run on the
    // main thread during the step.
    std::vector<int> order;
    std::atomic<int> ran{0};
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i)
            MainThreadExecutor::Enqueue([&, i] {
                order.push_back(i);
                ++ran;
            });
    });
    // Joined before the frame, so all 100 actions are queued by then and the emptiness check does
    // not race with the producer.
    producer.join();
    EXPECT_TRUE(order.empty()) << "nothing runs off the main thread";
    host.Step();
    EXPECT_EQ(ran.load(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);

    // An action that queues another does not deadlock; the second runs in a later frame.
    bool second = false;
    // The first step runs the outer action, which queues the inner one; the second step runs that.
    MainThreadExecutor::Enqueue([&] { MainThreadExecutor::Enqueue([&] { second = true; }); });
    host.Step();
    EXPECT_FALSE(second);
    host.Step();
    EXPECT_TRUE(second);
}

namespace {
using Engine::Utils::MainThreadExecutor;

// Made the way the main scene makes it: added to an object, never asked for through Instance().
void MakeExecutor(Runtime& rt) {
    Runtime::BuildScope build(rt);
    rt.CreateObject("MainThreadExecutor").AddComponent<MainThreadExecutor>();
}

// Takes a pointer that it uses again after the wait, so the vector must live until the routine has
// ended or been dropped.
Routine Journal(std::vector<std::string>* journal) {
    journal->push_back("routine.begin");
    co_await NextFrame{};
    journal->push_back("routine.end");
}
} // namespace

TEST(MainThreadExecutor, WorkFromAnotherThreadStartsInTheNextFrameOnTheMainThread) {
    Testing::HeadlessHost host;
    MakeExecutor(host.Runtime());
    host.Step();
    std::vector<std::string> journal;
    std::thread::id ranOn;
    std::thread producer([&] {
        MainThreadExecutor::Enqueue([&] {
            ranOn = std::this_thread::get_id();
            journal.push_back("function");
        });
        // The routine object is made on the producer thread, but its body does not start there:
        // the journal is still empty after the join.
        MainThreadExecutor::Enqueue(Journal(&journal));
    });
    producer.join();
    // A function and a routine count as one piece of pending work each.
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 2u);
    EXPECT_TRUE(journal.empty()) << "nothing runs before the next frame";
    host.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // Both start in the same frame in the order queued, the routine running up to its wait. It
    // leaves the pending count then, though it ends one frame later.
    EXPECT_EQ(journal, (std::vector<std::string>{"function", "routine.begin"}));
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 0u);
    host.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"function", "routine.begin", "routine.end"}));
}

TEST(MainThreadExecutor, WorkQueuedBeforeTheExecutorExistsWaitsForIt) {
    Testing::HeadlessHost host;
    bool ran = false;
    // The queue accepts work with no executor in place, and holds it through the three frames
    // below.
    std::thread([&] { MainThreadExecutor::Enqueue([&] { ran = true; }); }).join();
    host.Step(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 1u);
    MakeExecutor(host.Runtime());
    host.Step();
    EXPECT_TRUE(ran);
}

TEST(MainThreadExecutor, WorkLeftWhenItsGameEndsNeverRunsInTheNext) {
    bool ran = false;
    {
        Testing::HeadlessHost host;
        MakeExecutor(host.Runtime());
        host.Step();
        // No frame is stepped after this, so the action is still pending when the host is
        // destroyed. The flag lives outside the block because the action refers to it.
        MainThreadExecutor::Enqueue([&] { ran = true; });
    }
    // Checked before the next host exists: the end of the old game has to empty the queue, not the
    // start of the new one.
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 0u);
    Testing::HeadlessHost next;
    MakeExecutor(next.Runtime());
    next.Step(2);
    EXPECT_FALSE(ran);
}

namespace {
struct Label : Component {};
// Factory for the pool, which passes in the layer it was built with and hands out the Label found
// on the returned object.
GameObject& MakeLabel(GameObject& parent) {
    GameObject& o = parent.CreateChild("EarnTapMoney");
    o.AddComponent<Label>();
    return o;
}
} // namespace

TEST(Pool, ReusesSwitchedOffObjects) {
    Testing::HeadlessHost host;
    GameObject& layer = host.Runtime().CreateObject("Layer");
    Engine::Utils::Pool<Label> pool(MakeLabel, layer);
    int created = 0;
    // Set before Reserve, so the two reserved labels are counted; the 3 below is those two plus
    // one made on demand.
    pool.AfterCreate = [&](Label*) { ++created; };
    pool.Reserve(2, false);
    Label* a = pool.Get(false);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->Object().ActiveSelf()) << "handed out switched off";
    // The active state is what marks a label as in use, so the caller switches it on before asking
    // for the next.
    a->Object().SetActive(true);
    Label* b = pool.Get(false);
    b->Object().SetActive(true);
    Label* c = pool.Get(false);
    EXPECT_EQ(created, 3) << "all in use: a new one is made";
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    c->Object().SetActive(true);
    // Switching a label off is all it takes to give it back; the next Get returns this one and
    // creates nothing.
    b->Object().SetActive(false);
    EXPECT_EQ(pool.Get(false), b);
    EXPECT_EQ(created, 3);
}

TEST(Utils, TimeTexts) {
    using U = Engine::Utils::Utils;
    // The formatters share one signature, so a plain function pointer lets a single loop run them.
    struct Case {
        std::string (*fn)(int);
        int seconds;
        const char* text;
    };
    // The values sit at the edges of each format. 3661 is 1 h 1 min 1 s. GetTimeStringHMS leaves
    // hours out below 3600; GetTimeStringHMS2 drops zero seconds at 120 but keeps them at 3600.
    // GetParsedTimeString gives whole units rounded down: 90 s is 1 minute and 7199 s is still 1
    // hour.
    const Case cases[] = {
        {U::GetTimeParsedValue, 7, "07"},         {U::GetTimeParsedValue, 10, "10"},
        {U::GetTimeStringHMS, 59, "00:59"},       {U::GetTimeStringHMS, 3661, "01:01:01"},
        {U::GetTimeStringHMS, 3600, "01:00:00"},  {U::GetTimeStringHMS2, 45, "45s"},
        {U::GetTimeStringHMS2, 120, "2m"},        {U::GetTimeStringHMS2, 125, "2m 5s"},
        {U::GetTimeStringHMS2, 3600, "1h 0m 0s"}, {U::GetTimeStringMS, 45, "45"},
        {U::GetTimeStringMS, 125, "2:05"},        {U::GetTimeStringMS, 60, "1:00"},
        {U::GetParsedTimeString, 1, "1 second"},  {U::GetParsedTimeString, 59, "59 seconds"},
        {U::GetParsedTimeString, 90, "1 minute"}, {U::GetParsedTimeString, 120, "2 minutes"},
        {U::GetParsedTimeString, 7199, "1 hour"}, {U::GetParsedTimeString, 7200, "2 hours"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.seconds), c.text) << c.seconds;
}

TEST(Random, InclusiveBoundsAndSeededSequence) {
    // The same seed for a and b, another for c; the three are drawn in step, once per pass, so
    // that their values can be compared.
    Engine::Random a(42), b(42), c(43);
    bool sawMin = false, sawMax = false;
    bool differs = false;
    for (int i = 0; i < 5000; ++i) {
        int x = a.Range(1, 4);
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 4);
        // With 5000 draws from four values, missing a bound by chance is practically impossible.
        sawMin |= x == 1;
        sawMax |= x == 4;
        EXPECT_EQ(x, b.Range(1, 4));
        differs |= x != c.Range(1, 4);
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_TRUE(differs) << "another seed gives another sequence";
    EXPECT_EQ(a.Range(5, 5), 5);
    // A full-width range spans 2^32 values: every draw is taken (no rejection), shifted from the
    // lowest int without overflowing, and both halves of the range come up.
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 64; ++i) {
        // A copy taken before the draw, so its Next() yields the raw value that Range consumes
        // from the original.
        Engine::Random raw = a;
        const int wide = a.Range(lowest, highest);
        // Subtracts in 64 bits, since the distance from the lowest to the highest int is
        // 4,294,967,295 and would overflow an int.
        EXPECT_EQ(std::int64_t{wide} - lowest, std::int64_t{raw.Next()});
        sawNegative |= wide < 0;
        sawPositive |= wide > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}
