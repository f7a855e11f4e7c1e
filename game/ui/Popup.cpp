#include "game/ui/Popup.hpp"

#include "engine/GameObject.hpp"

namespace UI {

void Popup::Show() {
    if (Object().ActiveSelf()) return;
    Object().SetActive(true);
    if (!Object().ActiveInHierarchy()) {
        // Under a hidden parent nothing would play or end it; it would stay on for good.
        Object().SetActive(false);
        return;
    }
    float length = 0;
    if (anim) {
        length = anim->GetClipLength(Clip);
        anim->Play(Clip);
    }
    StartRoutine(HideAfter(length));
}

Engine::Routine Popup::HideAfter(float duration) {
    co_await Engine::WaitForSeconds{duration};
    Object().SetActive(false);
}

} // namespace UI
