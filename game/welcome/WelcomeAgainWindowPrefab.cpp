/*
 * Builds the welcome window's texts, the advert offer and the accept button, and connects the
 * buttons to WatchAnAd and CloseWindow. The texts that depend on a payout stay empty until
 * ShowPayout fills them.
 */
#include "game/welcome/WelcomeAgainWindowPrefab.hpp"

#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

Windows::WelcomeAgainWindow& BuildWelcomeAgainWindow(Engine::GameObject& parent) {
    auto& w = BuildWindow<Windows::WelcomeAgainWindow>(parent, {"Welcome back!", "Close", ""});
    w.awayText = &MakeText(w.Object(), "awayText", "", "away");
    w.earnedHint =
        &MakeText(w.Object(), "hint", "While you were away, your kingdom earned:", "hint").Object();
    // One line per amount: the text keeps its line breaks.
    w.earnMoneyText = &MakeText(w.Object(), "earnMoneyText", "", "earnings");
    w.rateText = &MakeText(w.Object(), "rateText", "", "rate");

    Engine::GameObject& advert = w.Object().CreateChild("advertObjects");
    advert.SetClass("advert-offer");
    MakeText(advert, "hint", "Watch an ad to receive all of it once more.", "hint");
    auto& watch = MakeButton(advert, "watchAdButton", "Watch an ad", "accept");
    // The capture refers to the window component, not to the local name, so it holds after this
    // function returns, for as long as the window exists.
    watch.AddListener([&w] { w.WatchAnAd(); });
    w.advertObjects.push_back(&advert);

    auto& accept = MakeButton(w.Object(), "acceptButton", "Accept", "accept");
    accept.AddListener([&w] { w.CloseWindow(); });
    w.acceptButton = &accept.Object();
    // Hidden at first; SetWindow and ShowPayout decide which controls a showing has.
    w.acceptButton->SetActive(false);
    return w;
}

} // namespace UI::Prefabs
