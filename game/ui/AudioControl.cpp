#include "game/ui/AudioControl.hpp"

#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"

namespace UI {

void AudioControl::Awake() {
    if (!audio) audio = GetRuntime().GetServices().audio;
    if (!audio) return;
    // When the record is already loaded, the track starts with its setting: a muted player never
    // hears the first bars.
    if (Player* player = Player::Existing()) audio->SetMute(player->Data.SoundMute);
    audio->PlayLoop(Track);
}

void AudioControl::SetAudioSetting() {
    Player* player = Player::Instance();
    if (audio && player) audio->SetMute(player->Data.SoundMute);
}

} // namespace UI
