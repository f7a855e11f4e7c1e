#pragma once
#include "engine/UI/Image.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The loading screen: its bar climbs toward the target a fixed amount per fixed step and stops on
// it. Each opening starts from an empty bar.
class LoadingWindow : public UIWindow {
public:
    Engine::Image* progressBar = nullptr;
    float destProgress = 0;
    float progressStep = 0.05f;

    void SetProgress(float progress) { destProgress = progress; }

protected:
    void OnAwake() override;
    void FixedUpdate() override;
};

} // namespace UI::Windows
