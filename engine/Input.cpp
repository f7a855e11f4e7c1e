/*
 * Gives game code the frame's input as free functions, each forwarding to Runtime::Current(), so a
 * runtime must exist before any call.
 */
#include "engine/Input.hpp"

#include "engine/Runtime.hpp"

namespace Engine::Input {

int TouchCount() {
    return static_cast<int>(Runtime::Current().Touches().size());
}
const Touch& GetTouch(int index) {
    // The index is not checked here: keep it within 0 to TouchCount() - 1, as a negative one turns
    // into a huge unsigned value.
    return Runtime::Current().Touches()[static_cast<std::size_t>(index)];
}
bool GetMouseButtonDown(int button) {
    return Runtime::Current().MouseDown(button);
}
bool GetMouseButton(int button) {
    return Runtime::Current().MouseHeld(button);
}
Vec2 MousePosition() {
    return Runtime::Current().MousePosition();
}
bool GetKeyDown(std::string_view key) {
    return Runtime::Current().KeyDownThisFrame(key);
}
bool IsPointerOverUI(int pointerId) {
    return Runtime::Current().IsPointerOverUI(pointerId);
}
std::uint32_t PointerNode(int pointerId) {
    return Runtime::Current().PointerNode(pointerId);
}
bool IsTextInputFocused() {
    return Runtime::Current().IsTextInputFocused();
}

} // namespace Engine::Input
