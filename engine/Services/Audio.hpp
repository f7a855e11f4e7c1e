#pragma once
#include <string>

namespace Engine {

class IAudio {
public:
    virtual ~IAudio() = default;
    // Starts (or keeps) the looping background track.
    virtual void PlayLoop(const std::string& track) = 0;
    virtual void SetMute(bool mute) = 0;
    // A short sound effect by name, over the music; nothing while muted.
    virtual void PlayEffect(const std::string& name) = 0;
    virtual bool IsMuted() = 0;
};

} // namespace Engine
