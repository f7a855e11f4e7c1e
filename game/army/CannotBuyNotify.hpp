#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Windows::Expedition {

// A notice that says why an action was refused, then hides itself with its default text back.
class CannotBuyNotify : public Engine::Component {
public:
    static constexpr const char* Clip = "Notify";

    Engine::Animation* anim = nullptr;
    Engine::Text* description = nullptr;
    std::string defaultText;

    // Changes the text only while the notice is hidden, so a showing notice keeps its reason.
    void SetText(std::string_view text);
    // Nothing while it is showing; otherwise shows it, plays its clip and hides it after the clip.
    void ShowNotify();
    // Default text back, hidden.
    void ResetProperties();
    bool IsShowing() const;

protected:
    void Awake() override;
};

} // namespace UI::Windows::Expedition
