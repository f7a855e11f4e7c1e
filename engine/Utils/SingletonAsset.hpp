#pragma once
#include "engine/Runtime.hpp"

namespace Engine::Utils {

// Access to a data asset of which the game has one: the first asset of type T registered with the
// runtime, looked up once and kept.
template <class T> class SingletonAsset {
public:
    static T* Instance() {
        if (!_instance && Runtime::HasCurrent()) {
            Runtime& r = Runtime::Current();
            _instance = r.template FirstAsset<T>();
            if (_instance) r.OnShutdown([] { _instance = nullptr; });
        }
        return _instance;
    }

private:
    static inline T* _instance = nullptr;
};

} // namespace Engine::Utils
