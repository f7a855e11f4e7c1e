#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"
#include "game/flow/CurrencyProto.hpp"
#include "game/flow/GameManager.hpp"
#include "game/ui/UIWindow.hpp"

class AdRequestWindow;

namespace UI::Windows {

// Shows what the kingdom earned while the player was away. After an absence it offers a rewarded
// advert that pays every listed amount once more; the shop's bought payout shows an accept button
// instead. Not a game window: opening others never closes it.
class WelcomeAgainWindow : public UIWindow {
public:
    // How long the player was away, and at what rate that time paid (or why it paid nothing).
    Engine::Text* awayText = nullptr;
    Engine::Text* rateText = nullptr;
    // "While you were away, your kingdom earned:", shown above a list that has something in it.
    Engine::GameObject* earnedHint = nullptr;
    Engine::Text* earnMoneyText = nullptr;
    // What the current showing paid, in listing order.
    std::vector<CurrencyProto> earnCurrency;
    // The controls that offer the advert.
    std::vector<Engine::GameObject*> advertObjects;
    Engine::GameObject* acceptButton = nullptr;
    // The advert request panel; when not set, the one the window registry knows.
    AdRequestWindow* requestWindow = nullptr;

    // Prepares a new showing: advert controls unless itemshop, the accept button only for
    // itemshop, the text and the list emptied.
    void SetWindow(bool itemshop);
    // A new showing of what was paid, with how long and at what rate, opened. An absence that paid
    // nothing says why, with the accept button instead of the advert offer.
    void ShowPayout(const OfflineReward& reward);
    // The lines above and below the list, in the player's notation.
    static std::string AwayLine(const OfflineReward& reward);
    static std::string RateLine(const OfflineReward& reward);
    // Lists an amount of 1 or more ("+ <value> <currency name>" and a line break); smaller ones are
    // ignored.
    void AddCurrency(CurrencyProto currency);
    // Asks for a rewarded advert; when it was watched to the end, the window closes and the amounts
    // of this showing are paid once more, then the list is emptied.
    void WatchAnAd();

private:
    AdRequestWindow* RequestWindow();
    // Counts showings, so an advert watched for one showing never pays the list of a later one.
    std::uint64_t _showing = 0;
};

} // namespace UI::Windows
