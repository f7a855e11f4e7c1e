/*
 * Turns durations in whole seconds into display text, splitting them by integer division and
 * remainder. The colon-separated forms pad their parts through GetTimeParsedValue; the others
 * print plain numbers with unit letters or words.
 */
#include "engine/Utils/Utils.hpp"

namespace Engine::Utils {

std::string Utils::GetTimeParsedValue(int timeUnit) {
    std::string s = std::to_string(timeUnit);
    return timeUnit <= 9 ? "0" + s : s;
}

std::string Utils::GetTimeStringHMS(int t) {
    int h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    if (t < 3600) return GetTimeParsedValue(m) + ":" + GetTimeParsedValue(s);
    // Hours do not roll over into days: 90061 gives 25, 1 and 1, so "25:01:01".
    return GetTimeParsedValue(h) + ":" + GetTimeParsedValue(m) + ":" + GetTimeParsedValue(s);
}

std::string Utils::GetTimeStringHMS2(int t) {
    int h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    if (t < 60) return std::to_string(s) + "s";
    if (t < 3600) {
        if (s == 0) return std::to_string(m) + "m";
        return std::to_string(m) + "m " + std::to_string(s) + "s";
    }
    return std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
}

std::string Utils::GetTimeStringMS(int t) {
    if (t < 60) return std::to_string(t % 60);
    // Minutes run past 59 here: 3725 gives "62:05".
    int m = t / 60, s = t % 60;
    return std::to_string(m) + ":" + GetTimeParsedValue(s);
}

// Rounds down to the largest whole unit, so 119 gives "1 minute" and 7199 gives "1 hour".
std::string Utils::GetParsedTimeString(int t) {
    if (t < 60) return std::to_string(t) + (t == 1 ? " second" : " seconds");
    if (t < 3600) {
        int m = t / 60;
        return std::to_string(m) + (m == 1 ? " minute" : " minutes");
    }
    int h = t / 3600;
    return std::to_string(h) + (h == 1 ? " hour" : " hours");
}

} // namespace Engine::Utils
