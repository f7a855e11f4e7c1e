/*
 * Each helper creates a child object, adds one component and returns that component, so callers
 * can keep it or reach the object through Object(). Nothing is looked up or reused: calling twice
 * with the same name makes two children.
 */
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

Engine::Text& MakeText(Engine::GameObject& parent, std::string_view name, std::string_view text,
                       std::string_view cls) {
    Engine::GameObject& o = parent.CreateChild(name);
    if (!cls.empty()) o.SetClass(cls);
    auto* t = o.AddComponent<Engine::Text>();
    t->SetText(text);
    return *t;
}

Engine::Image& MakeIcon(Engine::GameObject& parent, std::string_view name, std::string_view sprite) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass("pic");
    auto* image = o.AddComponent<Engine::Image>();
    // Icons often sit inside buttons, where a picture that caught the tap could keep it from the
    // button.
    image->SetRaycastTarget(false);
    image->SetSprite(sprite);
    return *image;
}

Engine::Button& MakeButton(Engine::GameObject& parent, std::string_view name, std::string_view label,
                           std::string_view cls) {
    Engine::GameObject& o = parent.CreateChild(name);
    if (!cls.empty()) o.SetClass(cls);
    auto* b = o.AddComponent<Engine::Button>();
    if (!label.empty()) MakeText(o, "label", label, "label");
    return *b;
}

} // namespace UI::Prefabs
