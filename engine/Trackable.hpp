#pragma once
#include <memory>

namespace Engine {

// Base of scene objects and components: lets others hold a reference that turns null when the
// object is freed (the end of the frame in which it was destroyed). The token is made only when a
// weak reference is first asked for, so plain objects cost nothing extra.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() {
        if (_token) *_token = nullptr;
    }

    const std::shared_ptr<Trackable*>& Token() {
        if (!_token) _token = std::make_shared<Trackable*>(this);
        return _token;
    }

private:
    std::shared_ptr<Trackable*> _token;
};

template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* p) { // NOLINT: implicit on purpose, like a pointer
        if (p) _token = static_cast<Trackable*>(p)->Token();
    }
    T* Get() const {
        auto t = _token.lock();
        return t && *t ? static_cast<T*>(*t) : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { _token.reset(); }

private:
    std::weak_ptr<Trackable*> _token;
};

} // namespace Engine
