#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Input.hpp"
#include "engine/Math.hpp"

namespace Engine {

class ClickRouter;
class Runtime;

// The host's input: events queued as they arrive and applied at the start of the next frame, in
// order, which makes the input state of that frame (touches, mouse, keys, the focused text field).
// Clicks go through the click router; typed text goes to the node's text field.
class HostInput {
public:
    HostInput(const Runtime& runtime, const ClickRouter& clicks) : _runtime(runtime), _clicks(clicks) {}
    HostInput(const HostInput&) = delete;
    HostInput& operator=(const HostInput&) = delete;

    void PointerDown(int pointerId, bool isTouch, Vec2 position, std::uint32_t node);
    void PointerMove(int pointerId, Vec2 position, std::uint32_t node);
    void PointerUp(int pointerId, Vec2 position);
    void PointerCancel(int pointerId);
    void KeyDown(std::string_view key);
    void Click(std::uint32_t node);
    void InputValue(std::uint32_t node, std::string_view value);
    void InputEndEdit(std::uint32_t node);
    void InputFocus(std::uint32_t node, bool focused);

    // Ends the last frame's input and applies the events queued since.
    void Apply();
    // Nothing is queued and the next Apply changes nothing (no touch to end, no press to forget).
    bool Idle() const {
        return _events.empty() && _touches.empty() && _touchesEndingNextFrame.empty() &&
               !_mouseDownThisFrame && _keysDown.empty();
    }

    const std::vector<Touch>& Touches() const { return _touches; }
    bool MouseDown(int button) const { return button == 0 && _mouseDownThisFrame; }
    bool MouseHeld(int button) const { return button == 0 && _mouseHeld; }
    Vec2 MousePosition() const { return _mousePosition; }
    bool KeyDownThisFrame(std::string_view key) const;
    bool IsPointerOverUI(int pointerId) const;
    // The node the pointer went down on (or moved onto), 0 for the world or an unknown pointer.
    std::uint32_t PointerNode(int pointerId) const;
    bool IsTextInputFocused() const { return _focusedInput != 0; }

private:
    struct Event {
        enum Kind : std::uint8_t {
            Down,
            Move,
            Up,
            Cancel,
            Key,
            ClickNode,
            Value,
            EndEdit,
            Focus
        } kind = Down;
        int pointer = 0;
        bool isTouch = false;
        bool flag = false;
        Vec2 position{};
        std::uint32_t node = 0;
        std::string text;
    };

    Event& Queue(Event::Kind kind);
    void ToTextField(const Event& e) const;

    const Runtime& _runtime;
    const ClickRouter& _clicks;
    std::vector<Event> _events;
    std::vector<Event> _eventScratch;
    std::vector<Touch> _touches;
    std::vector<int> _touchesEndingNextFrame;
    // What each pointer is over, and whether that caught input when the pointer got there: a quick
    // tap's click, in the same frame, may hide the button it landed on.
    struct PointerOver {
        std::uint32_t node = 0;
        bool ui = false;
    };
    std::unordered_map<int, PointerOver> _pointerNodes;
    bool CatchesInput(std::uint32_t node) const;
    bool _mouseDownThisFrame = false, _mouseHeld = false;
    Vec2 _mousePosition{};
    std::vector<std::string> _keysDown;
    std::uint32_t _focusedInput = 0;
};

} // namespace Engine
