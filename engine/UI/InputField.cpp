/*
 * Keeps the field's text in step with the host in both directions. SetText stores the text and
 * sends an op but calls no handler; HostSetValue stores it and calls the handler but sends no op,
 * so a change does not echo back.
 */
#include "engine/UI/InputField.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void InputField::OnAttached() {
    Object().SetClass("input");
    Object().SetHitTest(true);
}

void InputField::SetText(std::string_view text) {
    if (_text == text) return;
    _text.assign(text);
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetInputValue, Object().Id());
    ops.Str(_text);
}

void InputField::SetPlaceholder(std::string_view text) {
    Object().SetAttr("placeholder", text);
}

void InputField::SetFocus(bool focused) {
    // The op goes out even when the flag already matches, unlike in SetInteractable. HostFocus
    // writes the same flag without an op.
    _focused = focused;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetFocus, Object().Id());
    ops.U8(focused ? 1 : 0);
}

void InputField::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetInteractable, Object().Id());
    ops.U8(interactable ? 1 : 0);
}

void InputField::HostSetValue(std::string_view value) {
    // The host already shows this value; no op goes back.
    if (_text == value) return;
    _text.assign(value);
    // The handler is passed _text by reference, so calling SetText inside it changes the string it
    // was given.
    if (_onValueChanged) _onValueChanged(_text);
}

void InputField::HostEndEdit() {
    if (_onEndEdit) _onEndEdit(_text);
}

} // namespace Engine
