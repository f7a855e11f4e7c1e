/*
 * Samples an arc into points around the object's centre and hands them to the line renderer.
 */
#include "game/flow/CircleRender.hpp"

#include <cmath>

std::vector<Engine::Vec2> CircleRender::ArcPoints(float startAngle, float endAngle, int segments) const {
    std::vector<Engine::Vec2> points;
    // Also guards the division by segments below.
    if (segments < 1) return points;
    constexpr float DegreesToRadians = 0.017453292f;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    const float step = (endAngle - startAngle) / static_cast<float>(segments);
    float angle = startAngle;
    // Runs to segments inclusive so both ends are present. Sine gives x and cosine y, so 90
    // degrees lands at (radius, 0).
    for (int i = 0; i <= segments; ++i) {
        const float a = angle * DegreesToRadians;
        points.push_back({std::sin(a) * radius, std::cos(a) * radius});
        angle += step;
    }
    return points;
}

void CircleRender::CreateArc(float startAngle, float endAngle, int segments) {
    if (line) line->SetPoints(ArcPoints(startAngle, endAngle, segments), lineWidth, false);
}
