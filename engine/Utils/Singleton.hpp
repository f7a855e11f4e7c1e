#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/TypeName.hpp"

namespace Engine::Utils {

template <class T = void> class Singleton;

// The base of all singletons (Singleton<>): quitting is set when the application quits, after
// which no instance is handed out.
template <> class Singleton<void> : public Component {
public:
    static inline bool quitting = false;
};

// One instance of T per game, found among the active objects of the open scenes or made on first
// use. Managers derive from Singleton<Manager>.
template <class T> class Singleton : public Singleton<void> {
public:
    static T* Instance() {
        if (quitting) {
            Log::Warning("[Singleton<" + Name() +
                         ">] Instance will not be returned because the application is quitting.");
            return nullptr;
        }
        // Asked for many times a frame: a known instance is handed out without taking the lock.
        if (_instance) return _instance;
        // Recursive: a manager's Awake may ask for its own instance while it is being made.
        std::lock_guard guard(Lock());
        if (_instance) return _instance;
        Runtime& runtime = Runtime::Current();
        std::vector<T*> found;
        runtime.FindObjectsOfType(found);
        if (found.empty()) {
            Log::Info("[Singleton<" + Name() +
                      ">] An instance is needed in the scene and no existing instances were found, so a new "
                      "instance will be created.");
            GameObject& obj = runtime.CreateObject("(Singleton)" + Name());
            T* made = obj.AddComponent<T>();
            if (!_instance) Set(made);
            return _instance;
        }
        if (found.size() > 1) {
            Log::Warning(
                "[Singleton<" + Name() + ">] There should never be more than one Singleton of type " +
                Name() + " in the scene, but " + std::to_string(found.size()) +
                " were found. The first instance found will be used, and all others will be destroyed.");
            for (std::size_t i = 1; i < found.size(); ++i)
                runtime.Destroy(found[i]->Object());
        }
        Set(found.front());
        return _instance;
    }

    // The instance when one is known, without looking for or making one.
    static T* Existing() { return _instance; }

protected:
    Singleton() = default;
    ~Singleton() override {
        if (_base == this) {
            _instance = nullptr;
            _base = nullptr;
        }
    }

    // Whether the object survives loading other scenes.
    bool _persistent = true;

    // Hook for subclasses. A manager with its own creation routine overrides Awake instead.
    virtual void OnAwake() {}

    void Awake() override {
        if (_persistent && !Object().Parent()) GetRuntime().DontDestroyOnLoad(Object());
        OnAwake();
    }

private:
    static std::string Name() { return std::string(TypeName<T>()); }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex m;
        return m;
    }
    static void Set(T* instance) {
        _instance = instance;
        _base = instance;
    }
    static inline T* _instance = nullptr;
    // The same object as the base type, compared while it is being destroyed.
    static inline const Singleton<void>* _base = nullptr;
};

} // namespace Engine::Utils
