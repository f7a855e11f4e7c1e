/*
 * Plays a named effect through the current runtime's audio service.
 */
#include "game/flow/Sounds.hpp"

#include <string>

#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"

namespace Sounds {

void Play(std::string_view effect) {
    if (effect.empty() || !Engine::Runtime::HasCurrent()) return;
    Player* player = Player::Existing();
    // Without a player there is no setting to obey, so the effect plays.
    if (player && player->Data.SoundMute) return;
    if (Engine::IAudio* audio = Engine::Runtime::Current().GetServices().audio)
        audio->PlayEffect(std::string(effect));
}

} // namespace Sounds
