#pragma once
#include <string>

namespace Engine::Utils {

// Time texts; every duration is whole seconds.
class Utils {
public:
    // "07", "10": a leading 0 for 9 or less.
    static std::string GetTimeParsedValue(int timeUnit);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on.
    static std::string GetTimeStringHMS(int timeDuration);
    // "45s", "2m", "2m 5s", "1h 0m 0s".
    static std::string GetTimeStringHMS2(int timeDuration);
    // "45", "2:05".
    static std::string GetTimeStringMS(int timeDuration);
    // "1 second", "5 minutes", "2 hours".
    static std::string GetParsedTimeString(int timeDuration);
};

} // namespace Engine::Utils
