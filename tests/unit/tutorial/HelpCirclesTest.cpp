#include <gtest/gtest.h>

#include <cmath>

#include "game/flow/CircleRender.hpp"
#include "game/flow/RotateCircles.hpp"

namespace {

// The outline's points: 0 degrees is the top and the angle grows clockwise (y grows upwards), one
// more point than segments, the last back on the first.
TEST(HelpCircles, AnOutlineStartsAtTheTopAndGoesClockwise) {
    CircleRender circle;
    circle.radius = 100;
    const auto points = circle.ArcPoints(0, 360, CircleRender::Segments);
    ASSERT_EQ(points.size(), 51u);
    struct Case {
        std::size_t index;
        float x, y;
    };
    const Case cases[] = {
        {0, 0, 100},   // the top
        {25, 0, -100}, // half way: the bottom
        {50, 0, 100},  // the last lands on the first
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(points[c.index].x, c.x, 1e-3) << c.index;
        EXPECT_NEAR(points[c.index].y, c.y, 1e-3) << c.index;
    }
    EXPECT_GT(points[1].x, 0) << "the first step goes right: clockwise";
    for (const auto& p : points)
        EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1e-3);

    // A quarter arc of 4 segments: top to right in 22.5 degree steps.
    const auto quarter = circle.ArcPoints(0, 90, 4);
    ASSERT_EQ(quarter.size(), 5u);
    EXPECT_NEAR(quarter[4].x, 100, 1e-3);
    EXPECT_NEAR(quarter[4].y, 0, 1e-3);
    EXPECT_NEAR(quarter[2].x, quarter[2].y, 1e-3) << "45 degrees";
    EXPECT_TRUE(circle.ArcPoints(0, 360, 0).empty());
}

TEST(HelpCircles, EachStepTurnsAQuarterDegreeAndTheAngleStaysBelow360) {
    struct Case {
        float from, to;
    };
    const Case cases[] = {
        {0, 0.25f}, {359.5f, 359.75f}, {359.75f, 0}, {359.9f, 0.15f}, {-0.25f, 0}, {720.1f, 0.35f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RotateCircles::NextAngle(c.from), c.to, 1e-3) << c.from;
    // A full turn in 1440 steps of 0.02 s (28.8 s), never reaching 360.
    float angle = 0;
    for (int i = 0; i < 1440; ++i) {
        angle = RotateCircles::NextAngle(angle);
        ASSERT_GE(angle, 0.0f);
        ASSERT_LT(angle, 360.0f);
    }
    EXPECT_NEAR(angle, 0, 0.05);
}

} // namespace
