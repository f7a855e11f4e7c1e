#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/LineRenderer.hpp"

// Draws a circle outline with its line renderer when it first becomes active: 50 segments from
// the top, clockwise, around the object's own centre.
class CircleRender : public Engine::Component {
public:
    static constexpr int Segments = 50;

    Engine::LineRenderer* line = nullptr;
    float radius = 0;
    float lineWidth = 6;

    // The points of an arc from startAngle to endAngle degrees (0 is the top, the angles grow
    // clockwise), segments + 1 of them: the angle grows by a step summed in single precision, so
    // the last point of a full circle lands on the first as closely as that sum allows.
    std::vector<Engine::Vec2> ArcPoints(float startAngle, float endAngle, int segments) const;
    // Gives the line exactly the arc's points, however many segments.
    void CreateArc(float startAngle, float endAngle, int segments);

protected:
    void Awake() override { CreateArc(0, 360, Segments); }
};
