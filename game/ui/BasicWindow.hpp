#pragma once
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// A window with nothing of its own: the life cycle of the base and whatever the scene puts in it.
class BasicWindow : public UIWindow {};

} // namespace UI::Windows
