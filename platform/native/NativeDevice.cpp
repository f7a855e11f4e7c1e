/*
 * Fixes the machine's identifier once, at construction, from the caller's value or the system's id
 * files, while the clock is read afresh on each call.
 */
#include "platform/native/NativeDevice.hpp"

#include "engine/Log.hpp"

#include <ctime>
#include <fstream>

namespace Native {

// An empty string passed in still counts as given: the id files are not read and the warning below
// is logged.
NativeDevice::NativeDevice(std::optional<std::string> identifier, bool development)
    : _identifier(identifier ? std::move(*identifier) : ReadMachineId()), _development(development) {
    if (_identifier.empty())
        Engine::Log::Warning("NativeDevice: no machine id; saves are encrypted with an empty identifier");
}

std::int64_t NativeDevice::UnixTime() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string NativeDevice::ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string line;
        if (in && std::getline(in, line)) {
            // A first line of "ab12 \r" becomes "ab12"; one of blanks alone becomes empty, so the
            // next path is tried.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.pop_back();
            if (!line.empty()) return line;
        }
    }
    return {};
}

} // namespace Native
