#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Play {

// When the player plays and when the game sits in the background, repeated until the run ends:
// "10m-play,8h-away" is ten minutes of play, then eight hours away, then again.
struct Schedule {
    struct Segment {
        double seconds = 0;
        bool away = false;
    };
    std::vector<Segment> segments;
    std::string text;
};

// A duration such as "90s", "10m", "1.5h" or "3d"; nullopt for anything else.
std::optional<double> ParseDuration(std::string_view text);
// nullopt with error set when the text is not a list of "<duration>-play" and "<duration>-away".
std::optional<Schedule> ParseSchedule(std::string_view text, std::string& error);

} // namespace Play
