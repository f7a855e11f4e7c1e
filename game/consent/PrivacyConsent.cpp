/*
 * Keeps the player's privacy answer for the running game, asks for it through the host's dialog
 * and passes it on to the advert and analytics services. IsConsentNeeded loads the stored record
 * and applies it. ShowDialog builds the dialog from that record and the build's services, and its
 * callback goes through ConsentCompleted, which updates, stores and applies the answer. All of
 * them share one static state, reached through State(), which starts over when a different runtime
 * is current. A generation number ties each pending callback to the state it was started from, so
 * late answers cannot change a newer one.
 */
#include "game/consent/PrivacyConsent.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/consent/ConsentSettings.hpp"
#include "game/player/Player.hpp"

namespace {

// What the game keeps for the run.
struct ConsentState {
    // Starts as Unknown for both services and not shown, which is also what IsConsentNeeded falls
    // back to.
    PrivacyConsent::SavedConsent consent;
    std::optional<std::string> optOutUrl;
    // Set just before the host is asked to show the dialog; cleared by its first valid answer or
    // by Reset.
    bool dialogShowing = false;
    // Read again whenever a fresh ConsentState is made, so services set through UseDialogServices
    // last only until the next Reset.
    ConsentServices services = ConsentServices::OfThisBuild();
    // Bumped by Reset: answers to requests of an earlier game are ignored.
    std::uint64_t generation = 1;
    // The game this state belongs to; a new one starts afresh.
    const Engine::Runtime* runtime = nullptr;
};

// Gives the raw state without the runtime check. Reset has to use this one: State() calls Reset,
// so going through State() there would recurse.
ConsentState& Stored() {
    static ConsentState state;
    return state;
}

// Access point for everything except Reset. It compares the remembered runtime with the current
// one and starts over when they differ; with no current runtime it returns the state as it stands.
ConsentState& State() {
    ConsentState& s = Stored();
    if (Engine::Runtime::HasCurrent() && s.runtime != &Engine::Runtime::Current()) {
        PrivacyConsent::Reset();
        Engine::Runtime& runtime = Engine::Runtime::Current();
        s.runtime = &runtime;
        // Resetting at shutdown also clears the remembered pointer, so a later runtime that
        // happens to get the same address is still recognised as new.
        runtime.OnShutdown([] { PrivacyConsent::Reset(); });
    }
    // Still valid after the Reset above, because Reset assigns into the same static object instead
    // of replacing it.
    return s;
}

// Null when no runtime is current. Callers must check the result and then the single service they
// need, as either can be absent.
Engine::Services* Services() {
    return Engine::Runtime::HasCurrent() ? &Engine::Runtime::Current().GetServices() : nullptr;
}

// A link when the address may be one, else its visible text only.
std::string Link(std::string_view url, std::string_view text) {
    // LinkTarget returns the address already escaped, so it goes in unchanged; a second Escape
    // would turn "&amp;" into "&amp;amp;". The visible text is still raw and is escaped here.
    if (auto target = PrivacyConsent::LinkTarget(url))
        return "<a href=\"" + *target + "\">" + PrivacyConsent::Escape(text) + "</a>";
    Engine::Log::Warning("PrivacyConsent: \"" + std::string(url) + "\" is not an http(s) address; no link");
    return PrivacyConsent::Escape(text);
}

// "A", "A and B", "A, B and C": each service's name linked to its policy.
std::string PolicyLinks(const std::vector<PolicyLink>& links) {
    std::string out;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The last name gets " and ", those between get a comma. With three links, i = 1 compares
        // 2 with 3 and adds ", ", then i = 2 compares 3 with 3 and adds " and ".
        if (i > 0) out += i + 1 == links.size() ? " and " : ", ";
        out += Link(links[i].url, links[i].name);
    }
    return out;
}

// The development provider's adverts are drawn by the page itself: no network, no identifier.
constexpr std::string_view SimulatedAdverts =
    "The adverts of this build are simulated by the game itself: nothing is collected and no identifier "
    "is used, whichever you choose.";

std::string AnalyticsIntro(const ConsentServices& services) {
    return "We use " +
           PrivacyConsent::Escape(services.analytics ? services.analytics->name : "no analytics") +
           " service to collect certain analytical information necessary for us to improve this app. ";
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again and the loop ends. The searched text must not be empty, since that
// would match at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// A toggle has two positions, so an answered one never becomes Unknown; that value is left for
// questions not yet answered.
AdConsentState Answer(bool on) {
    return on ? AdConsentState::Granted : AdConsentState::Revoked;
}

} // namespace

// --- wording -------------------------------------------------------------------------------------

std::string PrivacyConsent::FirstParagraph(const ConsentServices& services) {
    // An empty advertising list is what selects the simulated-adverts wording, here and in both
    // toggle descriptions.
    if (services.advertising.empty())
        return "This build collects no information about you.\nIts adverts are simulated, and no third party "
               "is involved.";
    return "With your consent, we will collect some information in order to provide you better "
           "experience.\nOur 3-rd party providers will also collect your advertising identifier.";
}

std::string PrivacyConsent::AdsToggleOnDesc(const ConsentServices& services) {
    if (services.advertising.empty()) return std::string(SimulatedAdverts);
    return "You will receive relevant ads! Our ad providers will collect data and use a unique identifier "
           "on your device. You can review their policies: " +
           PolicyLinks(services.advertising) + ".";
}

std::string PrivacyConsent::AdsToggleOffDesc(const ConsentServices& services) {
    if (services.advertising.empty()) return std::string(SimulatedAdverts);
    return "Our ad providers will collect data and use a unique identifier on your device to show you "
           "relevant ads. Here're their policies: " +
           PolicyLinks(services.advertising) + ".";
}

// The result still holds the placeholder as its link target. BuildDialog swaps in the checked
// address; any other caller has to do the same before showing the text.
std::string PrivacyConsent::AnalyticsToogleDesc(const ConsentServices& services) {
    return AnalyticsIntro(services) + "You can opt-out of this use by visiting <a href=\"" +
           AnalyticsUrlPlaceholder + "\">this link</a>.";
}

std::string PrivacyConsent::AnalyticsToggleUnavailDesc(const ConsentServices& services) {
    // With no analytics service this is an empty link, whose address Link refuses, so plain text
    // results and a warning is logged.
    const PolicyLink provider = services.analytics.value_or(PolicyLink{});
    return AnalyticsIntro(services) +
           "You can opt-out of this use by visiting an opt-out URL, which unfortunately <b>can't be fetched "
           "now</b>. But you can opt-out later in the <b>Settings</b>. For more information read: " +
           Link(provider.url, provider.name + " Privacy Policy ");
}

std::string PrivacyConsent::SecondParagraph(const ConsentServices& services) {
    return "For more information, please visit <b>" + Link(services.privacyPolicyUrl, "Privacy Policy") +
           "</b>.\nBy click button below, <b>you certify that you have read, understood and accepted above "
           "Privacy Policy. </b>";
}

const ConsentServices& PrivacyConsent::DialogServices() {
    return State().services;
}

// Going through State() first lets a pending change of runtime reset the state before the services
// are set; otherwise the next access would throw them away.
void PrivacyConsent::UseDialogServices(ConsentServices services) {
    State().services = std::move(services);
}

// --- the stored answer ---------------------------------------------------------------------------

const std::string& PrivacyConsent::PolicyPrefsKey() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::string key = Player::GameKey + "_Privacy";
    return key;
}

// The ordered JSON type writes members in the order they are added here. An analytics answer of
// Granted appends "analytics":1, while Unknown leaves the member out and reads back as the
// default.
std::string PrivacyConsent::ToJson(const SavedConsent& consent) {
    nlohmann::ordered_json j;
    j["advertising"] = static_cast<int>(consent.advertising);
    j["wasConsentShown"] = consent.wasConsentShown;
    if (consent.analytics != AdConsentState::Unknown) j["analytics"] = static_cast<int>(consent.analytics);
    return j.dump();
}

std::optional<PrivacyConsent::SavedConsent> PrivacyConsent::FromJson(std::string_view text) {
    // The last argument turns exceptions off: bad text gives a discarded value, which is checked
    // next.
    const auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    // Missing members keep their defaults; a member of the wrong kind makes the text unreadable.
    SavedConsent consent;
    for (auto [key, state] :
         {std::pair{"advertising", &consent.advertising}, {"analytics", &consent.analytics}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_number_integer()) return std::nullopt;
        // The range check comes before the cast, so only 0, 1 and 2 become states and a stored 3
        // makes the whole record unreadable. An unsigned number too large for 64 signed bits turns
        // negative here and is refused as well.
        const auto v = it->get<std::int64_t>();
        if (v < 0 || v > static_cast<int>(AdConsentState::Revoked)) return std::nullopt;
        *state = static_cast<AdConsentState>(v);
    }
    if (auto it = j.find("wasConsentShown"); it != j.end()) {
        if (!it->is_boolean()) return std::nullopt;
        consent.wasConsentShown = it->get<bool>();
    }
    return consent;
}

const PrivacyConsent::SavedConsent& PrivacyConsent::Consent() {
    return State().consent;
}

const std::optional<std::string>& PrivacyConsent::OptOutUrl() {
    return State().optOutUrl;
}

bool PrivacyConsent::IsDialogShowing() {
    return State().dialogShowing;
}

// The next generation is worked out before the state is overwritten. A fresh state starts at 1
// again, so without carrying the number on, a request from an earlier game could match the new
// one.
void PrivacyConsent::Reset() {
    ConsentState& s = Stored();
    const std::uint64_t next = s.generation + 1;
    s = ConsentState{};
    s.generation = next;
}

// --- operations ----------------------------------------------------------------------------------

bool PrivacyConsent::IsConsentNeeded() {
    // The stored text replaces whatever answer was in memory. An address that is still unknown or
    // whose last fetch failed is asked for again, without waiting for the reply, and the loaded
    // answer is applied before returning.
    ConsentState& s = State();
    Engine::Services* services = Services();
    std::optional<SavedConsent> stored;
    if (services && services->preferences)
        if (auto text = services->preferences->Get(PolicyPrefsKey())) stored = FromJson(*text);
    // Nothing stored, or a text that cannot be read: as on a fresh install.
    s.consent = stored.value_or(SavedConsent{});
    // Without an analytics service there is no opt-out page to ask for.
    if (s.services.analytics && (!s.optOutUrl || s.optOutUrl->empty())) FetchOptOutUrl();
    ApplyConsent();
    return !s.consent.wasConsentShown;
}

void PrivacyConsent::FetchOptOutUrl(std::function<void(const std::string&)> onSuccess,
                                    std::function<void(const std::string&)> onFailure) {
    Engine::Services* services = Services();
    if (!services || !services->analytics) {
        Engine::Log::Warning("PrivacyConsent: no analytics service to ask for the opt-out address");
        return;
    }
    // The callback may run after this game has ended. It carries the generation by value and looks
    // the state up anew, so an answer for an earlier state is dropped without calling either
    // action.
    const std::uint64_t generation = State().generation;
    services->analytics->FetchOptOutUrl([generation, onSuccess = std::move(onSuccess),
                                         onFailure = std::move(onFailure)](bool ok, std::string urlOrError) {
        ConsentState& s = State();
        if (s.generation != generation) return;
        if (ok) {
            s.optOutUrl = urlOrError;
            if (onSuccess) onSuccess(urlOrError);
        } else {
            // An empty string records that the fetch was answered but failed. BuildDialog then
            // uses the text without an opt-out link, and IsConsentNeeded tries again.
            s.optOutUrl = std::string();
            Engine::Log::Warning("PrivacyConsent: the opt-out address could not be fetched: " + urlOrError);
            if (onFailure) onFailure(urlOrError);
        }
    });
}

void PrivacyConsent::ApplyConsent() {
    const ConsentState& s = State();
    Engine::Services* services = Services();
    if (!services) return;
    // Unknown sends nothing at all, which differs from a refusal: Revoked calls SetConsent(false).
    if (s.consent.advertising != AdConsentState::Unknown && services->adverts)
        services->adverts->SetConsent(s.consent.advertising == AdConsentState::Granted);
    if (s.services.analytics && s.consent.analytics != AdConsentState::Unknown && services->analytics)
        services->analytics->SetCollection(s.consent.analytics == AdConsentState::Granted);
}

PrivacyDialog PrivacyConsent::BuildDialog() {
    return BuildDialog(State().services);
}

// The wording comes from the services passed in, the toggle positions from the stored answer.
// Elements appear in the order they are added: introduction, toggles, policy text, button.
PrivacyDialog PrivacyConsent::BuildDialog(const ConsentServices& services) {
    const ConsentState& s = State();
    PrivacyDialog dialog;
    dialog.title = Title;
    dialog.AddText(FirstParagraph(services));

    PrivacyDialog::Toggle ads;
    ads.id = AdsToggleId;
    ads.title = AdsToggleTitle;
    ads.onDescription = AdsToggleOnDesc(services);
    ads.offDescription = AdsToggleOffDesc(services);
    ads.descriptionFollowsState = true;
    ads.changeable = true;
    // Advertising starts off unless it was granted, so Unknown shows as off; the analytics toggle
    // below treats Unknown as on.
    ads.value = s.consent.advertising == AdConsentState::Granted;
    dialog.AddToggle(std::move(ads));

    // A build without an analytics service has nothing to switch off and no opt-out to offer.
    if (services.analytics) {
        PrivacyDialog::Toggle analytics;
        analytics.id = AnalyticsToggleId;
        analytics.title = AnalyticsToggleTitle;
        analytics.descriptionFollowsState = false;
        analytics.changeable = true;
        // On until the player switched it off, then as they left it.
        analytics.value = s.consent.analytics != AdConsentState::Revoked;
        // The fetched address goes into the link only when it is an http(s) address; anything else
        // (not fetched yet, failed, or some other text) gets the text without it.
        std::optional<std::string> target = s.optOutUrl ? LinkTarget(*s.optOutUrl) : std::nullopt;
        if (target) {
            analytics.onDescription = AnalyticsToogleDesc(services);
            ReplaceAll(analytics.onDescription, AnalyticsUrlPlaceholder, *target);
        } else {
            // Only a non-empty address that was refused is worth a warning. Not fetched yet is an
            // ordinary state, and a failed fetch was logged when it happened.
            if (s.optOutUrl && !s.optOutUrl->empty())
                Engine::Log::Warning(
                    "PrivacyConsent: the opt-out address is not an http(s) address; not linked");
            analytics.onDescription = AnalyticsToggleUnavailDesc(services);
        }
        analytics.offDescription = analytics.onDescription;
        dialog.AddToggle(std::move(analytics));
    }

    dialog.AddText(SecondParagraph(services));
    dialog.AddButton(
        {AcceptButtonId, ButtonTitle, Engine::Color{255, 255, 255, 255}, Engine::Color{66, 179, 255, 255}});
    return dialog;
}

void PrivacyConsent::ShowDialog(std::function<void()> onConsent) {
    ConsentState& s = State();
    if (s.dialogShowing) {
        Engine::Log::Info("PrivacyConsent: the dialog is already showing");
        return;
    }
    Engine::Services* services = Services();
    if (!services || !services->consentDialog) {
        Engine::Log::Error("PrivacyConsent: no consent dialog to show");
        return;
    }
    const PrivacyDialog dialog = BuildDialog();
    // Set before Show, so that an answer arriving during that call can clear it and is not
    // overwritten afterwards.
    s.dialogShowing = true;
    const std::uint64_t generation = s.generation;
    // The host calls back once per pressed button; only the first answer of this showing counts.
    auto completed = std::make_shared<bool>(false);
    services->consentDialog->Show(dialog, [generation, completed, onConsent = std::move(onConsent)](
                                              const Engine::IConsentDialog::Answer& answer) {
        // The flag is shared through a pointer so that copies of this callback see the same value.
        // The generation check drops answers to a dialog opened before a Reset.
        if (*completed || State().generation != generation) return;
        *completed = true;
        // Cleared before the answer is handled, so onConsent can open another dialog. It runs last
        // and therefore finds the new answer stored and applied.
        State().dialogShowing = false;
        ConsentCompleted(answer);
        if (onConsent) onConsent();
    });
}

void PrivacyConsent::ShowConsent() {
    ShowDialog();
}

void PrivacyConsent::ConsentCompleted(const Engine::IConsentDialog::Answer& results) {
    ConsentState& s = State();
    // Toggles are matched by id. One that is missing from the answer keeps its earlier state, and
    // unknown ids are ignored.
    for (const auto& toggle : results.toggles) {
        if (toggle.id == AdsToggleId) s.consent.advertising = Answer(toggle.value);
        // Kept and honoured only where the dialog showed it.
        if (toggle.id == AnalyticsToggleId && s.services.analytics)
            s.consent.analytics = Answer(toggle.value);
    }
    s.consent.wasConsentShown = true;
    if (Engine::Services* services = Services(); services && services->preferences) {
        // Persist is tried only if Set succeeded. A failure of either is logged, but the answer
        // still holds for this run because it is in memory and gets applied below.
        if (!services->preferences->Set(PolicyPrefsKey(), ToJson(s.consent)) ||
            !services->preferences->Persist())
            Engine::Log::Error(
                "PrivacyConsent: the answer could not be stored; it is asked again next start");
    }
    ApplyConsent();
}

// --- markup --------------------------------------------------------------------------------------

std::string PrivacyConsent::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the "&" of an inserted entity is not escaped again: "a<b"
    // becomes "a&lt;b".
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> PrivacyConsent::LinkTarget(std::string_view url) {
    auto startsWith = [url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            // Only the address is lowered, so the scheme passed in must be lower case. The
            // conversion covers ASCII letters and does not depend on the locale.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i]) return false;
        }
        return true;
    };
    std::size_t rest = 0;
    if (startsWith("https://"))
        rest = 8;
    else if (startsWith("http://"))
        rest = 7;
    else
        return std::nullopt;
    // A host must follow the scheme.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#' || url[rest] == ':')
        return std::nullopt;
    // No blanks or control characters anywhere: they end an address or smuggle in a new line.
    for (char c : url) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and reject them
        // as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;
    }
    return Escape(url);
}
