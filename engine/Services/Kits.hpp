#pragma once
#include <functional>

namespace Engine {

// The mobile-services kit: only initialisation matters to the game.
class IMobileServices {
public:
    virtual ~IMobileServices() = default;
    virtual bool IsInitialized() = 0;
    virtual void Initialize() = 0;
};

// The social SDK: initialisation with a completion and a visibility callback, app activation.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() = 0;
    virtual void Init(std::function<void()> initCallback,
                      std::function<void(bool isGameShown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Engine
