#pragma once

namespace Engine::FrameTimer {

// Periodic work in an Update: each frame adds its time to the timer, which fires once it reaches
// its period and then restarts from 0 (the overshoot is dropped). Update and the frame skipper both
// count through these, so a skipped frame adds exactly what a run one would.
inline bool Tick(float& timer, float deltaTime, float period) {
    timer += deltaTime;
    if (timer < period) return false;
    timer = 0;
    return true;
}

// How many of the next frames pass without the timer firing, at most limit.
inline int QuietFrames(float timer, float deltaTime, float period, int limit) {
    int n = 0;
    while (n < limit) {
        timer += deltaTime;
        if (timer >= period) break;
        ++n;
    }
    return n;
}

inline void Skip(float& timer, float deltaTime, int frames) {
    for (int i = 0; i < frames; ++i)
        timer += deltaTime;
}

} // namespace Engine::FrameTimer
