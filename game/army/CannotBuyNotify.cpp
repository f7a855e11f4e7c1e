#include "game/army/CannotBuyNotify.hpp"

#include "engine/GameObject.hpp"

namespace UI::Windows::Expedition {

namespace {
constexpr const char* ResetMethod = "ResetProperties";
}

void CannotBuyNotify::Awake() {
    RegisterMethod(ResetMethod, [this] { ResetProperties(); });
}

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
        // Under a hidden parent nobody would see it, and nothing would hide it again.
        ResetProperties();
        return;
    }
    float length = 0;
    if (anim) {
        length = anim->GetClipLength(Clip);
        anim->Play(Clip);
    }
    // A delayed call, not a routine: it still runs when the window closes while the notice shows.
    CancelInvoke(ResetMethod);
    Invoke(ResetMethod, length);
}

void CannotBuyNotify::ResetProperties() {
    CancelInvoke(ResetMethod);
    if (description) description->SetText(defaultText);
    Object().SetActive(false);
}

} // namespace UI::Windows::Expedition
