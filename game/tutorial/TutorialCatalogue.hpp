#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "game/data/Catalogue.hpp"

// The lessons' scene data (data/tutorial.json): each lesson's progress flag, the windows it sends
// the player to, and the scene objects it shows and hides, by path; and the panel's two places.
//
// What the reader refuses, each problem named by file and entry: a list that is not the eight
// lessons in the game's order, an empty or repeated flag, a lesson whose objects are not exactly the
// fields its script uses, an empty path, a help arrow made twice, an arrow pointing in no known
// direction, a tap arrow without a place on the screen, and a panel place off the screen.
class TutorialCatalogue {
public:
    static constexpr const char* File = "tutorial.json";

    struct Object {
        std::string field;
        std::string path;
        // Empty: an object of the scene. Otherwise a help arrow the tutorial adds at the path:
        // "down", "up", "left", "right" (it points that way at its parent) or "tap" (at position).
        std::string arrow;
        Engine::Vec2 position{};
        // Where the entry is in the file, for problems found when the scene is built.
        std::string entry;
    };
    struct Lesson {
        std::string state;
        std::string flag;
        std::vector<std::string> windows;
        std::vector<Object> objects;
        std::string entry;
    };

    static constexpr std::string_view Arrows[] = {"down", "up", "left", "right", "tap"};

    std::string panelPath = "UI/TutorialPanel";
    Engine::Vec2 panelPosition{540, 1400};
    Engine::Vec2 panelCenter{540, 960};
    // In the order of the tutorial's list.
    std::vector<Lesson> lessons;

    // The catalogue compiled into the game, read once.
    static const TutorialCatalogue& Get();
    static TutorialCatalogue Read(Data::Reader& reader);

    // A lesson flag that another part of the game also keeps in the player's flags would be moved
    // by both: one problem per flag found in otherFlags.
    std::vector<Data::Problem> CheckFlags(const std::vector<std::string>& otherFlags) const;

    const std::vector<Data::Problem>& Problems() const { return _problems; }
    bool Ok() const { return _problems.empty(); }

private:
    std::vector<Data::Problem> _problems;
};
