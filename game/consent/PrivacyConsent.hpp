#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Services/ConsentDialog.hpp"
#include "game/consent/AdConsentState.hpp"
#include "game/consent/ConsentSettings.hpp"
#include "game/consent/PrivacyDialog.hpp"

// The privacy consent: the dialog asked before the first start, the stored answer and its effect on
// advertising. Everything is static except ShowConsent, which a control in the scene calls.
class PrivacyConsent : public Engine::Component {
public:
    // The stored answer.
    struct SavedConsent {
        AdConsentState advertising = AdConsentState::Unknown;
        bool wasConsentShown = false;
        // The analytics toggle, in a build that has an analytics service; Unknown otherwise.
        AdConsentState analytics = AdConsentState::Unknown;
        friend bool operator==(const SavedConsent&, const SavedConsent&) = default;
    };

    // The dialog's wording.
    static constexpr const char* Title = "Privacy Policy";
    static constexpr const char* AdsToggleId = "consent-toggle-ads";
    static constexpr const char* AdsToggleTitle = "Advertising";
    static constexpr const char* AnalyticsToggleId = "consent-unity-toggle-ads";
    static constexpr const char* AnalyticsToggleTitle = "Analytics*";
    static constexpr const char* ButtonTitle = "Accept";
    static constexpr const char* AcceptButtonId = "accept-consent";
    // Replaced by the (escaped) opt-out address in AnalyticsToogleDesc.
    static constexpr const char* AnalyticsUrlPlaceholder = "UNITY_ANALYTICS_URL";
    // The texts name the services the build uses; without advertising services (the development
    // provider) they say the adverts are simulated and nothing is collected. The analytics texts
    // need an analytics service.
    static std::string FirstParagraph(const ConsentServices& services);
    static std::string AdsToggleOnDesc(const ConsentServices& services);
    static std::string AdsToggleOffDesc(const ConsentServices& services);
    static std::string AnalyticsToogleDesc(const ConsentServices& services);
    static std::string AnalyticsToggleUnavailDesc(const ConsentServices& services);
    static std::string SecondParagraph(const ConsentServices& services);

    // The services the dialog tells of: this build's, unless a test or tool set others for the game
    // that runs (a new game starts with the build's again).
    static const ConsentServices& DialogServices();
    static void UseDialogServices(ConsentServices services);

    // Player::GameKey followed by "_Privacy".
    static const std::string& PolicyPrefsKey();

    // Loads and applies the stored answer (asking for the opt-out address when it is not known);
    // true when the dialog has never been accepted.
    static bool IsConsentNeeded();
    // Builds and shows the dialog; onConsent runs once, after "Accept". While a dialog is showing,
    // another request is dropped: the dialog completes once.
    static void ShowDialog(std::function<void()> onConsent = {});
    // Hands the stored answers to the ads package and, when the build has one, to the analytics
    // service (nothing for Unknown).
    static void ApplyConsent();
    static PrivacyDialog BuildDialog();
    static PrivacyDialog BuildDialog(const ConsentServices& services);
    // Stores the answer of a completed dialog and applies it.
    static void ConsentCompleted(const Engine::IConsentDialog::Answer& results);
    // The host's dialog cannot be dismissed; nothing to do if it ever is.
    static void ConsentDismissed() {}
    // Asks the analytics service for the opt-out address; the actions get the address or the error.
    static void FetchOptOutUrl(std::function<void(const std::string&)> onSuccess = {},
                               std::function<void(const std::string&)> onFailure = {});

    // ShowDialog without an action, for a control in the scene.
    void ShowConsent();

    static const SavedConsent& Consent();
    // The opt-out address: nullopt until a fetch answered, empty after a failed one.
    static const std::optional<std::string>& OptOutUrl();
    static bool IsDialogShowing();

    // The stored form: {"advertising":2,"wasConsentShown":true}, followed by "analytics" once the
    // analytics toggle was answered. Reading gives nullopt for text that is not such a record
    // (treated as no record at all).
    static std::string ToJson(const SavedConsent& consent);
    static std::optional<SavedConsent> FromJson(std::string_view text);

    // An http(s) address fit to go into a link, or nullopt; the result is escaped for the markup.
    static std::optional<std::string> LinkTarget(std::string_view url);
    // Text escaped so the dialog's markup shows it as it is.
    static std::string Escape(std::string_view text);

    // Forgets everything kept for the run. Each game (runtime) starts afresh by itself; tests may
    // also call it between two starts of one game.
    static void Reset();
};
