/*
 * Tests the privacy consent from the stored answer to the dialog and back. IsConsentNeeded reads
 * the stored record, hands known choices to the ads and analytics fakes and says whether the
 * dialog must show; pressing Accept stores the new answer, passes it on and starts the game.
 * PrivacyConsent keeps its state in statics, so Reset stands for a new start while the host's
 * preferences carry over. Tests of a build with services call Publish before IsConsentNeeded,
 * since that call is also what asks for the opt-out address.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game/consent/PrivacyConsent.hpp"
#include "game/player/Player.hpp"
#include "tests/support/HeadlessHost.hpp"

using Testing::HeadlessHost;
using Toggle = Engine::IConsentDialog::Toggle;
using Answer = Engine::IConsentDialog::Answer;

namespace {

// A game start as far as consent goes: a fresh run over the same store.
class ConsentTest : public ::testing::Test {
protected:
    // The consent state is static and would leak from one test into the next. The host is a member
    // of the fixture, so it is already alive here and still alive in TearDown.
    void SetUp() override { PrivacyConsent::Reset(); }
    void TearDown() override { PrivacyConsent::Reset(); }

    // Gives the raw text, so the tests pin the exact JSON, including the order of its members; it
    // is empty when nothing was stored.
    std::optional<std::string> Stored() { return host.preferences.Get(PrivacyConsent::PolicyPrefsKey()); }
    void Store(const std::string& text) { host.preferences.Set(PrivacyConsent::PolicyPrefsKey(), text); }
    // The answer carries both toggles even where the dialog shows no analytics toggle, which lets
    // a test check that the extra one is ignored.
    static Answer Accept(bool ads, bool analytics = true) {
        return {PrivacyConsent::AcceptButtonId,
                {{PrivacyConsent::AdsToggleId, ads}, {PrivacyConsent::AnalyticsToggleId, analytics}}};
    }
    // The dialog must have the analytics toggle, as the pointer is not checked. The result refers
    // into the dialog, so with a temporary dialog it may be used only within the same expression.
    static const PrivacyDialog::Toggle& AnalyticsToggle(const PrivacyDialog& d) {
        return *d.FindToggle(PrivacyConsent::AnalyticsToggleId);
    }
    // A published build's settings: three advertising services and an analytics service.
    static ConsentServices Published() {
        ConsentServices s;
        s.privacyPolicyUrl = "https://thornvale.example/privacy";
        // The order of this list is the order in which the advertising text names the services.
        s.advertising = {{"AdMob", "https://ads.example/partners"},
                         {"Unity Ads", "https://adservice.example/privacy"},
                         {"Facebook", "https://social.example/privacy"}};
        // Having a value here is what gives the dialog its second toggle and the start its request
        // for an opt-out address.
        s.analytics = PolicyLink{"Unity Analytics", "https://analytics.example/privacy"};
        return s;
    }
    void Publish() { PrivacyConsent::UseDialogServices(Published()); }

    HeadlessHost host;
};

// Every paragraph may hold only <b>…</b> and <a href="http(s)://…">…</a>, properly nested.
::testing::AssertionResult OnlyAllowedMarkup(const std::string& text) {
    // The groups are the slash, the name and the rest: "</b>" gives "/", "b" and an empty text,
    // while an opening link gives an empty text, "a" and its attributes with the leading space.
    static const std::regex tag(R"(<(/?)([a-zA-Z]+)([^>]*)>)");
    // A stack of the tags still open, innermost last. A closing tag must match the last one, so a
    // "</b>" that comes while a link inside it is open fails.
    std::vector<std::string> open;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string closing = (*it)[1], name = (*it)[2], attrs = (*it)[3];
        if (name != "b" && name != "a")
            return ::testing::AssertionFailure() << "tag <" << name << "> in: " << text;
        if (!closing.empty()) {
            if (open.empty() || open.back() != name)
                return ::testing::AssertionFailure() << "unbalanced </" << name << "> in: " << text;
            open.pop_back();
            continue;
        }
        if (name == "a" &&
            !std::regex_match(attrs, std::regex(R"( href="https?://[^"<> ]+")", std::regex::icase)))
            return ::testing::AssertionFailure() << "link target" << attrs << " in: " << text;
        if (name == "b" && !attrs.empty()) return ::testing::AssertionFailure() << "<b" << attrs << ">";
        open.push_back(name);
    }
    if (!open.empty())
        return ::testing::AssertionFailure() << "unclosed <" << open.back() << "> in: " << text;
    return ::testing::AssertionSuccess();
}

TEST_F(ConsentTest, FirstStartAsksBeforeAnythingAndStoresTheAnswerForTheNextStart) {
    // The call does more than answer: it loads the stored record and would pass a known choice on.
    // Here there is no record, so the ads package must hear nothing.
    EXPECT_TRUE(PrivacyConsent::IsConsentNeeded());
    EXPECT_FALSE(host.adverts.consent.has_value()) << "an unknown answer is not handed to the ads package";
    EXPECT_TRUE(host.analytics.pending.empty())
        << "this build has no analytics: no opt-out address to ask for";

    int started = 0;
    PrivacyConsent::ShowDialog([&started] { ++started; });
    ASSERT_EQ(host.consentDialog.shown.size(), 1u);
    // Lets the game run on with the dialog open, to show that passing time alone does not call the
    // callback.
    host.Advance(5);
    EXPECT_EQ(started, 0) << "nothing starts before Accept";
    EXPECT_FALSE(Stored());

    ASSERT_TRUE(host.consentDialog.Press(Accept(false)));
    EXPECT_EQ(started, 1);
    // In the record 1 is a granted choice and 2 a refused one. Accept(false) also sent analytics
    // as on, but this build has no such toggle, so no member is written for it.
    EXPECT_EQ(Stored(), R"({"advertising":2,"wasConsentShown":true})");
    EXPECT_EQ(host.adverts.consent, false);
    EXPECT_EQ(PrivacyConsent::PolicyPrefsKey(), Player::GameKey + "_Privacy");

    // The next start: no dialog, and the revocation is applied again.
    PrivacyConsent::Reset();
    // Clears what the fake remembers, so the false seen below can only come from the new start.
    host.adverts.consent.reset();
    EXPECT_FALSE(PrivacyConsent::IsConsentNeeded());
    EXPECT_EQ(host.adverts.consent, false);
    EXPECT_EQ(host.consentDialog.shown.size(), 1u);
}

TEST_F(ConsentTest, ALaterShowingSwitchesTheAnswer) {
    // The record has to be in place before IsConsentNeeded, which is the call that reads it.
    Store(R"({"advertising":2,"wasConsentShown":true})");
    ASSERT_FALSE(PrivacyConsent::IsConsentNeeded());
    // The control in the scene that shows the dialog again.
    host.Runtime().CreateObject("Privacy").AddComponent<PrivacyConsent>()->ShowConsent();
    ASSERT_EQ(host.consentDialog.shown.size(), 1u);
    const auto* shownAds = host.consentDialog.shown[0].FindToggle("consent-toggle-ads");
    ASSERT_NE(shownAds, nullptr);
    EXPECT_FALSE(shownAds->value) << "the stored revocation shows as off";
    host.consentDialog.Press(Accept(true, false));
    EXPECT_EQ(Stored(), R"({"advertising":1,"wasConsentShown":true})")
        << "this build has no analytics toggle: an answer for one is not kept";
    EXPECT_EQ(host.adverts.consent, true);
    EXPECT_FALSE(host.analytics.collection.has_value());

    // An answer without the advertising toggle keeps the stored choice.
    PrivacyConsent::ShowDialog();
    // With no toggles in the answer, advertising stays 1 from the press before; a missing toggle
    // does not count as switched off.
    host.consentDialog.Press({PrivacyConsent::AcceptButtonId, {}});
    EXPECT_EQ(Stored(), R"({"advertising":1,"wasConsentShown":true})");
}

TEST_F(ConsentTest, WithAnAnalyticsServiceItsToggleIsStoredBesideTheAdvertisingAnswerAndHonoured) {
    Publish();
    ASSERT_TRUE(PrivacyConsent::IsConsentNeeded());
    EXPECT_EQ(host.analytics.pending.size(), 1u) << "the opt-out address is asked for";
    PrivacyConsent::ShowDialog();
    EXPECT_TRUE(host.consentDialog.shown[0].FindToggle(PrivacyConsent::AnalyticsToggleId)->value)
        << "on until switched off";
    ASSERT_TRUE(host.consentDialog.Press(Accept(false, false)));
    // The analytics choice uses the same numbers as advertising and is written after the two older
    // members.
    EXPECT_EQ(Stored(), R"({"advertising":2,"wasConsentShown":true,"analytics":2})");
    EXPECT_EQ(host.analytics.collection, false);

    // The next start hands it over again, and the dialog shows it as it was left.
    PrivacyConsent::Reset();
    // The services are set again after the Reset and before IsConsentNeeded, so that this start
    // too knows of an analytics service to hand the stored choice to.
    Publish();
    host.analytics.collection.reset();
    EXPECT_FALSE(PrivacyConsent::IsConsentNeeded());
    EXPECT_EQ(host.analytics.collection, false);
    PrivacyConsent::ShowDialog();
    EXPECT_FALSE(host.consentDialog.shown[1].FindToggle(PrivacyConsent::AnalyticsToggleId)->value);
    // Advertising stays refused while analytics is switched on, which shows that the two choices
    // are stored independently.
    ASSERT_TRUE(host.consentDialog.Press(Accept(false, true)));
    EXPECT_EQ(Stored(), R"({"advertising":2,"wasConsentShown":true,"analytics":1})");
    EXPECT_EQ(host.analytics.collection, true);
}

TEST_F(ConsentTest, TheDialogCannotBeStackedAndCompletesOnce) {
    // Called for its effect of loading the record; the result does not matter here.
    PrivacyConsent::IsConsentNeeded();
    int started = 0;
    PrivacyConsent::ShowDialog([&started] { ++started; });
    // Adding 100 tells the two callbacks apart: if this one ever ran, started could not end at 1.
    PrivacyConsent::ShowDialog([&started] { started += 100; });
    ASSERT_EQ(host.consentDialog.shown.size(), 1u) << "a second request while it shows is dropped";

    // A host that reports the press twice still starts the game once.
    auto done = host.consentDialog.pending.front();
    done(Accept(true));
    // The late refusal must change neither the count nor the record, which keeps the 1 from the
    // first answer.
    done(Accept(false));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Stored(), R"({"advertising":1,"wasConsentShown":true})");
    EXPECT_FALSE(PrivacyConsent::IsDialogShowing());
}

// Uses no fixture, as it needs two hosts one after the other. Reset is not called either:
// replacing the host has to be enough to drop the open dialog and its callback.
TEST(ConsentGames, EachGameStartsAfreshEvenWhenTheLastOneLeftItsDialogOpen) {
    {
        HeadlessHost first;
        ASSERT_TRUE(PrivacyConsent::IsConsentNeeded());
        PrivacyConsent::ShowDialog();
        first.analytics.Answer(true, "https://analytics.example/optout");
        ASSERT_TRUE(PrivacyConsent::IsDialogShowing());
    }
    HeadlessHost second;
    EXPECT_FALSE(PrivacyConsent::IsDialogShowing());
    EXPECT_FALSE(PrivacyConsent::OptOutUrl().has_value()) << "the address is fetched again at every start";
    int started = 0;
    // Had the first game's dialog still counted as open, this request would be dropped and the
    // press below would start nothing.
    PrivacyConsent::ShowDialog([&started] { ++started; });
    ASSERT_TRUE(second.consentDialog.Press({PrivacyConsent::AcceptButtonId, {}}));
    EXPECT_EQ(started, 1);
}

// What is stored decides whether the dialog shows and what the ads package is told.
struct StoredCase {
    // Null stands for no record at all, as on a first start.
    const char* text;
    bool needed;
    // Empty when the ads package must be told nothing, which is different from being told false.
    std::optional<bool> adsConsent;
};

// WithParamInterface adds only the parameter. ConsentTest already derives from ::testing::Test,
// and TestWithParam would bring in that base a second time.
class StoredConsentTest : public ConsentTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredConsentTest, DecidesTheDialogAndTheAdsConsent) {
    const StoredCase& c = GetParam();
    // A null text must not reach Store, whose std::string parameter cannot be made from it.
    if (c.text) Store(c.text);
    EXPECT_EQ(PrivacyConsent::IsConsentNeeded(), c.needed);
    EXPECT_EQ(host.adverts.consent, c.adsConsent);
}

// A record is taken or refused as a whole. With "analytics":3 the valid "advertising":1 beside it
// is dropped too, so the ads package is told nothing. A missing member is no error:
// {"advertising":1} still hands over true, though the dialog is needed because wasConsentShown
// defaults to false. Types are strict, so "1" is not 1 and 1 is not true.
INSTANTIATE_TEST_SUITE_P(
    Consent, StoredConsentTest,
    ::testing::Values(
        StoredCase{nullptr, true, std::nullopt},
        StoredCase{R"({"advertising":1,"wasConsentShown":true})", false, true},
        StoredCase{R"({"advertising":2,"wasConsentShown":true})", false, false},
        // Missing members keep their defaults.
        StoredCase{R"({"wasConsentShown":true})", false, std::nullopt},
        StoredCase{R"({"advertising":1})", true, true},
        // Unreadable texts count as no record: the dialog shows again.
        StoredCase{"not json", true, std::nullopt}, StoredCase{"[1,true]", true, std::nullopt},
        StoredCase{R"({"advertising":7,"wasConsentShown":true})", true, std::nullopt},
        StoredCase{R"({"advertising":"1","wasConsentShown":true})", true, std::nullopt},
        StoredCase{R"({"advertising":1,"wasConsentShown":1})", true, std::nullopt},
        StoredCase{R"({"advertising":1,"wasConsentShown":true,"analytics":2})", false, true},
        StoredCase{R"({"advertising":1,"wasConsentShown":true,"analytics":3})", true, std::nullopt},
        StoredCase{R"({"advertising":1,"wasConsentShown":true,"analytics":false})", true, std::nullopt}));

TEST_F(ConsentTest, ThisBuildSaysItsAdvertsAreSimulatedAndHasNoAnalyticsToggle) {
    PrivacyConsent::IsConsentNeeded();
    const PrivacyDialog d = PrivacyConsent::BuildDialog();
    using Kind = PrivacyDialog::Element::Kind;
    EXPECT_EQ(d.title, "Privacy Policy");
    // Text, advertising toggle, text and button; a build with an analytics service has one more
    // toggle after the first.
    ASSERT_EQ(d.elements.size(), 4u);
    EXPECT_EQ(d.elements[0].text,
              "This build collects no information about you.\nIts adverts are simulated, and no third party "
              "is involved.");
    ASSERT_EQ(d.elements[1].kind, Kind::Toggle);
    const PrivacyDialog::Toggle& ads = d.elements[1].toggle;
    EXPECT_EQ(ads.id, "consent-toggle-ads");
    // With nothing stored the advertising toggle starts off, while the analytics toggle of a
    // published build starts on.
    EXPECT_FALSE(ads.value);
    for (bool on : {true, false})
        EXPECT_EQ(ads.Description(on),
                  "The adverts of this build are simulated by the game itself: nothing is "
                  "collected and no identifier is used, whichever you choose.");
    EXPECT_EQ(d.FindToggle(PrivacyConsent::AnalyticsToggleId), nullptr);
    EXPECT_EQ(d.elements[2].kind, Kind::Text);
    // rfind with position 0 can match only at the start of the text, so this is a test for a
    // prefix that does not scan the rest.
    EXPECT_EQ(d.elements[2].text.rfind("For more information, please visit <b><a href=\"", 0), 0u);
    EXPECT_EQ(d.elements[3].kind, Kind::Button);
    for (const std::string& text : d.Texts()) {
        EXPECT_EQ(text.find("opt-out"), std::string::npos) << text;
        EXPECT_TRUE(OnlyAllowedMarkup(text)) << text;
    }
}

TEST(ConsentServices, ReadTheBuildSettingsForm) {
    EXPECT_EQ(ConsentServices::ParseList(""), std::vector<PolicyLink>{});
    // Entries are split at "|" and each at its first "=", so the address of "B B" keeps the "=" in
    // "?x=1". Spaces within a name are kept.
    EXPECT_EQ(ConsentServices::ParseList("A=https://a.example|B B=https://b.example/p?x=1"),
              (std::vector<PolicyLink>{{"A", "https://a.example"}, {"B B", "https://b.example/p?x=1"}}));
    // Entries without a name or an address are left out.
    EXPECT_EQ(ConsentServices::ParseList("=https://x.example|C|D=|E=https://e.example"),
              (std::vector<PolicyLink>{{"E", "https://e.example"}}));
    const ConsentServices build = ConsentServices::OfThisBuild();
    EXPECT_TRUE(build.advertising.empty()) << "the web build's adverts are the development provider's";
    EXPECT_FALSE(build.analytics.has_value());
}

TEST_F(ConsentTest, APublishedBuildNamesItsServicesInTheDialogsOrder) {
    Publish();
    // Stored before the load below, so that the advertising toggle is built from a granted answer.
    Store(R"({"advertising":1,"wasConsentShown":true})");
    PrivacyConsent::IsConsentNeeded();
    const PrivacyDialog d = PrivacyConsent::BuildDialog();
    using Kind = PrivacyDialog::Element::Kind;
    EXPECT_EQ(d.title, "Privacy Policy");
    ASSERT_EQ(d.elements.size(), 5u);
    EXPECT_EQ(d.elements[0].kind, Kind::Text);
    EXPECT_EQ(d.elements[0].text,
              "With your consent, we will collect some information in order to provide you "
              "better experience.\nOur 3-rd party providers will also collect your "
              "advertising identifier.");
    ASSERT_EQ(d.elements[1].kind, Kind::Toggle);
    const PrivacyDialog::Toggle& ads = d.elements[1].toggle;
    EXPECT_EQ(ads.id, "consent-toggle-ads");
    EXPECT_EQ(ads.title, "Advertising");
    EXPECT_TRUE(ads.value) << "on exactly when the stored answer is Granted";
    EXPECT_TRUE(ads.descriptionFollowsState);
    EXPECT_EQ(ads.Description(true).rfind("You will receive relevant ads! ", 0), 0u);
    EXPECT_EQ(ads.Description(false).rfind("Our ad providers will collect data", 0), 0u);
    // These checks pin how the names are joined: a comma after the first, "and" before the last
    // and a full stop at the end, each name being a link of its own.
    EXPECT_NE(ads.Description(false).find("<a href=\"https://ads.example/partners\">AdMob</a>, <a "),
              std::string::npos);
    EXPECT_NE(ads.Description(false).find(">Unity Ads</a> and <a "), std::string::npos);
    EXPECT_NE(ads.Description(true).find(">Facebook</a>."), std::string::npos);
    ASSERT_EQ(d.elements[2].kind, Kind::Toggle);
    const PrivacyDialog::Toggle& analytics = d.elements[2].toggle;
    // The id ends in "ads" but belongs to the analytics toggle; the advertising toggle's id is the
    // one checked above.
    EXPECT_EQ(analytics.id, "consent-unity-toggle-ads");
    EXPECT_EQ(analytics.title, "Analytics*");
    // The stored record has no analytics member, so the toggle shows its default, on.
    EXPECT_TRUE(analytics.value);
    EXPECT_TRUE(analytics.changeable);
    // Unlike the advertising toggle, this one shows the same description whether it is on or off.
    EXPECT_FALSE(analytics.descriptionFollowsState);
    EXPECT_EQ(d.elements[3].kind, Kind::Text);
    EXPECT_EQ(d.elements[3].text.rfind("For more information, please visit <b><a href=\"", 0), 0u);
    EXPECT_NE(d.elements[3].text.find(">Privacy Policy</a></b>.\nBy click button below, <b>you certify"),
              std::string::npos);
    ASSERT_EQ(d.elements[4].kind, Kind::Button);
    EXPECT_EQ(d.elements[4].button.id, "accept-consent");
    EXPECT_EQ(d.elements[4].button.title, "Accept");
    // The outer parentheses are needed: without them the preprocessor would split the braced list
    // at its commas into extra macro arguments.
    EXPECT_EQ(d.elements[4].button.titleColor, (Engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(d.elements[4].button.backgroundColor, (Engine::Color{66, 179, 255, 255}));
}

// The fetched opt-out address goes into the link only when it is an http(s) address, escaped.
struct AddressCase {
    bool ok;
    // The address when ok is true, otherwise the error text, which must not show up as an address.
    const char* answer;
    const char* href; // nullptr: the text without the link
};

class OptOutAddressTest : public ConsentTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(OptOutAddressTest, LinksOnlyAnHttpAddress) {
    const AddressCase& c = GetParam();
    Publish();
    PrivacyConsent::IsConsentNeeded();
    // The first dialog is built before the answer arrives.
    EXPECT_NE(
        AnalyticsToggle(PrivacyConsent::BuildDialog()).onDescription.find("<b>can't be fetched now</b>"),
        std::string::npos);
    ASSERT_TRUE(host.analytics.Answer(c.ok, c.answer));
    // The dialog is built again because its text is fixed when it is built. The description is
    // copied, as the dialog itself is gone after this statement.
    const std::string text = AnalyticsToggle(PrivacyConsent::BuildDialog()).onDescription;
    if (c.href) {
        EXPECT_EQ(text,
                  "We use Unity Analytics service to collect certain analytical information necessary for "
                  "us to improve this app. You can opt-out of this use by visiting <a href=\"" +
                      std::string(c.href) + "\">this link</a>.");
    } else {
        EXPECT_NE(
            text.find("which unfortunately <b>can't be fetched now</b>. But you can opt-out later in the "
                      "<b>Settings</b>. For more information read: <a href=\""),
            std::string::npos)
            << text;
        EXPECT_NE(
            text.find("<a href=\"https://analytics.example/privacy\">Unity Analytics Privacy Policy </a>"),
            std::string::npos);
    }
    EXPECT_TRUE(OnlyAllowedMarkup(text));
    // OptOutUrl gives the answer as it came, unescaped and even when it is no http address; the
    // choice and the escaping happen when the dialog text is built. A failed fetch leaves an empty
    // text, not an empty optional, so it can be told from an answer still awaited.
    EXPECT_EQ(PrivacyConsent::OptOutUrl(), std::optional<std::string>(c.ok ? c.answer : ""));
}

INSTANTIATE_TEST_SUITE_P(
    Consent, OptOutAddressTest,
    ::testing::Values(AddressCase{true, "https://analytics.example/optout?id=7",
                                  "https://analytics.example/optout?id=7"},
                      AddressCase{true, "HTTP://analytics.example/", "HTTP://analytics.example/"},
                      AddressCase{true, "https://a.example/?x=1&y=\"2\"&z=<b>",
                                  "https://a.example/?x=1&amp;y=&quot;2&quot;&amp;z=&lt;b&gt;"},
                      AddressCase{true, "javascript:alert(1)", nullptr},
                      AddressCase{true, "//analytics.example/optout", nullptr},
                      AddressCase{true, "https://", nullptr},
                      AddressCase{true, "https://a.example/\" onclick=\"x()", nullptr},
                      AddressCase{true, "https://a.example/\nSet-Cookie", nullptr},
                      AddressCase{true, "", nullptr}, AddressCase{false, "network error", nullptr}));

TEST_F(ConsentTest, ADialogOpenedAfterTheAnswerShowsTheLinkAndEveryTextUsesOnlyTheAllowedMarkup) {
    Publish();
    PrivacyConsent::IsConsentNeeded();
    PrivacyConsent::ShowDialog();
    // Arrives while the first dialog is open. That dialog keeps the text it was shown with, and
    // only the next one has the link.
    host.analytics.Answer(true, "https://analytics.example/optout");
    // Closes the first dialog; a second ShowDialog while it is open would be dropped.
    host.consentDialog.Press(Accept(false));
    PrivacyConsent::ShowDialog();
    ASSERT_EQ(host.consentDialog.shown.size(), 2u);
    const auto* first = host.consentDialog.shown[0].FindToggle("consent-unity-toggle-ads");
    const auto* second = host.consentDialog.shown[1].FindToggle("consent-unity-toggle-ads");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->Description(true).find("can't be fetched now"), std::string::npos);
    EXPECT_NE(second->Description(true).find("<a href=\"https://analytics.example/optout\">this link</a>"),
              std::string::npos);
    for (const auto& shown : host.consentDialog.shown)
        for (const std::string& p : shown.Texts())
            EXPECT_TRUE(OnlyAllowedMarkup(p)) << p;
    // Answers of an earlier game change nothing in this one.
    PrivacyConsent::IsConsentNeeded();
    PrivacyConsent::Reset();
    Publish();
    // This start has not called IsConsentNeeded yet, so it has asked for no address, and an answer
    // that comes now must leave the optional empty.
    host.analytics.Answer(true, "https://late.example/");
    EXPECT_FALSE(PrivacyConsent::OptOutUrl().has_value());
}

} // namespace
