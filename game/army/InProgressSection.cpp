/*
 * Shows the countdown of a running expedition and switches to the get-reward view when it ends.
 * StartInProgressSection picks the view, then Update refreshes the time and bar at the set delay
 * until SetDone clears canUpdate. The state itself lives in Expeditions; cancelling asks first,
 * acts there and then has the parent section refresh.
 */
#include "game/army/InProgressSection.hpp"

#include <algorithm>

#include "engine/FrameTimer.hpp"
#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "engine/Utils/Utils.hpp"
#include "game/army/ExpeditionRules.hpp"
#include "game/army/ExpeditionSection.hpp"
#include "game/army/Expeditions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows::Expedition {

void InProgressSection::Update() {
    if (!canUpdate) return;
    if (Engine::FrameTimer::Tick(timer, GetRuntime().DeltaTime(), delay)) RefreshProgress();
}

int InProgressSection::QuietFrames(float deltaTime, int limit) const {
    // Once done there is nothing to count, so the whole limit is reported as quiet.
    return canUpdate ? Engine::FrameTimer::QuietFrames(timer, deltaTime, delay, limit) : limit;
}

void InProgressSection::SkipFrames(int frames, float deltaTime) {
    if (canUpdate) Engine::FrameTimer::Skip(timer, deltaTime, frames);
}

void InProgressSection::StartInProgressSection() {
    Player* player = Player::Instance();
    // A finished expedition goes straight to the done view, without first showing the countdown.
    if (!player || Expeditions::GetState() != Expeditions::State::Running) {
        SetDone();
        return;
    }
    // Kept for its difficulty; the seconds left are asked from the player at each refresh.
    followAffect = player->GetAffectData(AffectType::Expedition);
    SetInProgress();
    // Runs after SetInProgress, so that a timer already at zero can still switch to the done view.
    RefreshProgress();
}

void InProgressSection::RefreshProgress() {
    const Player* player = Player::Instance();
    const int left = player ? std::max(0, player->GetAffectLeftDuration(AffectType::Expedition)) : 0;
    const int d = ExpeditionRules::IsDifficulty(followAffect.value) ? followAffect.value : 0;
    // Against the base time: an expedition shortened by Rapidity starts with a partly drained bar.
    const float fill = std::clamp(
        static_cast<float>(left) / static_cast<float>(ExpeditionRules::durationByDifficulty[d]), 0.0f, 1.0f);
    if (leftTime) leftTime->SetText(Engine::Utils::Utils::GetTimeStringHMS(left));
    if (progressBar) progressBar->SetFillAmount(fill);
    // Even one second left of 28800 gives a fill above 0, so this is reached only with no seconds
    // left.
    if (fill <= 0) SetDone();
}

void InProgressSection::SetInProgress() {
    if (inProgressText) inProgressText->SetActive(true);
    if (cancelButton) cancelButton->SetActive(true);
    if (doneText) doneText->SetActive(false);
    if (getRewardButton) getRewardButton->SetActive(false);
    canUpdate = true;
    timer = 0;
}

void InProgressSection::SetDone() {
    if (inProgressText) inProgressText->SetActive(false);
    if (cancelButton) cancelButton->SetActive(false);
    if (doneText) doneText->SetActive(true);
    if (getRewardButton) getRewardButton->SetActive(true);
    if (progressBar) progressBar->SetFillAmount(0);
    if (leftTime) leftTime->SetText(Engine::Utils::Utils::GetTimeStringHMS(0));
    canUpdate = false;
}

void InProgressSection::OnCancelExpeditionButton() {
    // The timer may have run out since the button was shown; the refresh then offers the reward
    // instead.
    if (Expeditions::GetState() != Expeditions::State::Running) {
        if (expeditionSection) expeditionSection->RefreshExpeditionSection();
        return;
    }
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    // The section may be gone when the question is answered; the weak reference then comes back
    // empty and nothing is cancelled.
    Engine::Weak<InProgressSection> self(this);
    ui->wndMgr->CreateAskWindow(CancelQuestion, [self] {
        if (InProgressSection* section = self.Get()) section->CancelExpedition();
    });
}

void InProgressSection::CancelExpedition() {
    // A stale answer (the expedition ended or was collected meanwhile) refunds nothing.
    Expeditions::Cancel();
    if (expeditionSection) expeditionSection->RefreshExpeditionSection();
}

} // namespace UI::Windows::Expedition
