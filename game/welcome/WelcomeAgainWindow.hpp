#pragma once
#include <cstdint>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"
#include "game/flow/CurrencyProto.hpp"
#include "game/ui/UIWindow.hpp"

class AdRequestWindow;

namespace UI::Windows {

// Shows what the kingdom earned while the player was away. After an absence it offers a rewarded
// advert that pays every listed amount once more; the shop's bought payout shows an accept button
// instead. Not a game window: opening others never closes it.
class WelcomeAgainWindow : public UIWindow {
public:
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
    // A new showing of what was paid, opened.
    void ShowPayout(bool itemshop, const std::vector<CurrencyProto>& paid);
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
