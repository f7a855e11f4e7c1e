#pragma once
#include <cstdint>
#include <memory>

#include "engine/Runtime.hpp"
#include "platform/web/src/WebAdverts.hpp"
#include "platform/web/src/WebAnalytics.hpp"
#include "platform/web/src/WebAudio.hpp"
#include "platform/web/src/WebConsentDialog.hpp"
#include "platform/web/src/WebCrypto.hpp"
#include "platform/web/src/WebDevice.hpp"
#include "platform/web/src/WebLogSink.hpp"
#include "platform/web/src/WebMobileServices.hpp"
#include "platform/web/src/WebPreferences.hpp"
#include "platform/web/src/WebPurchases.hpp"
#include "platform/web/src/WebRemoteSettings.hpp"
#include "platform/web/src/WebSocialSdk.hpp"
#include "platform/web/src/WebTextTransfer.hpp"

namespace Web {

// The game inside the page: the web services, the runtime, and the hand-over of view ops. Ops
// collect in the runtime's buffer from frames and from calls between frames (pause, service
// answers); once the page has been given the buffer, the next call into the module empties it.
class WebHost {
public:
    WebHost();
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    Engine::Runtime& Runtime() { return *_runtime; }

    // Call first in every entry point: drops ops the page already took.
    void Reclaim();
    // The buffer for the page; it stays valid until the next call into the module.
    const std::uint8_t* HandOverOps();
    std::uint32_t OpsSize() const;

    WebRemoteSettings remoteSettings;
    WebAnalytics analytics;
    WebAdverts adverts;
    WebPurchases purchases;
    WebConsentDialog consentDialog;
    WebSocialSdk socialSdk;
    WebTextTransfer textTransfer;

    WebPreferences& Preferences() { return _preferences; }

private:
    WebLogSink _log;
    WebPreferences _preferences;
    WebCrypto _crypto;
    WebDevice _device{_preferences, _crypto};
    WebAudio _audio;
    WebMobileServices _mobileServices;
    std::unique_ptr<Engine::Runtime> _runtime;
    bool _handedOver = false;
};

} // namespace Web
