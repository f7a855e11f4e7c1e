#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Services/Audio.hpp"

namespace UI {

// The background music: one looping track, muted by the player's sound setting.
class AudioControl : public Engine::Component {
public:
    static constexpr const char* Track = "theme";

    Engine::IAudio* audio = nullptr;

    // Follows the record's SoundMute; the start-up sequence calls it once the record is loaded.
    void SetAudioSetting();

protected:
    void Awake() override;
};

} // namespace UI
