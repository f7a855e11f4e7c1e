#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"

namespace Engine {

// A set of root objects loaded together. The main scene is open from the start; others are
// loaded additively by name from registered builders and unloaded again.
class Scene {
public:
    int Handle() const { return _handle; }
    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    bool IsValid() const { return _handle != 0; }
    std::size_t RootCount() const { return _roots.size(); }
    GameObject* Root(std::size_t i) const { return _roots[i].get(); }
    // Finds an object by path from one of this scene's roots ("UI/Windows/BuildingsWindow").
    GameObject* Find(std::string_view path) const;
    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : _roots)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& r : _roots)
            r->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class Runtime;
    friend class GameObject;
    Scene(int handle, std::string name) : _handle(handle), _name(std::move(name)) {}

    int _handle;
    std::string _name;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

// Progress of an asynchronous scene load or unload.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    int sceneHandle = 0;
};

} // namespace Engine
