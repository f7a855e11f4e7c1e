#pragma once
#include "engine/Component.hpp"

namespace Engine {

// A full-screen layer that swallows clicks on everything drawn below it, in the browser and in
// the headless host alike (the runtime checks it for every click).
class ClickBlocker : public Component {
protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
