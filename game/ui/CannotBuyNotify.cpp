/*
 * Shows a notice for the length of its clip, then restores the default text and hides it. The
 * object's own active flag is the showing state, so a caller sets the text first and calls
 * ShowNotify after it.
 */
#include "game/ui/CannotBuyNotify.hpp"

#include "engine/GameObject.hpp"

namespace UI {

bool CannotBuyNotify::IsShowing() const {
    return Object().ActiveSelf();
}

void CannotBuyNotify::SetText(std::string_view text) {
    if (IsShowing() || !description) return;
    description->SetText(text);
}

void CannotBuyNotify::ShowNotify() {
    if (IsShowing()) return;
    Object().SetActive(true);
    if (!Object().ActiveInHierarchy()) {
        // Under a hidden parent nothing would play or end it.
        ResetProperties();
        return;
    }
    float length = 0;
    if (anim) {
        length = anim->GetClipLength(Clip);
        anim->Play(Clip);
    }
    // Without an animation the length stays 0, so the notice hides after a zero-second wait.
    StartRoutine(HideAfter(length));
}

void CannotBuyNotify::ResetProperties() {
    if (description) description->SetText(defaultText);
    Object().SetActive(false);
}

void CannotBuyNotify::OnDisable() {
    ResetProperties();
}

Engine::Routine CannotBuyNotify::HideAfter(float duration) {
    co_await Engine::WaitForSeconds{duration};
    ResetProperties();
}

} // namespace UI
