#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace Engine {

GameObject::GameObject(Runtime& runtime, Scene& scene, std::uint32_t id, std::string_view name)
    : _runtime(&runtime), _scene(&scene), _id(id), _name(name) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it was attached to.
    _children.clear();
    _components.clear();
    _runtime->Unregister(*this);
}

void GameObject::SetName(std::string_view name) {
    if (_name == name) return;
    _name = name;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetName, _id);
    ops.Str(_name);
}

std::string GameObject::Path() const {
    if (!_parent) return _name;
    return _parent->Path() + "/" + _name;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetActive, _id);
    ops.U8(active ? 1 : 0);
    // Switching off only takes components out of the live list, which skips what is not live.
    if (active) ++_runtime->_structureVersion;
    if (_runtime->IsBuilding()) {
        _runtime->_buildPending.emplace_back(this);
        return;
    }
    _runtime->SyncSubtree(*this);
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
    if (_destroyed) return;
    if (parent == this || (parent && parent->IsDescendantOf(*this))) return;
    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    Scene* scene = parent ? parent->_scene : _scene;
    auto& to = parent ? parent->_children : scene->_roots;
    std::size_t at = siblingIndex < 0 || static_cast<std::size_t>(siblingIndex) > to.size()
                         ? to.size()
                         : static_cast<std::size_t>(siblingIndex);
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    bool wasActive = _parent ? _parent->ActiveInHierarchy() : true;
    _parent = parent;
    if (scene != _scene) {
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->_scene = scene;
            for (auto& c : o->_children)
                stack.push_back(c.get());
        }
    }
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::Reparent, _id);
    ops.U32(parent ? parent->_id : 0);
    ops.U32(static_cast<std::uint32_t>(at));
    ++_runtime->_structureVersion;
    bool nowActive = parent ? parent->ActiveInHierarchy() : true;
    if (wasActive != nowActive) {
        if (_runtime->IsBuilding())
            _runtime->_buildPending.emplace_back(this);
        else
            _runtime->SyncSubtree(*this);
    }
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int current = SiblingIndex();
    std::size_t target = index < 0 || static_cast<std::size_t>(index) >= list.size()
                             ? list.size() - 1
                             : static_cast<std::size_t>(index);
    if (current < 0 || static_cast<std::size_t>(current) == target) return;
    auto self = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(self));
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetSibling, _id);
    ops.U32(static_cast<std::uint32_t>(target));
    ++_runtime->_structureVersion;
}

GameObject& GameObject::CreateChild(std::string_view name) {
    return _runtime->CreateObject(name, this);
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->_children) {
            if (!c->_destroyed && c->_name == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_object = this;
    _components.push_back(std::move(component));
    ++_runtime->_structureVersion;
    c->OnAttached();
    if (_destroyed) {
        c->_destroyed = true;
        return;
    }
    if (_runtime->IsBuilding()) {
        _runtime->_buildPending.emplace_back(this);
        return;
    }
    if (ActiveInHierarchy()) _runtime->MakeLive(*c);
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (!c->_destroyed && c->CallMethod(method)) any = true;
    }
    return any;
}

void GameObject::SetPosition(Vec2 position) {
    if (_position == position) return;
    _position = position;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetPosition, _id);
    ops.F32(position.x);
    ops.F32(position.y);
}

void GameObject::SetSize(Vec2 size) {
    if (_size == size) return;
    _size = size;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetSize, _id);
    ops.F32(size.x);
    ops.F32(size.y);
}

void GameObject::SetRotation(float degrees) {
    if (_rotation == degrees) return;
    _rotation = degrees;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetRotation, _id);
    ops.F32(degrees);
}

void GameObject::SetHitTest(bool hit) {
    if (_hitTest == hit) return;
    _hitTest = hit;
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetHitTest, _id);
    ops.U8(hit ? 1 : 0);
}

bool GameObject::HasClass(std::string_view cls) const {
    return std::find(_classes.begin(), _classes.end(), cls) != _classes.end();
}

void GameObject::SetClass(std::string_view cls, bool on) {
    auto it = std::find(_classes.begin(), _classes.end(), cls);
    if ((it != _classes.end()) == on) return;
    if (on)
        _classes.emplace_back(cls);
    else
        _classes.erase(it);
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetClass, _id);
    ops.Str(cls);
    ops.U8(on ? 1 : 0);
}

void GameObject::SetAttr(std::string_view name, std::string_view value) {
    auto& ops = _runtime->Ops();
    ops.Op(ViewOp::SetAttr, _id);
    ops.Str(name);
    ops.Str(value);
}

} // namespace Engine
