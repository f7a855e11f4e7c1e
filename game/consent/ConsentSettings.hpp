#pragma once
// The addresses the privacy dialog links to. They are settings of the build: pass them to CMake
// (-DTHORNVALE_PRIVACY_POLICY_URL=https://... and so on, see game/consent/CMakeLists.txt), which
// hands them to the compiler; the values below are what a build gets when nothing is set. Each must
// be an absolute http(s) address: anything else is shown as plain text instead of a link.

// The game's own privacy policy. A published build must set this.
#ifndef THORNVALE_PRIVACY_POLICY_URL
#define THORNVALE_PRIVACY_POLICY_URL "https://thornvale.example/privacy"
#endif

// The ad network's page on how its partners use data.
#ifndef THORNVALE_AD_NETWORK_POLICY_URL
#define THORNVALE_AD_NETWORK_POLICY_URL "https://policies.google.com/technologies/partner-sites"
#endif

// The ads service's privacy policy.
#ifndef THORNVALE_ADS_SERVICE_POLICY_URL
#define THORNVALE_ADS_SERVICE_POLICY_URL "https://unity.com/legal/privacy-policy"
#endif

// The social network's privacy page.
#ifndef THORNVALE_SOCIAL_POLICY_URL
#define THORNVALE_SOCIAL_POLICY_URL "https://www.facebook.com/about/privacy"
#endif

// The analytics provider's privacy policy, linked when the opt-out page cannot be fetched.
#ifndef THORNVALE_ANALYTICS_POLICY_URL
#define THORNVALE_ANALYTICS_POLICY_URL "https://unity.com/legal/privacy-policy"
#endif

namespace ConsentSettings {
inline constexpr const char* PrivacyPolicyUrl = THORNVALE_PRIVACY_POLICY_URL;
inline constexpr const char* AdNetworkPolicyUrl = THORNVALE_AD_NETWORK_POLICY_URL;
inline constexpr const char* AdsServicePolicyUrl = THORNVALE_ADS_SERVICE_POLICY_URL;
inline constexpr const char* SocialPolicyUrl = THORNVALE_SOCIAL_POLICY_URL;
inline constexpr const char* AnalyticsPolicyUrl = THORNVALE_ANALYTICS_POLICY_URL;
} // namespace ConsentSettings
