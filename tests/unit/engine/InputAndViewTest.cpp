/*
 * Drives a Runtime through a HeadlessHost to check pointer and key input, clicks, the host's
 * mirror of the node tree, and clip events. Pointer, key and click calls made on the runtime wait
 * for the next frame, so tests queue them, call Step and then look at what InputProbe or a click
 * counter noted. The view tests go the other way: they change game objects, step, and read the
 * mirror by path. Each test makes its own host, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/ClickBlocker.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/InputField.hpp"
#include "engine/UI/Text.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;

namespace {

// Records, each frame, what the game would read from the input.
struct InputProbe : Component {
    // One frame's readings. They are kept per frame because the tests care about the exact frame
    // in which a state appears and is gone again.
    struct Seen {
        int touches = 0;
        int began = 0;
        bool mouseDown = false;
        bool overUI = false;
        bool keyU = false;
    };
    std::vector<Seen> frames;
    void Update() override {
        Seen s;
        s.touches = Input::TouchCount();
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began) ++s.began;
            // Or-ed over all touches, so one finger over a node is enough to set it for the frame.
            s.overUI |= Input::IsPointerOverUI(t.fingerId);
        }
        s.mouseDown = Input::GetMouseButtonDown(0);
        s.keyU = Input::GetKeyDown("u");
        frames.push_back(s);
    }
};

} // namespace

TEST(Input, TouchesHavePhasesAndNeverMakeMouseInput) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    auto* probe = rt.CreateObject("Probe").AddComponent<InputProbe>();
    // An idle frame, stored as frames[0]. After it come index 1 for the touches going down, 2 for
    // held, 3 for released and 4 for gone.
    host.Step();
    rt.PointerDown(1, true, {100, 100}, 0);
    rt.PointerDown(2, true, {200, 200}, 0);
    host.Step();
    host.Step(); // held
    rt.PointerUp(1, {100, 100});
    rt.PointerUp(2, {200, 200});
    host.Step();
    host.Step();
    ASSERT_EQ(probe->frames.size(), 5u);
    EXPECT_EQ(probe->frames[1].began, 2) << "two touches beginning in one frame";
    EXPECT_FALSE(probe->frames[1].mouseDown);
    EXPECT_EQ(probe->frames[2].touches, 2);
    EXPECT_EQ(probe->frames[2].began, 0) << "a held touch is no longer in its first frame";
    EXPECT_EQ(probe->frames[3].touches, 2) << "ended touches are seen for one frame";
    EXPECT_EQ(probe->frames[4].touches, 0);

    // The false marks this pointer as a mouse, with id -1. Unlike the touches above, it does set
    // the mouse button reading.
    rt.PointerDown(-1, false, {5, 5}, 0);
    rt.KeyDown("u");
    host.Step();
    EXPECT_TRUE(probe->frames.back().mouseDown);
    EXPECT_TRUE(probe->frames.back().keyU);
    // Neither the button nor the key was released, yet both readings are false now: they hold only
    // for the frame of the press.
    host.Step();
    EXPECT_FALSE(probe->frames.back().mouseDown);
    EXPECT_FALSE(probe->frames.back().keyU);
}

TEST(Input, QuickTapKeepsItsFirstFrameAndKnowsWhatItHit) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    auto* probe = rt.CreateObject("Probe").AddComponent<InputProbe>();
    GameObject& panel = rt.CreateObject("Panel");
    panel.AddComponent<Image>();
    host.Step();
    rt.PointerDown(7, true, {1, 1}, panel.Id());
    rt.PointerUp(7, {1, 1}); // down and up between two frames
    host.Step();
    EXPECT_EQ(probe->frames.back().began, 1);
    EXPECT_TRUE(probe->frames.back().overUI);
    panel.SetActive(false);
    host.Step(); // the first touch has ended
    // The host still names the panel as the node that was hit, but the panel is inactive, so the
    // touch does not count as over the UI.
    rt.PointerDown(8, true, {1, 1}, panel.Id());
    host.Step();
    EXPECT_FALSE(probe->frames.back().overUI) << "a hidden node catches nothing";

    // A button whose click hides it: down, up and the click in one frame are still a tap on it.
    GameObject& button = rt.CreateObject("OK");
    button.AddComponent<Button>()->AddListener([&button] { button.SetActive(false); });
    host.Step();
    // All three are queued before the frame runs. The click hides the button within that same
    // frame, and the touch must still count as over the UI, or the game would take the tap for one
    // on the world behind it.
    rt.PointerDown(9, true, {1, 1}, button.Id());
    rt.PointerUp(9, {1, 1});
    rt.Click(button.Id());
    host.Step();
    EXPECT_FALSE(button.ActiveSelf()) << "clicked";
    EXPECT_EQ(probe->frames.back().began, 1);
    EXPECT_TRUE(probe->frames.back().overUI) << "over the button it landed on";
}

namespace {
struct Screen {
    GameObject* root;
    Button* button;
    int clicks = 0;
};
} // namespace

TEST(Click, DroppedOnInactiveNonInteractableBlockedOrDestroyedNodes) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& ui = rt.CreateObject("UI");
    GameObject& window = ui.CreateChild("Window");
    GameObject& buttonObj = window.CreateChild("acceptButton");
    auto* button = buttonObj.AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    GameObject& blocker = ui.CreateChild("ClickBlocker");
    blocker.AddComponent<ClickBlocker>();
    GameObject& panel = ui.CreateChild("TutorialPanel");
    GameObject& next = panel.CreateChild("nextButton");
    int nextClicks = 0;
    next.AddComponent<Button>()->AddListener([&] { ++nextClicks; });
    // Starts hidden so that the plain case is not blocked; the cases that need the blocker turn it
    // on themselves.
    blocker.SetActive(false);
    host.Step();

    struct Case {
        const char* what;
        // Puts the tree into the state under test. The loop undoes it afterwards, so a new case
        // that changes anything else must have that undone there too.
        std::function<void()> arrange;
        int expected;
    };
    const std::vector<Case> cases = {
        {"plain", [] {}, 1},
        {"inactive", [&] { window.SetActive(false); }, 0},
        {"not interactable", [&] { button->SetInteractable(false); }, 0},
        {"blocked", [&] { blocker.SetActive(true); }, 0},
        {"blocker below it",
         [&] {
             blocker.SetActive(true);
             // First among its siblings means drawn below the window, so an active blocker no
             // longer covers the button.
             blocker.SetSiblingIndex(0);
         },
         1},
    };
    for (const auto& c : cases) {
        clicks = 0;
        c.arrange();
        host.Step();
        // Click returns true even in the cases where the click is dropped, so only the counter
        // tells whether the button took it. It also runs the click itself, so no Step is needed
        // before the count is read.
        EXPECT_TRUE(host.Click("UI/Window/acceptButton")) << c.what;
        EXPECT_EQ(clicks, c.expected) << c.what;
        window.SetActive(true);
        button->SetInteractable(true);
        blocker.SetActive(false);
        // These two calls restore the order Window, ClickBlocker, TutorialPanel. Swapping them
        // would leave the blocker above the panel, and the nextButton check after the loop would
        // fail.
        blocker.SetAsLastSibling();
        panel.SetAsLastSibling();
    }
    blocker.SetActive(true);
    host.Step();
    host.Click("UI/TutorialPanel/nextButton");
    EXPECT_EQ(nextClicks, 1) << "what is drawn above the blocker still takes clicks";

    // A click on the button's own picture goes to the button, and follows its state.
    blocker.SetActive(false);
    // The icon has no Button of its own, so its click has to find the one on its parent.
    GameObject& icon = buttonObj.CreateChild("icon");
    icon.AddComponent<Image>();
    host.Step();
    clicks = 0;
    host.Click("UI/Window/acceptButton/icon");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    host.Step();
    host.Click("UI/Window/acceptButton/icon");
    EXPECT_EQ(clicks, 1) << "a disabled button's picture does not click it";
    button->SetInteractable(true);

    // The id is copied before the object is destroyed. A click sent with it afterwards finds no
    // button and is dropped.
    std::uint32_t id = buttonObj.Id();
    clicks = 0;
    blocker.SetActive(false);
    rt.Destroy(buttonObj);
    rt.Click(id);
    host.Step();
    EXPECT_EQ(clicks, 0);
}

TEST(View, OpsOnlyForChangesAndTheMirrorShowsThem) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& bar = rt.CreateObject("UI").CreateChild("TopBar");
    GameObject& totalObj = bar.CreateChild("totalValue");
    auto* text = totalObj.AddComponent<Text>();
    text->SetText("Total: 0 /s");
    host.Step();
    EXPECT_EQ(host.TextAt("UI/TopBar/totalValue"), "Total: 0 /s");
    EXPECT_EQ(host.TextAt("UI/TopBar"), "Total: 0 /s") << "first text below a node";

    // Both calls set what is already there: the same text, and active on an active node.
    text->SetText("Total: 0 /s");
    totalObj.SetActive(true);
    host.Step();
    EXPECT_EQ(host.OpsLastFrame(), 0u) << "unchanged values send nothing";

    bar.SetActive(false);
    host.Step();
    EXPECT_FALSE(host.Visible("UI/TopBar/totalValue"));
    bar.SetActive(true);
    // Without a parent the node becomes a root, so its path shrinks from "UI/TopBar/totalValue" to
    // "totalValue".
    totalObj.SetParent(nullptr);
    host.Step();
    EXPECT_FALSE(host.Exists("UI/TopBar/totalValue"));
    EXPECT_TRUE(host.Exists("totalValue"));
    // The bar's parent is UI, so the whole UI node goes and the bar with it.
    rt.Destroy(bar.Parent() ? *bar.Parent() : bar);
    host.Step();
    EXPECT_FALSE(host.Exists("UI"));
    EXPECT_TRUE(host.View().Errors().empty());
}

TEST(View, InputFieldTakesHostTextWithoutEchoingIt) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    auto* field = rt.CreateObject("resetInput").AddComponent<InputField>();
    std::string seen;
    field->SetOnValueChanged([&](const std::string& v) { seen = v; });
    host.Step();
    host.Type("resetInput", "RESET");
    EXPECT_EQ(seen, "RESET");
    EXPECT_EQ(field->GetText(), "RESET");
    EXPECT_TRUE(rt.IsTextInputFocused());
    // An op here would mean that the field sent back text the host had just typed.
    EXPECT_EQ(host.OpsLastFrame(), 0u);
}

TEST(Animation, ClipEventsCallMethodsAtTheirTime) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& o = rt.CreateObject("AutoTapper");
    auto* anim = o.AddComponent<Animation>();
    struct Tapper : Component {
        int taps = 0;
        void Awake() override {
            // Clip events name their method by text, so it has to be registered under exactly the
            // name used in the clip.
            RegisterMethod("AutoTapMoney", [this] { ++taps; });
        }
    };
    auto* tapper = o.AddComponent<Tapper>();
    anim->AddClip({"Tap", 1.0f, true, {{0.5f, "AutoTapMoney"}}});
    anim->AddClip({"OpenWindow", 0.25f, false, {}});
    EXPECT_FLOAT_EQ(anim->GetClipLength("OpenWindow"), 0.25f);
    anim->Play("Tap");
    // The event sits at 0.5 s of a 1 s loop. At 0.48 s it has not come; 0.52 s is past it; 2.0 s
    // more reach 2.52 s and pass 1.5 and 2.5, which makes three taps.
    host.Advance(0.48);
    EXPECT_EQ(tapper->taps, 0);
    host.Advance(0.04);
    EXPECT_EQ(tapper->taps, 1);
    host.Advance(2.0);
    EXPECT_EQ(tapper->taps, 3) << "a looping clip fires its event on every loop";
    // At double speed one second plays two loops: clip time goes from 2.52 to 4.52 s, past 3.5 and
    // 4.5, so two taps are added.
    anim->SetSpeed(2);
    host.Advance(1.0);
    EXPECT_EQ(tapper->taps, 5);
    const auto* node = host.Node("AutoTapper");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->clip, "Tap");
}
