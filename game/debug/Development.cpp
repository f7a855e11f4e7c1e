/*
 * Asks the current runtime's device on every call; having no device counts as a release build.
 */
#include "game/debug/Development.hpp"

#include "engine/Runtime.hpp"

bool Development::Active() {
    Engine::IDevice* device = Engine::Runtime::Current().GetServices().device;
    return device && device->IsDevelopmentBuild();
}
