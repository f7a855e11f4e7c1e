#include "game/army/DoneSection.hpp"

namespace UI::Windows::Expedition {

void DoneSection::OpenWindow(bool isSuccess) {
    if (successObject) successObject->SetActive(isSuccess);
    if (failureObject) failureObject->SetActive(!isSuccess);
    // The chest opens for a success only; a failure after a success shows it closed again.
    if (chestAnimator) chestAnimator->SetBool("Opened", isSuccess);
    Engine::Animation* anim = isSuccess ? successAnim : failureAnim;
    if (anim) anim->Play(isSuccess ? SuccessClip : FailureClip);
}

void DoneSection::SetRewardText(std::string_view text) {
    if (rewardDesc) rewardDesc->SetText(text);
}

} // namespace UI::Windows::Expedition
