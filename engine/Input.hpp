#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{}; // reference screen units
    TouchPhase phase = TouchPhase::Began;
    std::uint32_t node = 0; // the interface node under the touch, 0 for the world
};

// Input of the current frame, as the host reported it. Touches never produce mouse input.
namespace Input {
int TouchCount();
const Touch& GetTouch(int index);
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
Vec2 MousePosition();
// Keys by name: single characters in lower case ("u"), others as the browser names them ("Escape").
bool GetKeyDown(std::string_view key);
// Whether the pointer (a touch's finger id, or -1 for the mouse) is over a node that catches input.
bool IsPointerOverUI(int pointerId = -1);
// The node the pointer (a finger id, or -1 for the mouse) went down on, 0 for the world.
std::uint32_t PointerNode(int pointerId = -1);
// Whether a text field has the keyboard focus (its keystrokes are not game keys).
bool IsTextInputFocused();
} // namespace Input

} // namespace Engine
