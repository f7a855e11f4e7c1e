/*
 * Caches a label's text and colour, and sends the host an op only when a setter changes one of
 * them.
 */
#include "engine/UI/Text.hpp"

#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void Text::OnAttached() {
    Object().SetClass("text");
}

void Text::SetText(std::string_view text) {
    // Setting an empty text on a fresh label sends nothing, because _text starts empty.
    if (_text == text) return;
    _text.assign(text);
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetText, Object().Id());
    ops.Str(_text);
}

void Text::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::SetColor, Object().Id());
    ops.U32(color.Packed());
}

} // namespace Engine
