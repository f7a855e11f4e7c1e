/*
 * Connects the web services to the engine's runtime and lends the page the runtime's op buffer.
 * HandOverOps marks the buffer as taken, and Reclaim empties it only when marked, so ops the page
 * has not been given survive.
 */
#include "platform/web/src/WebHost.hpp"

#include <cstring>

namespace Web {

WebHost::WebHost() {
    Engine::Log::SetSink(&_log);
    Engine::Services s;
    s.preferences = &_preferences;
    s.crypto = &_crypto;
    s.device = &_device;
    s.remoteSettings = &remoteSettings;
    s.analytics = &analytics;
    s.adverts = &adverts;
    s.purchases = &purchases;
    s.consentDialog = &consentDialog;
    s.audio = &_audio;
    s.mobileServices = &_mobileServices;
    s.socialSdk = &socialSdk;
    s.textTransfer = &textTransfer;
    Engine::RuntimeOptions options;
    // Random play differs per visit; tests that need a fixed seed run on the headless host.
    std::string seed = _crypto.RandomBytes(sizeof options.seed);
    // Without the full number of random bytes the default seed stays.
    if (seed.size() == sizeof options.seed) std::memcpy(&options.seed, seed.data(), sizeof options.seed);
    _runtime = std::make_unique<Engine::Runtime>(s, options);
}

WebHost::~WebHost() {
    // The runtime goes first, while the services it points to and the log sink still exist.
    _runtime.reset();
    Engine::Log::SetSink(nullptr);
}

void WebHost::Reclaim() {
    if (!_handedOver) return;
    _runtime->Ops().Clear();
    _handedOver = false;
}

const std::uint8_t* WebHost::HandOverOps() {
    _handedOver = true;
    return _runtime->Ops().Bytes().data();
}

std::uint32_t WebHost::OpsSize() const {
    return static_cast<std::uint32_t>(_runtime->Ops().Bytes().size());
}

} // namespace Web
