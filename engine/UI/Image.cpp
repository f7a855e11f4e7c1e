/*
 * Caches the sprite, colour and fill, and sends the host an op for them only when a setter changes
 * the cached value.
 */
#include "engine/UI/Image.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void Image::OnAttached() {
    Object().SetClass("image");
    Object().SetHitTest(true);
}

void Image::SetSprite(std::string_view sprite) {
    if (_sprite == sprite) return;
    _sprite.assign(sprite);
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetSprite, Object().Id());
    ops.Str(_sprite);
}

void Image::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetColor, Object().Id());
    ops.U32(color.Packed());
}

void Image::SetFillAmount(float fill) {
    // Clamping comes before the comparison, so asking for 1.5 when the fill is 1 sends nothing.
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (_fill == fill) return;
    _fill = fill;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetFill, Object().Id());
    ops.F32(fill);
}

// Not cached here; the call replaces the hit-test setting that OnAttached switched on.
void Image::SetRaycastTarget(bool on) {
    Object().SetHitTest(on);
}

} // namespace Engine
