#include "engine/UI/ClickBlocker.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void ClickBlocker::OnAttached() {
    Object().SetClass("blocker");
    Object().SetHitTest(true);
}

void ClickBlocker::OnEnable() {
    auto& list = GetRuntime()._blockers;
    if (std::find(list.begin(), list.end(), &Object()) == list.end()) list.push_back(&Object());
}

void ClickBlocker::OnDisable() {
    std::erase(GetRuntime()._blockers, &Object());
}

} // namespace Engine
