#include "tools/play/WelcomeBackActions.hpp"

#include "game/welcome/WelcomeAgainWindow.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {
constexpr const char* CloseButton = "UI/Windows/WelcomeAgainWindow/closeButton";
}

bool WelcomeBackActions::Tend(Driver& driver, const Style& /*style*/) {
    UI::Windows::WelcomeAgainWindow* window = driver.Scene().welcomeAgainWindow;
    if (!window || !window->Object().ActiveSelf()) return false;
    // It blocks the clicks behind it from the moment it shows; it can be closed once it is open.
    if (window->GetState() == UI::UIWindow::State::Closing) return false;
    if (!driver.WaitFor([window] { return window->IsOpen(); }, 2)) return false;
    double gold = 0;
    for (const CurrencyProto& paid : window->earnCurrency)
        if (paid.Type == CurrencyType::NormalCoin) gold += Driver::ToDouble(paid.Value);
    driver.Event("welcome", {{"gold", gold}});
    return driver.Click(CloseButton);
}

} // namespace Play
