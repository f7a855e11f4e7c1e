/*
 * Drives windows through opening, open, closing and closed on a headless host, and compares their
 * state, their visibility and the events they raise. Calls to a window change its state at once,
 * while the host's steps play the clips that finish a transition. The event lines pile up over a
 * whole test, so an expected list covers everything since its start. The last case checks the real
 * interface instead of small test windows.
 */
#include "tests/unit/ui/InterfaceFixture.hpp"

using namespace Testing;
using State = UI::UIWindow::State;

namespace {

class WindowLifecycleTest : public InterfaceTest {};

TEST_F(WindowLifecycleTest, OpensAndClosesThroughItsFourStatesWithItsClips) {
    auto& a = AddGameWindow<WindowA>();
    EXPECT_EQ(a.GetState(), State::Closed);

    a.OpenWindow();
    EXPECT_EQ(a.GetState(), State::Opening);
    a.OpenWindow();  // dropped, not queued
    a.CloseWindow(); // a close during the opening is ignored
    // The state has already changed inside the call, but the clip and the visibility are read from
    // the host's node after a step.
    host.Step();
    const MirrorNode* node = host.Node(PathOf(a));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(host.Visible(PathOf(a)));
    EXPECT_EQ(node->clip, "OpenWindow");
    EXPECT_FLOAT_EQ(node->clipLength, UI::Prefabs::OpenWindowLength);
    host.Advance(UI::Prefabs::OpenWindowLength);
    EXPECT_EQ(a.GetState(), State::Open);
    a.OpenWindow(); // open already: no event

    a.CloseWindow();
    EXPECT_EQ(a.GetState(), State::Closing);
    host.Step();
    EXPECT_EQ(host.Node(PathOf(a))->clip, "CloseWindow");
    EXPECT_TRUE(host.Visible(PathOf(a))) << "visible while its close clip plays";
    host.Advance(UI::Prefabs::CloseWindowLength);
    EXPECT_EQ(a.GetState(), State::Closed);
    EXPECT_FALSE(host.Visible(PathOf(a)));
    a.CloseWindow(); // closed already: no event

    // Six calls leave three lines: the second open, the early close, the open while open and the
    // close while closed add nothing. The kill line records the window as still active, though it
    // is no longer visible by now.
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"WindowA open", "WindowA close", "WindowA kill (still active)"}));
}

TEST_F(WindowLifecycleTest, OpeningAGameWindowClosesTheOthersFirstAndBothAnimateTogether) {
    auto& a = AddGameWindow<WindowA>();
    auto& b = AddGameWindow<WindowB>();
    a.OpenWindow();
    host.Advance(1);
    EXPECT_TRUE(ui.windows->IsAnyWindowOpened());

    b.OpenWindow();
    // Nothing has stepped since the call, so the close of A and the open of B are both raised
    // inside it, in this order.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"WindowA open", "WindowA close", "WindowB open"}));
    EXPECT_EQ(a.GetState(), State::Closing);
    EXPECT_EQ(b.GetState(), State::Opening);
    host.Advance(1);
    EXPECT_EQ(a.GetState(), State::Closed);
    EXPECT_EQ(b.GetState(), State::Open);

    b.CloseWindow();
    EXPECT_TRUE(ui.windows->IsAnyWindowOpened()) << "a game window still animating counts as open";
    host.Advance(1);
    EXPECT_FALSE(ui.windows->IsAnyWindowOpened());
}

TEST_F(WindowLifecycleTest, WindowsOutsideTheGameWindowsAreNeverClosedByAnother) {
    // The false keeps this window out of the game windows, so it neither counts for
    // IsAnyWindowOpened nor closes when the other one opens.
    auto& outside = AddGameWindow<WindowA>(false);
    auto& game = AddGameWindow<WindowB>();
    outside.OpenWindow();
    host.Advance(1);
    EXPECT_FALSE(ui.windows->IsAnyWindowOpened());
    game.OpenWindow();
    host.Advance(1);
    EXPECT_EQ(outside.GetState(), State::Open);
    EXPECT_EQ(game.GetState(), State::Open);
}

TEST_F(WindowLifecycleTest, AHiddenParentEndsATransitionInsteadOfLeavingItHalfDone) {
    auto& a = AddGameWindow<WindowA>();
    Engine::GameObject& windows = ui.windows->Object();

    a.OpenWindow();
    // No time passes between the open and the hiding, so the Open state checked next comes from
    // the hiding and not from the end of the clip.
    windows.SetActive(false);
    EXPECT_EQ(a.GetState(), State::Open);
    windows.SetActive(true);
    host.Step();

    a.CloseWindow();
    windows.SetActive(false);
    EXPECT_EQ(a.GetState(), State::Closed) << "the close finishes, with its kill event";
    windows.SetActive(true);
    // Time passes after the parent is shown again to prove that the finished close does not
    // resume; the list below holds a single kill.
    host.Advance(1);
    EXPECT_EQ(a.GetState(), State::Closed);
    a.OpenWindow();
    EXPECT_EQ(a.GetState(), State::Opening) << "and the window opens again";
    EXPECT_EQ(events.lines, (std::vector<std::string>{"WindowA open", "WindowA close",
                                                      "WindowA kill (still active)", "WindowA open"}));
}

// Handlers added when the window is created are in place for its first opening; handlers added
// on its first frame only see the openings after it.
class LateWindow : public UI::Windows::BasicWindow {
public:
    int awakeOpens = 0;
    int startOpens = 0;

protected:
    void OnAwake() override {
        OnWindowOpen.Add([this] { ++awakeOpens; });
    }
    void OnStart() override {
        OnWindowOpen.Add([this] { ++startOpens; });
    }
};

TEST_F(WindowLifecycleTest, CreatedInsideItsFirstOpeningWithTheLoggingHandlersFirst) {
    auto& w = UI::AddWindow<LateWindow>(
        ui, [](Engine::GameObject& p) -> LateWindow& { return UI::Prefabs::BuildWindow<LateWindow>(p); },
        true);
    // Capturing starts after the window was added, so the line counted below is logged by the
    // opening and not by the building.
    Engine::CaptureLog log;
    w.OpenWindow();
    EXPECT_EQ(w.awakeOpens, 1);
    EXPECT_EQ(w.startOpens, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "LateWindow: register event."), 1);
    host.Advance(1);
    host.Click(PathOf(w) + "/closeButton");
    host.Advance(1);
    EXPECT_EQ(w.GetState(), State::Closed) << "the close button was connected on the first frame";
    // The frames in between have run OnStart, so this opening reaches both handlers: awakeOpens
    // goes from 1 to 2 and startOpens from 0 to 1.
    w.OpenWindow();
    EXPECT_EQ(w.awakeOpens, 2);
    EXPECT_EQ(w.startOpens, 1);
}

TEST_F(WindowLifecycleTest, AWindowWithoutItsAnimationIsReportedWhenBuiltAndStillWorks) {
    // The capture has to exist before the window is added, because the error is logged while that
    // happens.
    Engine::CaptureLog log;
    auto& w = UI::AddWindow<WindowA>(
        ui,
        [](Engine::GameObject& p) -> WindowA& {
            auto& built = UI::Prefabs::BuildWindow<WindowA>(p);
            // Cleared inside the build function, so AddWindow gets the window back with the
            // reference already missing.
            built.animationHandler = nullptr;
            return built;
        },
        true);
    const std::string line = UI::UIWindow::MissingAnimationMessage("WindowA");
    EXPECT_EQ(line,
              "WindowA uses UIWindow class and it doesn't have animationHandler reference set! Visual bugs "
              "may occur.");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, line), 1) << "reported while the window is still closed";
    w.OpenWindow();
    host.Step();
    EXPECT_EQ(w.GetState(), State::Open) << "without clips the transitions take no time";
    w.CloseWindow();
    host.Step();
    EXPECT_EQ(w.GetState(), State::Closed);
    // The count is taken again after a full open and close: neither transition repeats the report.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, line), 1) << "once";
}

TEST_F(WindowLifecycleTest, TheBuiltInterfaceHasEveryRequiredPart) {
    Engine::CaptureLog log;
    EXPECT_EQ(ui.windows->CheckWindows(), 0);
    for (UI::UIWindow* w : ui.windows->AllWindows()) {
        EXPECT_NE(w->animationHandler, nullptr) << w->Object().Name();
        ASSERT_NE(w->animationHandler->GetClip("OpenWindow"), nullptr) << w->Object().Name();
        ASSERT_NE(w->animationHandler->GetClip("CloseWindow"), nullptr) << w->Object().Name();
    }
    // The interface was built before this capture began, so the count covers the check and the
    // clip lookups above.
    EXPECT_EQ(log.CountLevel(Engine::LogLevel::Error), 0);
    // The modal overlays stay out of the game windows and close nothing.
    for (UI::UIWindow* modal :
         {static_cast<UI::UIWindow*>(ui.askWindow), static_cast<UI::UIWindow*>(ui.loadingWindow)}) {
        EXPECT_FALSE(modal->closeOtherWindows);
        EXPECT_EQ(std::count(ui.windows->gameWnds.begin(), ui.windows->gameWnds.end(), modal), 0);
    }
}

} // namespace
