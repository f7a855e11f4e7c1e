#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/Runtime.hpp"

namespace Engine::Utils {

// Reusable display objects made from one template. Objects are handed out switched off; the
// caller switches them on, and switching one off returns it to the pool.
template <class T> class Pool {
public:
    // Copies are made under parent (the caller may move them afterwards).
    Pool(Prefab templ, GameObject& parent) : _template(std::move(templ)), _parent(&parent) {}

    std::function<void(T*)> AfterCreate;

    void Reserve(int poolSize, bool addComponent) {
        for (int i = 0; i < poolSize; ++i)
            CreateObject(addComponent);
    }

    T* CreateObject(bool add) {
        GameObject* copy = nullptr;
        T* component = nullptr;
        {
            Runtime::BuildScope scope(_parent->GetRuntime());
            copy = &_template(*_parent);
            copy->SetActive(false);
            component = add ? copy->AddComponent<T>() : copy->GetComponent<T>();
        }
        if (AfterCreate && component) AfterCreate(component);
        _objectList.push_back(component);
        return component;
    }

    T* Get(bool addComponent) {
        for (T* c : _objectList)
            if (c && !c->Object().ActiveSelf() && !c->Object().IsDestroyed()) return c;
        return CreateObject(addComponent);
    }

    const std::vector<T*>& Objects() const { return _objectList; }

private:
    Prefab _template;
    GameObject* _parent;
    std::vector<T*> _objectList;
};

} // namespace Engine::Utils
