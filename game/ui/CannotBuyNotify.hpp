#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Text.hpp"

namespace UI {

// A short notice in a window saying why something cannot be done now. It shows once per message:
// while it is showing, another message waits (SetText changes nothing) and ShowNotify does nothing.
class CannotBuyNotify : public Engine::Component {
public:
    static constexpr const char* Clip = "Notify";

    Engine::Animation* anim = nullptr;
    Engine::Text* description = nullptr;
    // The text shown when none was set.
    std::string defaultText;

    // Changes the text only while the notice is hidden.
    void SetText(std::string_view text);
    // Shows the notice and plays its clip; when the clip ends, ResetProperties.
    void ShowNotify();
    // The default text again, and hidden.
    void ResetProperties();

protected:
    // A window closed during the clip stops its routine: the notice is reset then, so it never
    // comes back with a stale text.
    void OnDisable() override;

private:
    Engine::Routine HideAfter(float duration);
};

} // namespace UI
