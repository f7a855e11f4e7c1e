#include "engine/UI/Button.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void Button::OnAttached() {
    Object().SetClass("button");
    Object().SetHitTest(true);
}

void Button::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetInteractable, Object().Id());
    ops.U8(interactable ? 1 : 0);
}

void Button::Click() {
    // A handler may add handlers or destroy this button's object; run over a copy.
    auto handlers = _onClick;
    for (auto& h : handlers)
        h();
}

} // namespace Engine
