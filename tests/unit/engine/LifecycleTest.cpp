/*
 * Pins down the order in which the runtime calls component hooks and how it counts time. Probe
 * writes the lifecycle hooks into a journal that the test owns but only counts Update and
 * FixedUpdate, so the expected journal stays short however many frames run. Tests compare the
 * journal right after a call and again after a step, which separates what happens inside the call
 * from what waits for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;

namespace {

// Records every hook it receives into a shared journal.
class Probe : public Component {
public:
    // The journal is borrowed and must outlive the probe. The tag tells apart several probes that
    // write into one journal.
    explicit Probe(std::vector<std::string>* journal, std::string tag = "p")
        : _journal(journal), _tag(std::move(tag)) {}
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }

private:
    void Log(const char* what) { _journal->push_back(_tag + "." + what); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

using Journal = std::vector<std::string>;

} // namespace

TEST(Lifecycle, HooksFollowActivationAndDestruction) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& o = rt.CreateObject("Thing");
    auto* p = o.AddComponent<Probe>(&j);
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"})) << "Awake and OnEnable run inside the activation";
    host.Step();
    EXPECT_EQ(j.back(), "p.Start");
    EXPECT_EQ(p->updates, 1) << "Start comes before the first Update of the same frame";

    o.SetActive(false);
    EXPECT_EQ(j.back(), "p.OnDisable");
    host.Step(3);
    EXPECT_EQ(p->updates, 1) << "no Update while inactive";
    o.SetActive(true);
    host.Step();
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable"}))
        << "Awake and Start run once only";

    // Destruction asked for inside a frame waits for the end of that frame.
    struct Killer : Component {
        GameObject* target = nullptr;
        Journal* journal = nullptr;
        // Starts at a value the journal will not have, so the check for 0 below also proves that
        // Update got as far as the Destroy.
        std::size_t seenInFrame = 99;
        void Update() override {
            if (!target) return;
            GetRuntime().Destroy(*target);
            // Taken right after Destroy returns: a size of 0 shows that neither OnDisable nor
            // OnDestroy has run yet.
            seenInFrame = journal->size();
            // Cleared so that later frames do not destroy the same object again.
            target = nullptr;
        }
    };
    j.clear();
    auto* killer = rt.CreateObject("Killer").AddComponent<Killer>();
    killer->journal = &j;
    killer->target = &o;
    host.Step();
    EXPECT_EQ(killer->seenInFrame, 0u);
    EXPECT_EQ(j, (Journal{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(rt.Find("Thing"), nullptr);
}

TEST(Lifecycle, InactiveParentDefersAwakeUntilFirstActivation) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& parent = rt.CreateObject("Window");
    // Switched off before the child gets its probe; otherwise Awake would run inside AddComponent,
    // as in the test above.
    parent.SetActive(false);
    GameObject& child = parent.CreateChild("Row");
    child.AddComponent<Probe>(&j, "row");
    host.Step(2);
    EXPECT_TRUE(j.empty());
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"row.Awake", "row.OnEnable"}));
}

TEST(Lifecycle, BuildScopeRunsAwakeAfterReferencesAreSet) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    struct Needy : Component {
        Journal* journal = nullptr;
        GameObject* target = nullptr;
        // Notes whether the reference was there at the moment of Awake, which is the whole
        // question of this test.
        void Awake() override { journal->push_back(target ? "target set" : "target missing"); }
    };
    {
        Runtime::BuildScope scope(rt);
        GameObject& a = rt.CreateObject("A");
        auto* n = a.AddComponent<Needy>();
        n->journal = &j;
        // Set after AddComponent has returned. Without the scope Awake would already have run, and
        // with journal still null it would crash.
        n->target = &a.CreateChild("B");
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"target set"}));
}

TEST(Lifecycle, ComponentDisableKeepsObjectActive) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    GameObject& o = host.Runtime().CreateObject("Thing");
    auto* p = o.AddComponent<Probe>(&j);
    host.Step();
    // Only the component is switched off: its updates stay at the one from the first step while
    // the object remains active.
    p->SetEnabled(false);
    host.Step(2);
    EXPECT_EQ(p->updates, 1);
    EXPECT_TRUE(o.ActiveInHierarchy());
    EXPECT_EQ(j.back(), "p.OnDisable");
}

TEST(Lifecycle, PauseIsDeliveredAtOnceToLiveComponents) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    host.Runtime().CreateObject("A").AddComponent<Probe>(&j, "a");
    GameObject& b = host.Runtime().CreateObject("B");
    b.AddComponent<Probe>(&j, "b");
    b.SetActive(false);
    // Drops the entries from building and from switching b off, so that only the pause is left to
    // compare.
    j.clear();
    host.Pause(true);
    EXPECT_EQ(j, (Journal{"a.Pause"})) << "delivered without a frame, only to active components";
}

TEST(Time, ScaleCapAndFixedSteps) {
    Journal j; // outlives the host, whose teardown still reports hooks
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    auto* p = rt.CreateObject("A").AddComponent<Probe>(&j);
    host.Step(50);
    EXPECT_EQ(p->fixedUpdates, 50) << "one fixed step per 0.02 s frame";
    EXPECT_NEAR(rt.Time(), 1.0, 1e-9);

    rt.SetTimeScale(0);
    // Ten frames of 0.02 s add 0.2 s to the unscaled time alone, from 1.0 to 1.2.
    host.Step(10);
    EXPECT_NEAR(rt.Time(), 1.0, 1e-9) << "game time stands still at scale 0";
    EXPECT_NEAR(rt.UnscaledTime(), 1.2, 1e-9);
    EXPECT_EQ(p->fixedUpdates, 50);

    rt.SetTimeScale(1);
    // Calls the runtime directly, because Step would pass the usual 0.02 s.
    rt.Frame(3600); // a tab that slept for an hour
    EXPECT_NEAR(rt.DeltaTime(), rt.MaximumDeltaTime(), 1e-6);
    // The 16 new steps cover 0.32 s. Without the cap, 3600 s would owe 180000 steps in this one
    // frame.
    EXPECT_EQ(p->fixedUpdates, 50 + 16) << "fixed steps owed by one capped frame";
}
