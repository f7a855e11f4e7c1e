#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Trackable.hpp"

namespace Engine {

class Runtime;
class Scene;

// A scene object: name, own active flag, parent, ordered children and components. Each object is a
// node of the view with a stable id; its path is made of object names from its root.
class GameObject final : public Trackable {
public:
    ~GameObject() override;

    std::uint32_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string_view name);
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    GameObject* Parent() const { return _parent; }
    Scene& GetScene() const { return *_scene; }
    Runtime& GetRuntime() const { return *_runtime; }
    std::size_t ChildCount() const { return _children.size(); }
    GameObject* Child(std::size_t index) const { return _children[index].get(); }
    // Moves the object under a new parent (nullptr: a root of its scene), at the given sibling index
    // (-1: last).
    void SetParent(GameObject* parent, int siblingIndex = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Makes a child object (active) named name.
    GameObject& CreateChild(std::string_view name);
    // Finds a descendant by a relative path of names ("Content/BuildingItem[3]"), inactive ones too.
    GameObject* Find(std::string_view relativePath) const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) out.push_back(t);
    }
    // Depth first, this object first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        GetComponents(out);
        for (const auto& child : _children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    std::size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(std::size_t i) const { return _components[i].get(); }

    // Calls the named method on every component of this object that registered it.
    bool SendMessage(std::string_view method);

    // Presentation: positions the engine owns are in reference screen units.
    void SetPosition(Vec2 position);
    Vec2 Position() const { return _position; }
    void SetSize(Vec2 size);
    Vec2 Size() const { return _size; }
    void SetRotation(float degrees);
    float Rotation() const { return _rotation; }
    // Whether the node catches pointer input (a tap on it is "over the interface").
    void SetHitTest(bool hit);
    bool HitTest() const { return _hitTest; }
    void SetClass(std::string_view cls, bool on = true);
    bool HasClass(std::string_view cls) const;
    void SetAttr(std::string_view name, std::string_view value);

private:
    friend class Runtime;
    friend class Scene;
    GameObject(Runtime& runtime, Scene& scene, std::uint32_t id, std::string_view name);
    void Attach(std::unique_ptr<Component> component);

    Runtime* _runtime;
    Scene* _scene;
    std::uint32_t _id;
    std::string _name;
    GameObject* _parent = nullptr;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _hitTest = false;
    float _rotation = 0;
    Vec2 _position{};
    Vec2 _size{};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::string> _classes;
};

} // namespace Engine
