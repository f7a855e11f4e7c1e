#include "engine/Component.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

Component::~Component() = default;

Runtime& Component::GetRuntime() const {
    return _object->GetRuntime();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Runtime& r = GetRuntime();
    if (enabled) ++r._structureVersion;
    if (r.IsBuilding()) {
        r._buildPending.emplace_back(_object);
        return;
    }
    if (enabled) {
        if (_object->ActiveInHierarchy() && !_destroyed) r.MakeLive(*this);
    } else {
        r.MakeNotLive(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetRuntime().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    GetRuntime().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    GetRuntime().StopRoutines(*this);
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    for (auto& m : _methods) {
        if (m.first == name) {
            m.second = std::move(method);
            return;
        }
    }
    _methods.emplace_back(std::move(name), std::move(method));
}

bool Component::HasMethod(std::string_view name) const {
    for (const auto& m : _methods)
        if (m.first == name) return true;
    return false;
}

bool Component::CallMethod(std::string_view name) {
    for (const auto& m : _methods) {
        if (m.first == name) {
            // A copy: the method may register others and move this table.
            auto fn = m.second;
            fn();
            return true;
        }
    }
    return false;
}

void Component::Invoke(std::string_view method, float delay) {
    GetRuntime().Invoke(*this, method, delay, 0);
}
void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    GetRuntime().Invoke(*this, method, delay, period > 0 ? period : 0.0001f);
}
void Component::CancelInvoke(std::string_view method) {
    GetRuntime().CancelInvoke(*this, method);
}
bool Component::IsInvoking(std::string_view method) const {
    return GetRuntime().IsInvoking(*this, method);
}

} // namespace Engine
