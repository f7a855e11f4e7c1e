#include "game/ui/EarnTapMoney.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "game/numbers/MoneyParser.hpp"

namespace UI {

void EarnTapMoney::SetValue(const BigNumber& value) {
    if (!moneyValueText) return;
    _buffer.clear();
    MoneyParser::AppendTo(_buffer, value, "");
    moneyValueText->SetText(_buffer);
}

void EarnTapMoney::SetIcon(std::string_view icon) {
    if (moneyIcon) moneyIcon->SetSprite(icon);
}

void EarnTapMoney::Initialize() {
    Object().SetActive(true);
    float length = 0;
    if (anim) {
        length = anim->GetClipLength(Clip);
        // A reused text starts its rise again from the beginning.
        anim->Play(Clip);
    }
    // The text has faded out by the last frames of its clip. Switched off just before the clip
    // ends, its animation is dropped rather than finished, which spares the page's rendering a
    // pass or two for each tap.
    StartRoutine(KillObject(std::max(0.0f, length - HideBeforeEnd)));
}

Engine::Routine EarnTapMoney::KillObject(float duration) {
    co_await Engine::WaitForSeconds{duration};
    Object().SetActive(false);
}

} // namespace UI
