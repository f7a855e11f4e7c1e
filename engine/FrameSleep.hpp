#pragma once

namespace Engine {

class Runtime;

// How a host with nothing to show sleeps through quiet frames (Runtime::QuietFrames) and wakes
// with the game exactly where running those frames would have left it. Without it a host that
// stops asking for frames would hand the engine one long frame on waking, which the engine caps
// (MaximumDeltaTime) and which fires every timer late.
//
// After each frame, or any call into the game, the host asks Begin. 0: the next display frame is
// needed (input, a routine waiting a frame, a component that acts every frame, a view op not yet
// taken). n > 0: frames 1..n of frameSeconds would only count time, so the host may sleep until
// frame n + 1 is due, (n + 1) * frameSeconds after the last frame it ran. Whenever it wakes
// (its timer, input, a service's answer, the page going hidden), it calls Wake with the time since
// the last frame first: the quiet frames that have passed are skipped, and the host counts the
// next frame's time from the end of the last one skipped.
class FrameSleep {
public:
    int Begin(Runtime& runtime, double frameSeconds, int limit);
    // Returns the frames skipped; the host moves its last frame's time on by that many frames.
    int Wake(Runtime& runtime, double secondsSinceLastFrame);
    bool Sleeping() const { return _quiet > 0; }
    double FrameSeconds() const { return _frameSeconds; }

private:
    double _frameSeconds = 0;
    int _quiet = 0;
};

} // namespace Engine
