#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {

// A picture: a sprite name the host maps to artwork, a tint colour and a fill amount (0..1) for
// bars and radial timers.
class Image : public Component {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string_view sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float FillAmount() const { return _fill; }
    void SetFillAmount(float fill);
    // Whether the picture catches pointer input; on by default.
    void SetRaycastTarget(bool on);

protected:
    void OnAttached() override;

private:
    std::string _sprite;
    Color _color = Color::White();
    float _fill = 1.0f;
};

} // namespace Engine
