/*
 * Drives the sound setting and the full progress reset. The reset takes two steps: CheckHardReset
 * has the window manager ask the question, and AcceptReset is handed over as its accept action.
 */
#include "game/ui/SettingsWindow.hpp"

#include "game/player/Player.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void SettingsWindow::OnAwake() {
    OnWindowOpen.Add([this] { RefreshAudioText(); });
}

void SettingsWindow::RefreshAudioText() {
    Player* player = Player::Instance();
    if (!audioText || !player) return;
    audioText->SetText(player->Data.SoundMute ? "Audio Off" : "Audio On");
}

void SettingsWindow::ToggleAudio() {
    Player* player = Player::Instance();
    if (!player) return;
    player->Data.SoundMute = !player->Data.SoundMute;
    // The record is changed first, and the audio service and the label then both follow it.
    if (audio) audio->SetMute(player->Data.SoundMute);
    RefreshAudioText();
}

void SettingsWindow::CheckHardReset() {
    if (!resetInput || resetInput->GetText() != ResetWord) return;
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    ui->wndMgr->CreateAskWindow(ResetQuestion, [this] { AcceptReset(); });
}

void SettingsWindow::AcceptReset() {
    // Emptying the field means the word must be typed again before another reset.
    if (resetInput) resetInput->SetText("");
    UserInterface* ui = UserInterface::Existing();
    if (ui) ui->ResetWholeProgress();
}

} // namespace UI::Windows
