/*
 * Registers its object as a click blocker with the runtime while enabled and withdraws it on
 * disable; the two calls must stay paired.
 */
#include "engine/UI/ClickBlocker.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void ClickBlocker::OnAttached() {
    Object().SetClass("blocker");
    Object().SetHitTest(true);
}

void ClickBlocker::OnEnable() {
    GetRuntime()._clicks.AddBlocker(Object());
}

void ClickBlocker::OnDisable() {
    GetRuntime()._clicks.RemoveBlocker(Object());
}

} // namespace Engine
