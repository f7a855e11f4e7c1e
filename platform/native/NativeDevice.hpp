#pragma once
#include "engine/Services/Device.hpp"

#include <optional>
#include <string>

namespace Native {

// The machine's identity and clock for tools and native hosts. The identifier is the one given
// (a setting), or else the system's machine id.
class NativeDevice : public Engine::IDevice {
public:
    explicit NativeDevice(std::optional<std::string> identifier = std::nullopt, bool development = false);

    std::string UniqueIdentifier() override { return _identifier; }
    std::int64_t UnixTime() override;
    bool IsDevelopmentBuild() override { return _development; }

    // The first line of /etc/machine-id (or the D-Bus copy), empty when neither can be read.
    static std::string ReadMachineId();

private:
    std::string _identifier;
    bool _development;
};

} // namespace Native
