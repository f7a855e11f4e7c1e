#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Animator.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Windows::Expedition {

// What came back: the success with its reward text, or the failure with the army's loss.
class DoneSection : public Engine::Component {
public:
    static constexpr const char* SuccessClip = "SuccessText";
    static constexpr const char* FailureClip = "Failure";

    Engine::GameObject* failureObject = nullptr;
    Engine::GameObject* successObject = nullptr;
    Engine::Animation* failureAnim = nullptr;
    Engine::Animation* successAnim = nullptr;
    Engine::Animator* chestAnimator = nullptr;
    Engine::Text* rewardDesc = nullptr;
    // Back to the difficulties.
    Engine::Button* continueButton = nullptr;

    void OpenWindow(bool isSuccess);
    void SetRewardText(std::string_view text);
};

} // namespace UI::Windows::Expedition
