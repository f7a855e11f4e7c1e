#pragma once
#include "engine/Services/Kits.hpp"

namespace Web {

// The mobile-services kit of the page: initialising it is all the game asks.
class WebMobileServices final : public Engine::IMobileServices {
public:
    bool IsInitialized() override { return _initialized; }
    void Initialize() override;

private:
    bool _initialized = false;
};

} // namespace Web
