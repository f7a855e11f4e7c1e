/*
 * Runs component routines and calls by name in a headless host whose frames are stepped by hand.
 * The routines of Owner append to a journal as they pass their waits, some entries with the frame
 * number, so a test compares the journal with the frames it has stepped. Caller registers a method
 * under a string and counts its calls. Tests build a host of their own, so in each the first step
 * is frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;

namespace {

struct Owner : Component {
    std::vector<std::string> journal;
    bool flag = false;

    // The begin entry is written before the first wait, so it shows what StartRoutine runs at
    // once. The tag is taken by value because it is read again after the suspension, when a
    // referenced temporary would be gone.
    Routine Timed(float seconds, std::string tag) {
        journal.push_back(tag + ".begin");
        co_await WaitForSeconds{seconds};
        journal.push_back(tag + ".end@" + std::to_string(Time::FrameCount()));
    }
    Routine OneFrame() {
        co_await NextFrame{};
        journal.push_back("frame@" + std::to_string(Time::FrameCount()));
    }
    Routine Until() {
        // Captures this, not the value, so each check reads the current flag.
        co_await WaitUntil{[this] { return flag; }};
        journal.push_back("until@" + std::to_string(Time::FrameCount()));
    }
    // Deactivates its own object and goes on to the end of its current slice.
    Routine SelfDeactivate() {
        co_await NextFrame{};
        Object().SetActive(false);
        journal.push_back("after deactivate");
        // The suspension at which the deactivation takes effect.
        co_await NextFrame{};
        journal.push_back("never");
    }
    Routine Parent() {
        journal.push_back("parent.begin");
        // The child's last entry must come before parent.end, since the parent resumes once the
        // child has finished.
        co_await Timed(0.1f, "child");
        journal.push_back("parent.end");
    }
};

} // namespace

TEST(Routine, WaitsResumeInTheRightFrame) {
    Testing::HeadlessHost host; // 0.02 s frames
    auto* o = host.Runtime().CreateObject("A").AddComponent<Owner>();
    o->StartRoutine(o->Timed(0.6f, "t"));
    o->StartRoutine(o->OneFrame());
    o->StartRoutine(o->Timed(0, "zero"));
    EXPECT_EQ(o->journal, (std::vector<std::string>{"t.begin", "zero.begin"}))
        << "runs at once up to its first wait";
    // 1 + 29 frames stop exactly where 0.6 s is due, so a wait one frame too long would leave
    // t.end out.
    host.Step(1);
    host.Step(29);
    EXPECT_EQ(o->journal,
              (std::vector<std::string>{"t.begin", "zero.begin", "frame@1", "zero.end@1", "t.end@30"}))
        << "0.6 s of 0.02 s frames ends in frame 30; a zero wait still waits for the next frame";
}

TEST(Routine, ConditionIsCheckedEveryFrame) {
    Testing::HeadlessHost host;
    auto* o = host.Runtime().CreateObject("A").AddComponent<Owner>();
    // True before the start, so the condition itself gives no cause to wait.
    o->flag = true;
    o->StartRoutine(o->Until());
    EXPECT_TRUE(o->journal.empty()) << "a wait never completes synchronously";
    host.Step();
    EXPECT_EQ(o->journal.back(), "until@1");
}

TEST(Routine, StopsWithItsOwnerAtItsNextSuspension) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& obj = rt.CreateObject("A");
    auto* o = obj.AddComponent<Owner>();
    o->StartRoutine(o->SelfDeactivate());
    // Five frames are more than the two waits need, so a missing last entry means the routine was
    // ended, not that it is still waiting.
    host.Step(5);
    EXPECT_EQ(o->journal, (std::vector<std::string>{"after deactivate"}));
    EXPECT_EQ(rt.ActiveRoutineCount(), 0u);

    obj.SetActive(true);
    o->StartRoutine(o->Timed(1, "t"));
    // Off and on with no frame between: the stop must not depend on a frame seeing the object
    // inactive.
    obj.SetActive(false);
    obj.SetActive(true);
    host.Step(100);
    EXPECT_EQ(o->journal.back(), "t.begin") << "a deactivation ends the routine for good";

    auto h = o->StartRoutine(o->Timed(1, "s"));
    o->StopRoutine(h);
    // 100 frames are 2 s, twice the wait that was stopped.
    host.Step(100);
    EXPECT_EQ(o->journal.back(), "s.begin");
}

TEST(Routine, StartingOnAnInactiveObjectIsAnError) {
    Testing::HeadlessHost host;
    GameObject& obj = host.Runtime().CreateObject("Sleeper");
    auto* o = obj.AddComponent<Owner>();
    obj.SetActive(false);
    CaptureLog log;
    EXPECT_FALSE(o->StartRoutine(o->Timed(1, "t")).Valid());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    // Not even the begin entry is there: calling Timed makes the routine without running its body.
    EXPECT_TRUE(o->journal.empty());
}

TEST(Routine, AwaitingARoutineWaitsForItsEnd) {
    Testing::HeadlessHost host;
    auto* o = host.Runtime().CreateObject("A").AddComponent<Owner>();
    o->StartRoutine(o->Parent());
    // 0.1 s is 5 frames of 0.02 s, and the parent goes on in the very frame in which the child
    // ends.
    host.Step(5);
    EXPECT_EQ(o->journal,
              (std::vector<std::string>{"parent.begin", "child.begin", "child.end@5", "parent.end"}));
}

TEST(Routine, DestroyingTheOwnerFreesSuspendedRoutines) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& obj = rt.CreateObject("A");
    auto* o = obj.AddComponent<Owner>();
    for (int i = 0; i < 10; ++i)
        o->StartRoutine(o->Timed(5, "t"));
    EXPECT_EQ(rt.ActiveRoutineCount(), 10u);
    rt.Destroy(obj); // outside a frame: at once
    EXPECT_EQ(rt.ActiveRoutineCount(), 0u);
    host.Step(10); // ASan would catch a resumed freed frame
}

namespace {
struct Caller : Component {
    int calls = 0;
    // Points to a counter outside the component, which can still be read after the component is
    // destroyed.
    int* outside = nullptr;
    void Awake() override {
        RegisterMethod("Ping", [this] {
            ++calls;
            if (outside) ++*outside;
        });
    }
};
} // namespace

TEST(Invoke, ByNameAfterGameTimeAndSurvivesDeactivation) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& obj = rt.CreateObject("A");
    auto* c = obj.AddComponent<Caller>();
    c->Invoke("Ping", 0.65f);
    // Unlike a routine, a pending call outlives the deactivation of its object.
    obj.SetActive(false);
    // 32 frames make 0.64 s, just short of 0.65; the next one reaches 0.66.
    host.Step(32);
    EXPECT_EQ(c->calls, 0);
    host.Step(1);
    EXPECT_EQ(c->calls, 1) << "0.65 s is the 33rd frame of 0.02 s";
    EXPECT_FALSE(c->IsInvoking("Ping"));

    c->InvokeRepeating("Ping", 0.1f, 0.1f);
    // Calls fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s: five more on top of the first one.
    host.Advance(0.5);
    EXPECT_EQ(c->calls, 6);
    c->CancelInvoke("Ping");
    host.Advance(1);
    EXPECT_EQ(c->calls, 6);
}

TEST(Invoke, UnknownNameIsLoggedAndDestroyCancels) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& obj = rt.CreateObject("A");
    auto* c = obj.AddComponent<Caller>();
    {
        CaptureLog log;
        // The name is looked up at the call, so the message is there without a step.
        c->Invoke("Nope", 0);
        EXPECT_EQ(log.CountContaining("Nope"), 1);
    }
    int calls = 0;
    c->outside = &calls;
    c->Invoke("Ping", 0.1f);
    rt.Destroy(obj);
    // 20 frames are 0.4 s, well past the 0.1 s at which the call was due.
    host.Step(20);
    EXPECT_EQ(calls, 0);
}
