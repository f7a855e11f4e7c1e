/*
 * Keeps the last polyline and colour, and sends the host an op when either one changes.
 */
#include "engine/UI/LineRenderer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void LineRenderer::OnAttached() {
    Object().SetClass("line");
}

void LineRenderer::SetPoints(const std::vector<Vec2>& points, float width, bool loop) {
    // Points, width and loop share one op, so a change to any of them resends the whole line.
    if (_points == points && _width == width && _loop == loop) return;
    _points = points;
    _width = width;
    _loop = loop;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetLine, Object().Id());
    ops.F32(width);
    ops.U8(loop ? 1 : 0);
    // The count precedes the coordinates so that a reader knows where the op ends: two points give
    // 2, then four floats.
    ops.U32(static_cast<std::uint32_t>(points.size()));
    for (const auto& p : points) {
        ops.F32(p.x);
        ops.F32(p.y);
    }
}

void LineRenderer::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetColor, Object().Id());
    ops.U32(color.Packed());
}

} // namespace Engine
