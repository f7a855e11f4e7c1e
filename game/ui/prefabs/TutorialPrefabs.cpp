/*
 * Builds the tutorial's click blocker, centre anchor and panel as siblings under one parent and
 * gives the panel pointers to the other two. The blocker is created before the panel, so it lies
 * beneath it and the panel's own button stays within reach.
 */
#include "game/ui/prefabs/TutorialPrefabs.hpp"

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
    // The bar is off separately from the panel, so activating the panel alone shows the
    // description without the OK button.
    bar.SetActive(false);
    panel->buttonBar = &bar;
    auto& next = MakeButton(bar, "nextButton", "OK", "accept");
    next.AddListener([panel] { panel->ClosePanel(); });
    return *panel;
}

} // namespace UI::Prefabs
