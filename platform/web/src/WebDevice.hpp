#pragma once
#include "engine/Services/Crypto.hpp"
#include "engine/Services/Device.hpp"
#include "engine/Services/Preferences.hpp"

namespace Web {

// A browser has no device identifier to read, so one is made at random on the first visit and kept
// in the store. The clock is Date.now in whole seconds.
class WebDevice final : public Engine::IDevice {
public:
    static constexpr const char* IdentifierKey = "thornvale.deviceId";

    WebDevice(Engine::IPreferences& preferences, Engine::ICrypto& crypto)
        : _preferences(preferences), _crypto(crypto) {}

    std::string UniqueIdentifier() override;
    std::int64_t UnixTime() override;
    bool IsDevelopmentBuild() override;
    // The page reloads once its durable store has committed what was written.
    bool RestartGame() override;

private:
    Engine::IPreferences& _preferences;
    Engine::ICrypto& _crypto;
    std::string _identifier;
};

} // namespace Web
