#pragma once
#include <cstdint>

namespace Engine {

// Game time of the current runtime (Runtime::Current()).
namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
double Now();
double UnscaledNow();
float TimeScale();
void SetTimeScale(float scale);
float FixedDeltaTime();
std::uint64_t FrameCount();

// Waits compare against accumulated frame times; a step of 0.02 s repeated thirty times must reach
// 0.6 s, not fall a rounding error short of it.
inline constexpr double Epsilon = 1e-6;
} // namespace Time

} // namespace Engine
