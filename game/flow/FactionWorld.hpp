#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Runtime.hpp"
#include "game/data/Catalogue.hpp"
#include "game/player/FactionType.hpp"

namespace Game {

// A faction world as its data file describes it (data/factions/<faction>.json): ten buildings
// with their place and art, the placeholder shown while one is not built, the help circles and
// the background.
struct FactionWorldData {
    struct Picture {
        std::string sprite;
        Engine::Vec2 position{};
        float size = 0;
        // How far its colour goes from the ground's toward its own: 0 unseen, 1 full.
        float opacity = 1;
    };
    struct BuildingSpot {
        int id = 0;
        std::string name;
        std::string sprite;
        Engine::Vec2 position{};
        float size = 0;
    };
    struct HelpCircle {
        int building = 0;
        float radius = 0;
    };

    FactionType faction = FactionType::None;
    std::string sceneName;
    // The colour the faction's building art is tinted with.
    Engine::Color tint;
    Engine::Color background;
    std::vector<Picture> scenery;
    // Sprite and opacity of the placeholder; its place is each building's.
    Picture placeholder;
    std::vector<BuildingSpot> buildings;
    std::vector<HelpCircle> helpCircles;
};

// The data file of a playable faction ("factions/human.json"); empty for None and other values.
std::string FactionWorldFile(FactionType faction);
// Reads and checks a world; nullopt when the reader found a problem (every problem is in it).
std::optional<FactionWorldData> ReadFactionWorld(Data::Reader& reader, FactionType expected);
// The four worlds from the embedded data, Human to Orc. A world with problems is left out, and its
// problems are logged as errors.
std::vector<FactionWorldData> LoadFactionWorlds();

// Builds a world into a scene: the World root with its BuildingHandler, the background, the
// buildings (model and placeholder) and the hidden help circles. Nothing in it catches a tap.
void BuildFactionWorld(Engine::Runtime& runtime, const FactionWorldData& world);
// Registers each world's builder under "Data/Scenes/FactionScenes/<sceneName>".
void RegisterFactionWorlds(Engine::Runtime& runtime, const std::vector<FactionWorldData>& worlds);

} // namespace Game
