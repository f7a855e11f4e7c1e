#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Text.hpp"

namespace UI {

// A short notice why something cannot be done ("Required 175 Ancient Coins."). It plays its clip
// once and goes back to its default text; a second message while it shows keeps the first.
class CannotBuyNotify : public Engine::Component {
public:
    static constexpr const char* Clip = "Notify";

    Engine::Animation* anim = nullptr;
    Engine::Text* description = nullptr;
    std::string defaultText;

    // Changes the text only while the notice is hidden.
    void SetText(std::string_view text);
    // Does nothing while the notice shows.
    void ShowNotify();
    // The default text back, the notice hidden.
    void ResetProperties();
    bool IsShowing() const;

protected:
    // Hidden with its parent mid-clip, it would come back with a stale text and never end.
    void OnDisable() override;

private:
    Engine::Routine HideAfter(float duration);
};

} // namespace UI
