/*
 * Gives the engine the device's identifier, clock, build kind and restart. The identifier is
 * sought in memory, then in the store, and only then made from random bytes and stored; the other
 * answers come from the page on each call.
 */
#include "platform/web/src/WebDevice.hpp"

#include <cmath>

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {

std::string WebDevice::UniqueIdentifier() {
    if (!_identifier.empty()) return _identifier;
    if (auto stored = _preferences.Get(IdentifierKey); stored && !stored->empty()) {
        _identifier = std::move(*stored);
        return _identifier;
    }
    // 32 hex digits: exactly the 32 key bytes the save cipher takes from the identifier.
    static constexpr char Hex[] = "0123456789abcdef";
    // The byte 0x3f becomes "3f". It must be unsigned, or bytes from 0x80 up could give a negative
    // index.
    for (unsigned char b : _crypto.RandomBytes(16)) {
        _identifier += Hex[b >> 4];
        _identifier += Hex[b & 15];
    }
    // Nothing is kept after a failure, so the next call tries again.
    if (_identifier.empty()) {
        Engine::Log::Error("No random bytes for the device identifier.");
        return _identifier;
    }
    if (!_preferences.Set(IdentifierKey, _identifier) || !_preferences.Persist())
        Engine::Log::Warning("The device identifier could not be stored: saves of this visit will not be "
                             "readable after a reload.");
    return _identifier;
}

std::int64_t WebDevice::UnixTime() {
    return static_cast<std::int64_t>(std::floor(tvjs_now_ms() / 1000.0));
}

bool WebDevice::IsDevelopmentBuild() {
    return tvjs_is_development() != 0;
}

bool WebDevice::RestartGame() {
    return tvjs_restart() != 0;
}

} // namespace Web
