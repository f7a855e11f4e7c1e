#pragma once
#include "engine/Services/Kits.hpp"

namespace Web {

// The page's social layer: initialisation completes asynchronously; the visibility callback follows
// the page's visibility; app activations are counted by the page.
class WebSocialSdk final : public Engine::ISocialSdk {
public:
    bool IsInitialized() override { return _initialized; }
    void Init(std::function<void()> initCallback,
              std::function<void(bool isGameShown)> onVisibility) override;
    void ActivateApp() override;

    void InitDone();
    void VisibilityChanged(bool isGameShown);

private:
    std::function<void()> _initCallback;
    std::function<void(bool)> _onVisibility;
    bool _initialized = false;
};

} // namespace Web
