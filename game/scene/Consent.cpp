#include "engine/UI/Button.hpp"
#include "game/consent/PrivacyConsent.hpp"
#include "game/scene/Parts.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace Game::Parts {

void AddConsent(Engine::Runtime&, MainScene& scene) {
    // The privacy dialog can be shown again from the settings, above the credits. The start-up's
    // first question is a step of the start-up sequence (StartUp.cpp).
    Engine::GameObject& settings = scene.ui.settingsWindow->Object();
    Engine::Button& privacy = UI::Prefabs::MakeButton(settings, "privacyButton", "Privacy", "toggle");
    if (Engine::GameObject* credits = settings.Find("credits"))
        privacy.Object().SetSiblingIndex(credits->SiblingIndex());
    auto* consent = privacy.Object().AddComponent<PrivacyConsent>();
    privacy.AddListener([consent] { consent->ShowConsent(); });
}

} // namespace Game::Parts
