#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace Engine {

// Animation-controller parameters. The host gets each change (for CSS variables and classes); the
// game reads them back where a behaviour follows a parameter.
class Animator : public Component {
public:
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;

protected:
    void OnAttached() override;

private:
    std::vector<std::pair<std::string, float>> _params;
};

} // namespace Engine
