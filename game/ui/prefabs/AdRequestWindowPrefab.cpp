#include "game/ui/prefabs/AdRequestWindowPrefab.hpp"

#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

AdRequestWindow& BuildAdRequestWindow(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("AdRequestWindow");
    // Drawn as a modal window of the theme, above the window that asked.
    o.SetClass("window");
    o.SetClass("modal");
    o.SetClass("ad-request");
    o.SetHitTest(true); // covers the window that asked
    o.SetActive(false);
    auto* panel = o.AddComponent<AdRequestWindow>();
    panel->requestText = &MakeText(o, "requestText", AdRequestWindow::RequestText, "request");
    panel->cannotRequestText =
        &MakeText(o, "cannotRequestText", "No advert is available right now. Please try again later.", "hint")
             .Object();
    panel->cannotRequestText->SetActive(false);
    panel->cancelButton = &MakeButton(o, "cancelButton", "Cancel", "close");
    panel->cancelButton->AddListener([panel] { panel->CloseWindow(); });
    return *panel;
}

} // namespace UI::Prefabs
