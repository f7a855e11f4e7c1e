#pragma once
#include "engine/Services/Adverts.hpp"
#include "engine/Services/Analytics.hpp"
#include "engine/Services/Audio.hpp"
#include "engine/Services/ConsentDialog.hpp"
#include "engine/Services/Crypto.hpp"
#include "engine/Services/Device.hpp"
#include "engine/Services/Kits.hpp"
#include "engine/Services/Preferences.hpp"
#include "engine/Services/Purchases.hpp"
#include "engine/Services/RemoteSettings.hpp"
#include "engine/Services/TextTransfer.hpp"

namespace Engine {

// What a host hands the engine. The host owns every service and keeps it alive while the
// runtime runs; a missing one is a host error reported when it is first asked for.
struct Services {
    IPreferences* preferences = nullptr;
    ICrypto* crypto = nullptr;
    IDevice* device = nullptr;
    IRemoteSettings* remoteSettings = nullptr;
    IAnalytics* analytics = nullptr;
    IAdverts* adverts = nullptr;
    IPurchases* purchases = nullptr;
    IConsentDialog* consentDialog = nullptr;
    IAudio* audio = nullptr;
    IMobileServices* mobileServices = nullptr;
    ISocialSdk* socialSdk = nullptr;
    ITextTransfer* textTransfer = nullptr;
};

} // namespace Engine
