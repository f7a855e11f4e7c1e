#include "engine/ClickRouter.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/Clickable.hpp"

namespace Engine {

void ClickRouter::Click(std::uint32_t node) const {
    GameObject* o = _runtime.FindById(node);
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy() || IsBlocked(*o)) return;
    // A click on a picture or label inside a button is the button's click: the nearest
    // clickable object from the node up takes it, and only if it can.
    for (GameObject* at = o; at; at = at->Parent()) {
        Clickable* c = nullptr;
        for (std::size_t i = 0; i < at->ComponentCount() && !c; ++i)
            c = dynamic_cast<Clickable*>(at->ComponentAt(i));
        if (!c) continue;
        if (c->IsActiveAndEnabled() && c->Interactable()) c->HostClick();
        return;
    }
}

std::vector<std::uint32_t> ClickRouter::DrawKey(const GameObject& object) const {
    std::vector<std::uint32_t> key;
    for (const GameObject* o = &object; o; o = o->Parent())
        key.push_back(static_cast<std::uint32_t>(o->SiblingIndex()));
    std::uint32_t sceneIndex = 0;
    for (std::size_t i = 0; i < _runtime.SceneCount(); ++i)
        if (&_runtime.SceneAt(i) == &object.GetScene()) sceneIndex = static_cast<std::uint32_t>(i);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

bool ClickRouter::IsBlocked(const GameObject& object) const {
    if (_blockers.empty()) return false;
    auto target = DrawKey(object);
    for (const GameObject* b : _blockers) {
        if (b == &object || object.IsDescendantOf(*b) || !b->ActiveInHierarchy()) continue;
        if (DrawKey(*b) > target) return true;
    }
    return false;
}

void ClickRouter::AddBlocker(GameObject& blocker) {
    if (std::find(_blockers.begin(), _blockers.end(), &blocker) == _blockers.end())
        _blockers.push_back(&blocker);
}

void ClickRouter::RemoveBlocker(const GameObject& blocker) {
    std::erase(_blockers, &blocker);
}

} // namespace Engine
