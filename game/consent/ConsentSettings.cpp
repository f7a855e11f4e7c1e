#include "game/consent/ConsentSettings.hpp"

#include "engine/Log.hpp"

// The game's own privacy policy. A published build must set this.
#ifndef THORNVALE_PRIVACY_POLICY_URL
#define THORNVALE_PRIVACY_POLICY_URL "https://thornvale.example/privacy"
#endif

// The advertising services that collect data, "Name=https://policy|Name=https://policy" in the
// order the dialog names them. Empty: the development provider.
#ifndef THORNVALE_AD_SERVICES
#define THORNVALE_AD_SERVICES ""
#endif

// The analytics service, "Name=https://policy". Empty: none, and the dialog has no analytics toggle.
#ifndef THORNVALE_ANALYTICS_SERVICE
#define THORNVALE_ANALYTICS_SERVICE ""
#endif

std::vector<PolicyLink> ConsentServices::ParseList(std::string_view text) {
    std::vector<PolicyLink> links;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        const std::string_view entry = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
        const std::size_t eq = entry.find('=');
        if (eq == 0 || eq == std::string_view::npos || eq + 1 == entry.size()) {
            if (!entry.empty())
                Engine::Log::Warning("ConsentServices: \"" + std::string(entry) +
                                     "\" is not Name=address; left out of the privacy dialog");
            continue;
        }
        links.push_back({std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1))});
    }
    return links;
}

ConsentServices ConsentServices::OfThisBuild() {
    ConsentServices s;
    s.privacyPolicyUrl = THORNVALE_PRIVACY_POLICY_URL;
    s.advertising = ParseList(THORNVALE_AD_SERVICES);
    const std::vector<PolicyLink> analytics = ParseList(THORNVALE_ANALYTICS_SERVICE);
    if (!analytics.empty()) s.analytics = analytics.front();
    return s;
}
