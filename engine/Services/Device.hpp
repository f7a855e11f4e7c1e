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
};

} // namespace Engine
