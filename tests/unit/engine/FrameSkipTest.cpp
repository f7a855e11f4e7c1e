#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FrameTimer.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Animation.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;

namespace {

constexpr double Frame = 0.02;

// Everything it sees happen, with the frame and the game time.
using Journal = std::vector<std::string>;

// Two worlds live side by side here: each notes the time of its own runtime.
void Note(Journal& j, const Component& c, const std::string& what) {
    const Runtime& rt = c.GetRuntime();
    j.push_back(what + "@" + std::to_string(rt.FrameCount()) + "/" + std::to_string(rt.Time()));
}

// Periodic work counted with a frame timer, as the game's managers do.
struct Ticker : Component {
    Journal* journal = nullptr;
    float period = 0.7f;
    float timer = 0;
    void Update() override {
        if (FrameTimer::Tick(timer, GetRuntime().DeltaTime(), period)) Note(*journal, *this, "tick");
    }
    int QuietFrames(float dt, int limit) const override {
        return FrameTimer::QuietFrames(timer, dt, period, limit);
    }
    void SkipFrames(int frames, float dt) override { FrameTimer::Skip(timer, dt, frames); }
};

// An Update that cannot say when it acts next.
struct Busy : Component {
    void Update() override {}
};

struct Stepper : Component {
    void FixedUpdate() override {}
};

struct Waiter : Component {
    Journal own;
    Journal* journal = &own;
    bool flag = false;
    Routine Seconds(float s) {
        co_await WaitForSeconds{s};
        Note(*journal, *this, "waited " + std::to_string(s));
        co_await WaitForSeconds{s};
        Note(*journal, *this, "waited again");
    }
    Routine Frame() { co_await NextFrame{}; }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
    }
    void Awake() override {
        RegisterMethod("Call", [this] { Note(*journal, *this, "call"); });
        RegisterMethod("Beat", [this] { Note(*journal, *this, "beat"); });
        RegisterMethod("Event", [this] { Note(*journal, *this, "clip event"); });
    }
};

// A small world with every kind of timed work: a timer, a looping clip with an event, routines
// that wait, a delayed call and a repeating one.
struct World {
    Testing::HeadlessHost host;
    Journal journal;
    Ticker* ticker = nullptr;
    Animation* clip = nullptr;

    World() {
        Runtime& rt = host.Runtime();
        GameObject& o = rt.CreateObject("World");
        ticker = o.AddComponent<Ticker>();
        ticker->journal = &journal;
        auto* waiter = o.AddComponent<Waiter>();
        waiter->journal = &journal;
        clip = o.AddComponent<Animation>();
        clip->AddClip({"Loop", 0.45f, true, {{0.3f, "Event"}}});
        clip->SetSpeed(1.5f);
        clip->Play("Loop");
        waiter->StartRoutine(waiter->Seconds(1.3f));
        waiter->Invoke("Call", 2.1f);
        waiter->InvokeRepeating("Beat", 0.5f, 1.7f);
        // Loops that wrap many times between events, or have none: their wraps are quiet.
        GameObject& drum = rt.CreateObject("Drum");
        drum.AddComponent<Waiter>()->journal = &journal;
        auto* roll = drum.AddComponent<Animation>();
        roll->AddClip({"Roll", 0.25f, true, {{0.05f, "Event"}}});
        roll->SetSpeed(0.7f);
        roll->Play("Roll");
        auto* spin = drum.AddComponent<Animation>();
        spin->AddClip({"Spin", 0.1f, true, {}});
        spin->Play("Spin");
    }
};

} // namespace

// The same world run frame by frame and with its quiet frames skipped sees the same things at the
// same frames and ends in the same state.
TEST(FrameSkip, SkippingQuietFramesEndsWhereRunningThemEnds) {
    World stepped, skipped;
    constexpr int Frames = 600; // 12 s
    stepped.host.Step(Frames);
    int run = 0;
    while (skipped.host.Runtime().FrameCount() < Frames) {
        Runtime& rt = skipped.host.Runtime();
        const int left = static_cast<int>(Frames - rt.FrameCount());
        if (const int quiet = rt.QuietFrames(Frame, left - 1); quiet > 0) rt.SkipFrames(Frame, quiet);
        skipped.host.Step();
        ++run;
    }
    EXPECT_EQ(skipped.journal, stepped.journal);
    EXPECT_GT(stepped.journal.size(), 20u);
    EXPECT_EQ(skipped.host.Runtime().Time(), stepped.host.Runtime().Time());
    EXPECT_EQ(skipped.host.Runtime().UnscaledTime(), stepped.host.Runtime().UnscaledTime());
    EXPECT_EQ(skipped.ticker->timer, stepped.ticker->timer);
    EXPECT_LT(run, Frames / 3) << "most frames of this world are quiet";
}

// Work that is due stops a skip exactly before its frame; anything the next frame must apply stops
// it at once. Components added by a case get one frame (their Start) before the question.
TEST(FrameSkip, QuietFramesEndBeforeTheFirstFrameWithWork) {
    struct Case {
        std::string what;
        std::function<void(Testing::HeadlessHost&, GameObject&)> arrange;
        bool settle;
        int quiet;
    };
    const std::vector<Case> cases = {
        {"nothing at all", [](auto&, auto&) {}, true, 1000},
        {"a wait of 0.1 s begun at 0.02 s, due at 0.12 s",
         [](auto&, GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartRoutine(w->Seconds(0.1f));
         },
         true, 3},
        {"a delayed call due at 0.52 s",
         [](auto&, GameObject& o) { o.AddComponent<Waiter>()->Invoke("Call", 0.5f); }, true, 23},
        {"a timer of 0.75 s that has counted one frame",
         [](auto&, GameObject& o) { o.AddComponent<Ticker>()->period = 0.75f; }, true, 36},
        {"a clip one frame in, its event at 0.31 s",
         [](auto&, GameObject& o) {
             auto* a = o.AddComponent<Animation>();
             a->AddClip({"Once", 1.0f, false, {{0.31f, "Event"}}});
             a->Play("Once");
         },
         true, 14},
        {"a looping clip without events",
         [](auto&, GameObject& o) {
             auto* a = o.AddComponent<Animation>();
             a->AddClip({"Spin", 0.3f, true, {}});
             a->Play("Spin");
         },
         true, 1000},
        {"a loop of 0.3 s at 0.08 s, its event at 0.03 s: passes the wrap, due in the 13th frame",
         [](Testing::HeadlessHost& h, GameObject& o) {
             auto* a = o.AddComponent<Animation>();
             a->AddClip({"Loop", 0.3f, true, {{0.03f, "Event"}}});
             a->Play("Loop");
             h.Step(3);
         },
         true, 12},
        {"a wait for the next frame",
         [](auto&, GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartRoutine(w->Frame());
         },
         false, 0},
        {"a wait for a condition",
         [](auto&, GameObject& o) {
             auto* w = o.AddComponent<Waiter>();
             w->StartRoutine(w->Until());
         },
         true, 0},
        {"a component not started yet", [](auto&, GameObject& o) { o.AddComponent<Ticker>(); }, false, 0},
        {"an Update that gives no answer", [](auto&, GameObject& o) { o.AddComponent<Busy>(); }, true, 0},
        {"a fixed step", [](auto&, GameObject& o) { o.AddComponent<Stepper>(); }, true, 0},
        {"a click queued by the host",
         [](Testing::HeadlessHost& h, GameObject& o) { h.Runtime().Click(o.Id()); }, false, 0},
        {"a touch that ends in the next frame",
         [](Testing::HeadlessHost& h, GameObject&) {
             h.Runtime().PointerDown(1, true, {1, 1}, 0);
             h.Step();
             h.Runtime().PointerUp(1, {1, 1});
             h.Step();
         },
         false, 0},
    };
    for (const Case& c : cases) {
        Testing::HeadlessHost host;
        GameObject& o = host.Runtime().CreateObject("O");
        host.Step();
        c.arrange(host, o);
        if (c.settle) host.Step();
        EXPECT_EQ(host.Runtime().QuietFrames(Frame, 1000), c.quiet) << c.what;
    }
}

// A host that sleeps while nothing is due: the skipped frames and the one after them leave a timer
// exactly where it would be.
TEST(FrameSkip, ATimerFiresInTheSameFrameAfterASkip) {
    for (float period : {0.02f, 0.1f, 1.0f, 3.0f}) {
        float stepped = 0, skipped = 0;
        int steppedFire = -1, skippedFire = -1;
        for (int f = 1; f <= 400 && steppedFire < 0; ++f)
            if (FrameTimer::Tick(stepped, 0.02f, period)) steppedFire = f;
        const int quiet = FrameTimer::QuietFrames(skipped, 0.02f, period, 1000);
        FrameTimer::Skip(skipped, 0.02f, quiet);
        if (FrameTimer::Tick(skipped, 0.02f, period)) skippedFire = quiet + 1;
        EXPECT_EQ(skippedFire, steppedFire) << period;
        EXPECT_EQ(skipped, 0.0f) << period;
    }
}
