#include "game/flow/RotateCircles.hpp"

#include <cmath>

float RotateCircles::NextAngle(float degrees) {
    float next = std::fmod(degrees + StepDegrees, 360.0f);
    if (next < 0) next += 360.0f;
    // fmod of a value a hair under 360 can round up to 360 itself.
    return next >= 360.0f ? 0.0f : next;
}

void RotateCircles::FixedUpdate() {
    for (const auto& circle : circles)
        if (Engine::GameObject* o = circle.Get()) o->SetRotation(NextAngle(o->Rotation()));
}
