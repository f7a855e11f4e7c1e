#pragma once
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Prefabs {

// Small builders the interface prefabs share. Every object gets a class the theme styles.

Engine::Text& MakeText(Engine::GameObject& parent, std::string_view name, std::string_view text,
                       std::string_view cls = {});
// A picture in its own colours that never catches a tap (icons, coins, arrows).
Engine::Image& MakeIcon(Engine::GameObject& parent, std::string_view name, std::string_view sprite);
// A button with a text label child named "label" (when label is not empty).
Engine::Button& MakeButton(Engine::GameObject& parent, std::string_view name, std::string_view label,
                           std::string_view cls = {});

} // namespace UI::Prefabs
