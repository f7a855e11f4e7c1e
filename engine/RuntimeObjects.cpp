// The runtime's objects: made, found, switched on and off with their components, destroyed.
#include "engine/Runtime.hpp"

#include <algorithm>

namespace Engine {

// The new object joins its parent's scene; a root goes to the scene being built, else to the
// active one. It is entered in the id map and its Create op carries the parent's id (0 for a root,
// as ids start at 1) and its place among its siblings. No component hook runs here.
GameObject& Runtime::CreateObject(std::string_view name, GameObject* parent) {
    Scene* scene = parent ? parent->_scene : (_buildScene ? _buildScene : _activeScene);
    std::uint32_t id = _nextId++;
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, *scene, id, name));
    GameObject& ref = *obj;
    std::size_t index;
    if (parent) {
        ref._parent = parent;
        index = parent->_children.size();
        parent->_children.push_back(std::move(obj));
    } else {
        index = scene->_roots.size();
        scene->_roots.push_back(std::move(obj));
    }
    _objects.emplace(id, &ref);
    _ops.Op(ViewOp::Create, id);
    _ops.U32(parent ? parent->_id : 0);
    _ops.U32(static_cast<std::uint32_t>(index));
    _ops.Str("node");
    _ops.Str(name);
    ++_structureVersion;
    // A child made under a destroyed parent is marked too but not queued: FreeObject on the queued
    // ancestor takes it along.
    if (parent && parent->_destroyed) MarkDestroyed(ref);
    return ref;
}

void Runtime::Register(GameObject& object) {
    _objects.emplace(object._id, &object);
}
void Runtime::Unregister(GameObject& object) {
    _objects.erase(object._id);
}

// An object marked destroyed is still found as long as its entry is in the map.
GameObject* Runtime::FindById(std::uint32_t id) const {
    auto it = _objects.find(id);
    return it == _objects.end() ? nullptr : it->second;
}

// Scenes are asked in the order they were added and the first match wins. A scene whose load is
// still pending is skipped.
GameObject* Runtime::Find(std::string_view path) const {
    for (const auto& s : _scenes) {
        if (!s->_loaded) continue;
        if (auto* o = s->Find(path)) return o;
    }
    return nullptr;
}

Runtime::BuildScope::BuildScope(Runtime& r) : _r(r) {
    ++_r._buildDepth;
}
Runtime::BuildScope::~BuildScope() {
    if (--_r._buildDepth > 0) return;
    // Objects may build more objects in Awake; those arrive at the end of the list.
    for (std::size_t i = 0; i < _r._buildPending.size(); ++i) {
        GameObject* o = _r._buildPending[i].Get();
        // SyncSubtree passes over components that are already awake and live, so an object reached
        // twice, by itself and through its parent, does not wake twice.
        if (o && !o->_destroyed) _r.SyncSubtree(*o);
    }
    _r._buildPending.clear();
}

// Awake runs once, even for a disabled component, and OnEnable only when it is enabled. Both flags
// are set before their hook, so a hook that leads back here does not run it again.
void Runtime::MakeLive(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        // Awake may have destroyed the component or switched its object off; then it must not go
        // live.
        if (c._destroyed || !c._object->ActiveInHierarchy()) return;
    }
    if (c._enabled && !c._live) {
        c._live = true;
        ++_structureVersion;
        c.OnEnable();
        // A component switched off and on again before its Start has run keeps its one entry in
        // the queue.
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.push_back(&c);
        }
    }
}

// Destroyed components are accepted too, so they get their OnDisable before OnDestroy. Routines
// are left alone; callers that want them ended call StopRoutines.
void Runtime::MakeNotLive(Component& c) {
    if (!c._live) return;
    // The live list may keep it until its next rebuild: every reader skips what is not live.
    c._live = false;
    c.OnDisable();
}

void Runtime::SyncComponents(GameObject& object) {
    // The loop goes by index and asks for the active state anew each time, since a hook may add
    // components or switch the object off.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) continue;
        if (object.ActiveInHierarchy() && !object._destroyed) {
            if (!c._awoken || (c._enabled && !c._live)) MakeLive(c);
        } else {
            MakeNotLive(c);
            StopRoutines(c);
        }
    }
}

void Runtime::SyncSubtree(GameObject& object) {
    SyncComponents(object);
    for (std::size_t i = 0; i < object._children.size(); ++i)
        SyncSubtree(*object._children[i]);
}

// Marks the whole subtree but frees nothing, so references stay usable until the flush.
void Runtime::MarkDestroyed(GameObject& object) {
    if (object._destroyed) return;
    object._destroyed = true;
    for (auto& c : object._components)
        c->_destroyed = true;
    for (auto& child : object._children)
        MarkDestroyed(*child);
    ++_structureVersion;
}

void Runtime::Destroy(GameObject& object) {
    if (object._destroyed) return;
    MarkDestroyed(object);
    // Only the top object is queued; its descendants are freed with it.
    _destroyQueue.emplace_back(&object);
    if (!_inFrame) FlushDestroyed();
}

void Runtime::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    _destroyComponents.push_back(&component);
    ++_structureVersion;
    if (!_inFrame) FlushDestroyed();
}

// Runs in stages: OnDisable for the whole subtree, then OnDestroy for it, then the memory. So no
// OnDestroy here runs while another component of the subtree is still live.
void Runtime::FreeObject(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& c : subtree[i]->_children)
            subtree.push_back(c.get());
    for (GameObject* o : subtree)
        for (auto& c : o->_components)
            MakeNotLive(*c);
    for (GameObject* o : subtree) {
        for (auto& c : o->_components) {
            StopRoutines(*c);
            CancelInvoke(*c, {});
            // The start queue holds plain pointers, so the entry must go before the component is
            // freed.
            std::erase(_startQueue, c.get());
            // A component that never had its Awake gets no OnDestroy.
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
        }
        _clicks.RemoveBlocker(*o);
    }
    _ops.Op(ViewOp::Destroy, object._id);
    auto& list = object._parent ? object._parent->_children : object._scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) list.erase(it); // frees the subtree
}

void Runtime::FlushDestroyed() {
    // OnDisable and OnDestroy may destroy more. The lists are moved out first, so new entries land
    // in fresh ones and the loop takes another turn for them.
    while (!_destroyQueue.empty() || !_destroyComponents.empty()) {
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* c : comps) {
            GameObject& o = *c->_object;
            if (o._destroyed) continue; // freed with its object below
            MakeNotLive(*c);
            StopRoutines(*c);
            CancelInvoke(*c, {});
            std::erase(_startQueue, c);
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            std::erase_if(o._components, [c](const auto& p) { return p.get() == c; });
        }
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& w : queue) {
            GameObject* o = w.Get();
            // A child freed with its parent earlier in this pass is already gone.
            if (o) FreeObject(*o);
        }
    }
    // CancelInvoke only marks calls; the marked ones are removed here.
    _scheduler.DropCancelledInvokes();
}

} // namespace Engine
