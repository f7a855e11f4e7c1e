#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/BigNumberPostfix.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The development console: buttons that grant currencies (development builds only), save, reset
// all progress (after a question) and end the tutorial, and the trace lines of the game, the last
// MaxLines of them, each on a line of its own after "- ".
class DebugWindow : public UIWindow {
public:
    static constexpr std::size_t MaxLines = 500;
    static constexpr const char* ResetQuestion = "Do you want to reset your WHOLE progress?";

    Engine::Button* hardReset = nullptr;
    Engine::Button* saveButton = nullptr;
    Engine::Button* add10kGold = nullptr;
    Engine::Button* add1mGold = nullptr;
    Engine::Button* add1bGold = nullptr;
    Engine::Button* add1tGold = nullptr;
    Engine::Button* orcCoin = nullptr;
    Engine::Button* humanCoin = nullptr;
    Engine::Button* elvenCoin = nullptr;
    Engine::Button* undeadCoin = nullptr;
    Engine::Button* gemCoin = nullptr;
    Engine::Button* ancientCoin = nullptr;
    Engine::Button* goddessCoin = nullptr;
    Engine::Button* endTutBtn = nullptr;
    Engine::Button* refreshTutBtn = nullptr;
    Engine::Text* consoleText = nullptr;

    // Appends "\n- " + text; past MaxLines the oldest line goes.
    void AddConsoleText(std::string_view text);
    const std::string& ConsoleText() const { return _text; }

    // Granting: only in a development build; otherwise the window closes and nothing is given.
    void GiveMoney(float value, BigNumberPostfix postfix);
    void GiveCurrency(CurrencyType type, const BigNumber& value);
    // Asks first; accepted, it is the settings window's full reset.
    void HardReset();
    void EndTutorial();
    void RefreshTutorialButtons();
    void SaveRecord();

protected:
    void OnStart() override;

private:
    bool Allowed();
    void ShowText();
    std::deque<std::string> _lines;
    std::string _text;
};

} // namespace UI::Windows
