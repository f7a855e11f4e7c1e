/*
 * Free functions that forward to the runtime that is current at the moment of the call. Nothing is
 * cached here, so a change of current runtime shows in the very next call.
 */
#include "engine/Time.hpp"

#include "engine/Runtime.hpp"

namespace Engine::Time {

float DeltaTime() {
    return Runtime::Current().DeltaTime();
}
float UnscaledDeltaTime() {
    return Runtime::Current().UnscaledDeltaTime();
}
double Now() {
    return Runtime::Current().Time();
}
double UnscaledNow() {
    return Runtime::Current().UnscaledTime();
}
float TimeScale() {
    return Runtime::Current().TimeScale();
}
void SetTimeScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}
float FixedDeltaTime() {
    return Runtime::Current().FixedDeltaTime();
}
std::uint64_t FrameCount() {
    return Runtime::Current().FrameCount();
}

} // namespace Engine::Time
