#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/Utils/Singleton.hpp"
#include "game/debug/DebugWindow.hpp"

// The development console's end of the trace lines: the game's ConsoleWrite comes here. Lines
// written while there is no window wait in a buffer (the last MaxLines) and go to the window when
// it is set.
class DebugController : public Engine::Utils::Singleton<DebugController> {
public:
    static constexpr std::size_t MaxLines = UI::Windows::DebugWindow::MaxLines;

    UI::Windows::DebugWindow* debugWnd = nullptr;

    void ConsoleWrite(std::string_view message);
    // Hands the window every line waiting for it.
    void SetWindow(UI::Windows::DebugWindow* window);
    const std::deque<std::string>& Waiting() const { return _waiting; }

protected:
    void OnAwake() override;

private:
    std::deque<std::string> _waiting;
};
