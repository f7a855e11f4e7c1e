#pragma once
#include <string>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/TypeName.hpp"
#include "engine/UI/Animation.hpp"
#include "game/ui/UIWindow.hpp"
#include "game/ui/prefabs/Widgets.hpp"

namespace UI::Prefabs {

// Clip lengths of every window; the theme's open and close animations last exactly these.
inline constexpr float OpenWindowLength = 0.25f;
inline constexpr float CloseWindowLength = 0.2f;

struct FrameOptions {
    // A title text ("title") at the top; none when empty.
    std::string_view title;
    // The close button's label; no close button when empty.
    std::string_view closeLabel = "Close";
    // Extra classes ("modal": a full-screen overlay).
    std::string_view cls;
};

// Builds the part every window shares under parent, inactive: the object named after the window's
// class with its animation clips, a title and the close button. Call inside a BuildScope.
template <class T> T& BuildWindow(Engine::GameObject& parent, FrameOptions options = {}) {
    Engine::GameObject& o = parent.CreateChild(Engine::TypeName<T>());
    o.SetClass("window");
    if (!options.cls.empty()) o.SetClass(options.cls);
    o.SetHitTest(true); // a window catches the taps that land on it
    o.SetActive(false);
    // A dialog to assistive technology, named by its title (a window without one sets its own
    // "label"); the page moves the focus into it.
    o.SetAttr("role", "dialog");
    o.SetAttr("label", !options.title.empty() ? options.title : std::string_view(o.Name()));
    if (options.cls == "modal") o.SetAttr("modal", "true");
    auto* anim = o.AddComponent<Engine::Animation>();
    anim->AddClip({"OpenWindow", OpenWindowLength, false, {}});
    anim->AddClip({"CloseWindow", CloseWindowLength, false, {}});
    T* window = o.template AddComponent<T>();
    window->animationHandler = anim;
    if (!options.title.empty()) MakeText(o, "title", options.title, "title");
    if (!options.closeLabel.empty())
        window->closeButton = &MakeButton(o, "closeButton", options.closeLabel, "close");
    return *window;
}

} // namespace UI::Prefabs
