#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {

// A polyline in the node's own reference units (help circles are drawn with it).
class LineRenderer : public Component {
public:
    void SetPoints(const std::vector<Vec2>& points, float width, bool loop);
    const std::vector<Vec2>& Points() const { return _points; }
    float Width() const { return _width; }
    bool Loop() const { return _loop; }
    void SetColor(Color color);

protected:
    void OnAttached() override;

private:
    std::vector<Vec2> _points;
    float _width = 1;
    bool _loop = false;
    Color _color = Color::White();
};

} // namespace Engine
