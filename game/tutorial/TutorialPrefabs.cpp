#include "game/tutorial/TutorialPrefabs.hpp"

#include "engine/UI/ClickBlocker.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

TutorialPanel& BuildTutorialPanel(Engine::GameObject& parent) {
    Engine::GameObject& blocker = parent.CreateChild("clickBlocker");
    blocker.AddComponent<Engine::ClickBlocker>();
    blocker.SetActive(false);

    Engine::GameObject& center = parent.CreateChild("centerPosition");
    center.SetClass("anchor");
    center.SetPosition(TutorialCenterPosition);

    Engine::GameObject& o = parent.CreateChild("TutorialPanel");
    o.SetClass("tutorial");
    o.SetHitTest(true);
    o.SetPosition(TutorialPanelPosition);
    o.SetActive(false);
    auto* panel = o.AddComponent<TutorialPanel>();
    panel->clickBlocker = &blocker;
    panel->centerPosition = &center;
    MakeIcon(o, "portrait", "guide");
    panel->description = &MakeText(o, "description", "", "description");
    Engine::GameObject& bar = o.CreateChild("buttonBar");
    bar.SetClass("button-bar");
    bar.SetActive(false);
    panel->buttonBar = &bar;
    auto& next = MakeButton(bar, "nextButton", "OK", "accept");
    next.AddListener([panel] { panel->ClosePanel(); });
    return *panel;
}

Tutorial BuildTutorial(Engine::Runtime& runtime, Interface& ui) {
    Tutorial tutorial;
    Engine::Runtime::BuildScope scope(runtime);
    // Right above the windows: the blocker covers them, and nothing built later lies below it.
    int at = ui.windows->Object().SiblingIndex() + 1;
    const int first = static_cast<int>(ui.root->ChildCount());
    tutorial.panel = &BuildTutorialPanel(*ui.root);
    for (int i = first; i < static_cast<int>(ui.root->ChildCount()); ++i)
        ui.root->Child(static_cast<std::size_t>(i))->SetSiblingIndex(at++);

    // A root of its own: the lessons' objects are added under it.
    Engine::GameObject& root = runtime.CreateObject("TutorialManager");
    tutorial.manager = root.AddComponent<TutorialManager>();
    tutorial.manager->tutPanel = tutorial.panel;
    return tutorial;
}

} // namespace UI::Prefabs
