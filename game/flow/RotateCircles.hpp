#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Trackable.hpp"

// Turns its circles a little at every fixed step while it is active: 0.25 degrees per 0.02 s,
// a full turn in 28.8 s.
class RotateCircles : public Engine::Component {
public:
    static constexpr float StepDegrees = 0.25f;

    std::vector<Engine::Weak<Engine::GameObject>> circles;

    // The angle a step later, kept in [0, 360).
    static float NextAngle(float degrees);

protected:
    void FixedUpdate() override;
};
