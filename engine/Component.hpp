#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.hpp"
#include "engine/Trackable.hpp"

namespace Engine {

class GameObject;
class Runtime;

// Behaviour attached to a scene object. Hooks follow the usual game-engine life cycle:
// Awake once on the first activation (inside it), OnEnable/OnDisable on every change of
// "active and enabled", Start once before the first frame in which it is active, Update every frame
// while active, FixedUpdate at the fixed step, OnDestroy when freed at the end of a frame.
class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    GameObject& Object() const { return *_object; }
    Runtime& GetRuntime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Awake has run, the object is active in the hierarchy and the component is enabled.
    bool IsActiveAndEnabled() const { return _live; }
    bool IsDestroyed() const { return _destroyed; }

    // Routines stop when the object is deactivated or destroyed (at their next suspension).
    // Starting one on an inactive object logs an error and returns an invalid handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Methods callable by name: delayed calls (Invoke) and animation events (SendMessage).
    void RegisterMethod(std::string name, std::function<void()> method);
    bool HasMethod(std::string_view name) const;
    bool CallMethod(std::string_view name);
    // Calls the named method after delay seconds of game time. Survives deactivation; only
    // destruction or CancelInvoke removes it.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    // Cancels the named pending calls, or all of this component's when the name is empty.
    void CancelInvoke(std::string_view method = {});
    bool IsInvoking(std::string_view method = {}) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base versions mark the component as having no per-frame work, so the frame loop stops
    // calling it; an override must not call them.
    virtual void Update() { _noUpdate = true; }
    virtual void FixedUpdate() { _noFixedUpdate = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    // Called right after the component is attached, before Awake: widgets announce their kind here.
    virtual void OnAttached() {}

    // Frame skipping (Runtime::QuietFrames, SkipFrames), asked only of components with an Update.
    // How many of the coming frames of deltaTime seconds Update would spend only counting time, at
    // most limit, given that those frames bring no host input. 0, the default, means it may act in
    // the next frame, and so keeps every frame run.
    virtual int QuietFrames(float /*deltaTime*/, int /*limit*/) const { return 0; }
    // Counts the time of that many quiet frames exactly as that many Updates would.
    virtual void SkipFrames(int /*frames*/, float /*deltaTime*/) {}

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _noUpdate = false;
    bool _noFixedUpdate = false;
    std::vector<std::pair<std::string, std::function<void()>>> _methods;
};

} // namespace Engine
