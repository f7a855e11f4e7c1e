#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {

// A text label. Its text is shown as text, never parsed as markup.
class Text : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    Color GetColor() const { return _color; }
    void SetColor(Color color);

protected:
    void OnAttached() override;

private:
    std::string _text;
    Color _color = Color::White();
};

} // namespace Engine
