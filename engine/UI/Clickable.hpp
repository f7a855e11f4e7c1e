#pragma once
#include "engine/Component.hpp"

namespace Engine {

// A component that takes the host's clicks on its node. The runtime drops clicks on destroyed,
// inactive, non-interactable or blocked nodes before they get here.
class Clickable : public Component {
public:
    virtual bool Interactable() const { return true; }
    virtual void HostClick() = 0;
};

} // namespace Engine
