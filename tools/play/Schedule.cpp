/*
 * Turns the text of a schedule into timed segments, or into an error message for the user.
 * ParseSchedule cuts the text at commas and each part at its last dash, then has ParseDuration
 * turn the front into seconds. The first bad part ends the work, so a caller gets a whole schedule
 * or none.
 */
#include "tools/play/Schedule.hpp"

#include <cmath>
#include <cstdlib>

namespace Play {

std::optional<double> ParseDuration(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    double unit = 0;
    switch (text.back()) {
    case 's':
        unit = 1;
        break;
    case 'm':
        unit = 60;
        break;
    case 'h':
        unit = 3600;
        break;
    case 'd':
        unit = 86400;
        break;
    default:
        return std::nullopt;
    }
    const std::string number(text.substr(0, text.size() - 1));
    // Keeps out signs, exponents, "inf" and hexadecimal, which strtod would accept.
    if (number.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // "1.2.3" fails because strtod stops early, and a number too large for a double fails as
    // infinite. "1.5h" gives 1.5 * 3600 = 5400.
    if (end != number.c_str() + number.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value * unit;
}

std::optional<Schedule> ParseSchedule(std::string_view text, std::string& error) {
    Schedule schedule;
    schedule.text = std::string(text);
    std::size_t start = 0;
    // The <= lets an empty text or a trailing comma yield an empty part, which is then refused.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view part = text.substr(start, comma - start);
        const std::size_t dash = part.rfind('-');
        const std::string_view what =
            dash == std::string_view::npos ? std::string_view{} : part.substr(dash + 1);
        const auto seconds =
            dash == std::string_view::npos ? std::nullopt : ParseDuration(part.substr(0, dash));
        if (!seconds || (what != "play" && what != "away")) {
            error = "'" + std::string(part) +
                    "' is not a part of a schedule: write <duration>-play or <duration>-away, with a "
                    "duration such as 90s, 10m, 1.5h or 2d";
            return std::nullopt;
        }
        schedule.segments.push_back({*seconds, what == "away"});
        start = comma + 1;
    }
    bool plays = false;
    for (const auto& s : schedule.segments)
        plays = plays || !s.away;
    // The segments repeat, so without play the game would never get a turn.
    if (!plays) {
        error = "the schedule '" + std::string(text) + "' has no time of play";
        return std::nullopt;
    }
    return schedule;
}

} // namespace Play
