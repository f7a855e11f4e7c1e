#pragma once
#include "engine/Services/Audio.hpp"

namespace Web {

// One HTML audio element looping the background track, and short effects over it.
class WebAudio final : public Engine::IAudio {
public:
    void PlayLoop(const std::string& track) override;
    void SetMute(bool mute) override;
    void PlayEffect(const std::string& name) override;
    bool IsMuted() override { return _muted; }

private:
    bool _muted = false;
};

} // namespace Web
