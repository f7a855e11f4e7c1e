#include "game/debug/DebugController.hpp"

#include "game/debug/DebugWindow.hpp"

void DebugController::OnAwake() {
    Instance(); // known from now on to the console route, which never makes one of its own
}

void DebugController::ConsoleWrite(std::string_view message) {
    if (debugWnd) {
        debugWnd->AddConsoleText(message);
        return;
    }
    _waiting.emplace_back(message);
    while (_waiting.size() > MaxLines)
        _waiting.pop_front();
}

void DebugController::SetWindow(UI::Windows::DebugWindow* window) {
    debugWnd = window;
    if (!debugWnd) return;
    for (const std::string& line : _waiting)
        debugWnd->AddConsoleText(line);
    _waiting.clear();
}
