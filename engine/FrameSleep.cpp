#include "engine/FrameSleep.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.hpp"

namespace Engine {

int FrameSleep::Begin(Runtime& runtime, double frameSeconds, int limit) {
    _quiet = 0;
    _frameSeconds = frameSeconds;
    // Ops still in the buffer have not reached the screen: the host shows them first.
    if (frameSeconds <= 0 || runtime.Ops().Count() > 0) return 0;
    _quiet = runtime.QuietFrames(frameSeconds, limit);
    return _quiet;
}

int FrameSleep::Wake(Runtime& runtime, double secondsSinceLastFrame) {
    if (_quiet <= 0) return 0;
    // A hair of slack: a timer that fires on time is not a frame short because of rounding.
    const double passed = std::floor(secondsSinceLastFrame / _frameSeconds + 1e-6);
    const int frames = passed <= 0 ? 0 : static_cast<int>(std::min<double>(passed, _quiet));
    _quiet = 0;
    if (frames > 0) runtime.SkipFrames(_frameSeconds, frames);
    return frames;
}

} // namespace Engine
