#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// The device's identity and the clock of the world.
class IDevice {
public:
    virtual ~IDevice() = default;
    virtual std::string UniqueIdentifier() = 0;
    // Whole Unix seconds.
    virtual std::int64_t UnixTime() = 0;
    // True in development builds (debug console, development shortcuts).
    virtual bool IsDevelopmentBuild() { return false; }
    // Starts the game afresh from what is stored, once stored writes are durable (the page
    // reloads). False when the host cannot: the player then reloads it.
    virtual bool RestartGame() { return false; }
};

} // namespace Engine
