#pragma once
#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"

namespace UI {

// A notice that plays its clip once and hides itself.
class Popup : public Engine::Component {
public:
    static constexpr const char* Clip = "Notify";

    Engine::Animation* anim = nullptr;

    // Does nothing while the notice is showing: its animation is not restarted.
    void Show();

private:
    Engine::Routine HideAfter(float duration);
};

} // namespace UI
