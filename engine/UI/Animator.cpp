/*
 * Keeps a list of named floats and sends the host a SetParam op when a value changes. The integer
 * and bool setters go through SetFloat too, while SetTrigger bypasses the list.
 */
#include "engine/UI/Animator.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void Animator::OnAttached() {
    Object().SetClass("animator");
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& p : _params) {
        if (p.first == name) {
            if (p.second == value) return;
            p.second = value;
            auto& ops = GetRuntime().Ops();
            ops.Op(ViewOp::SetParam, Object().Id());
            ops.Str(name);
            ops.F32(value);
            return;
        }
    }
    // The first write of a name is sent even when it is 0, the value GetFloat already gives for
    // unknown names.
    _params.emplace_back(std::string(name), value);
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetParam, Object().Id());
    ops.Str(name);
    ops.F32(value);
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is an event, so it is always sent.
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetParam, Object().Id());
    ops.Str(name);
    // Nothing is stored, so GetFloat does not see a trigger.
    ops.F32(1);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& p : _params)
        if (p.first == name) return p.second;
    return 0;
}

} // namespace Engine
