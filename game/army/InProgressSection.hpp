#pragma once
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/player/Affect.hpp"

namespace UI::Windows::Expedition {

class ExpeditionSection;

// The running or finished expedition: its time left and bar, the cancel button while it runs, the
// get-reward button once it is back.
class InProgressSection : public Engine::Component {
public:
    static constexpr const char* CancelQuestion = "Do you really want to cancel expedition?";

    Engine::Image* progressBar = nullptr;
    Engine::Text* leftTime = nullptr;
    Engine::GameObject* inProgressText = nullptr;
    Engine::GameObject* cancelButton = nullptr;
    Engine::GameObject* doneText = nullptr;
    Engine::GameObject* getRewardButton = nullptr;
    ExpeditionSection* expeditionSection = nullptr;
    // The timer followed, as it was when following began; the time left is read live.
    Affect followAffect;
    bool canUpdate = false;
    float timer = 0;
    // The view is refreshed this often while it shows.
    float delay = 0.9f;

    void StartInProgressSection();
    void RefreshProgress();
    void SetInProgress();
    void SetDone();
    // Asks first; the answer cancels only an expedition that still runs.
    void OnCancelExpeditionButton();
    void CancelExpedition();

protected:
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;
};

} // namespace UI::Windows::Expedition
