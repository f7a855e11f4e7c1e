#include "game/flow/FactionWorld.hpp"

#include <cctype>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/FactionManager.hpp"

namespace Game {

namespace {

constexpr FactionType Playable[] = {FactionType::Human, FactionType::Elf, FactionType::Undead,
                                    FactionType::Orc};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Engine::Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = Hex(text[i + 1]), lo = Hex(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

Engine::Color ReadColor(Data::Reader& r, const Data::Json& object, std::string_view key,
                        std::string_view entry) {
    const std::string text = r.String(object, key, entry);
    if (text.empty()) return {};
    auto color = ParseColor(text);
    if (!color) {
        r.Fail(entry, "\"" + std::string(key) + "\" is \"" + text + "\", not a colour like #a1b2c3");
        return {};
    }
    return *color;
}

std::optional<Engine::Vec2> ReadPosition(Data::Reader& r, const Data::Json& object, std::string_view entry) {
    const Data::Json& p = r.Array(object, "position", entry);
    if (p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
        if (!p.empty()) r.Fail(entry, "\"position\" must be two numbers [x, y]");
        return std::nullopt;
    }
    const Engine::Vec2 at{p[0].get<float>(), p[1].get<float>()};
    if (at.x < 0 || at.x > Engine::ReferenceWidth || at.y < 0 || at.y > Engine::ReferenceHeight) {
        r.Fail(entry, "\"position\" lies outside the 1080 x 1920 screen");
        return std::nullopt;
    }
    return at;
}

FactionWorldData::Picture ReadPicture(Data::Reader& r, const Data::Json& object, std::string_view entry,
                                      bool placed) {
    FactionWorldData::Picture picture;
    picture.sprite = r.String(object, "sprite", entry);
    if (placed) {
        if (auto at = ReadPosition(r, object, entry)) picture.position = *at;
        picture.size = r.Float(object, "size", entry, 1, 4000).value_or(0);
    }
    picture.opacity = r.Float(object, "opacity", entry, 0, 1).value_or(1);
    return picture;
}

// A tinted picture is drawn multiplied by its colour, so it fades into the ground by taking a
// colour between the ground's and its own, not by transparency.
Engine::Color Mix(Engine::Color ground, Engine::Color color, float amount) {
    auto part = [amount](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) +
                                         (static_cast<float>(b) - static_cast<float>(a)) * amount + 0.5f);
    };
    return {part(ground.r, color.r), part(ground.g, color.g), part(ground.b, color.b), 255};
}

// A picture of the world that lets every tap through to the world.
Engine::Image& Picture(Engine::GameObject& parent, std::string_view name, std::string_view cls,
                       std::string_view sprite, Engine::Color color) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass(cls);
    auto* image = o.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(color);
    return *image;
}

void Place(Engine::GameObject& o, Engine::Vec2 position, float size) {
    o.SetPosition(position);
    o.SetSize({size, size});
}

} // namespace

std::string FactionWorldFile(FactionType faction) {
    switch (faction) {
    case FactionType::Human:
        return "factions/human.json";
    case FactionType::Elf:
        return "factions/elf.json";
    case FactionType::Undead:
        return "factions/undead.json";
    case FactionType::Orc:
        return "factions/orc.json";
    default:
        return {};
    }
}

std::optional<FactionWorldData> ReadFactionWorld(Data::Reader& r, FactionType expected) {
    if (!r.Ok()) return std::nullopt;
    const Data::Json& root = r.Root();
    FactionWorldData world;
    world.faction = expected;
    const std::string faction = r.String(root, "faction", "");
    if (!faction.empty() && faction != FactionManager::GetFactionName(expected))
        r.Fail("", "\"faction\" is \"" + faction + "\", but this is the file of the " +
                       std::string(FactionManager::GetFactionName(expected)) + " world");
    world.sceneName = r.String(root, "sceneName", "");
    world.tint = ReadColor(r, root, "tint", "");

    const Data::Json& background = r.Object(root, "background", "");
    world.background = ReadColor(r, background, "color", "background");
    int i = 0;
    for (const auto& item : r.Array(background, "scenery", "background")) {
        const std::string entry = "background.scenery[" + std::to_string(i++) + "]";
        world.scenery.push_back(ReadPicture(r, item, entry, true));
    }
    world.placeholder = ReadPicture(r, r.Object(root, "placeholder", ""), "placeholder", false);

    std::vector<std::string> ids, names;
    i = 0;
    for (const auto& item : r.Array(root, "buildings", "")) {
        const std::string entry = "buildings[" + std::to_string(i) + "]";
        FactionWorldData::BuildingSpot spot;
        if (auto id = r.Int(item, "id", entry, 0, FactionManager::BuildingsPerFaction - 1)) {
            spot.id = static_cast<int>(*id);
            r.Unique(ids, std::to_string(*id), entry, "id");
            if (spot.id != i)
                r.Fail(entry, "\"id\" is " + std::to_string(*id) + " but the building is at position " +
                                  std::to_string(i) + "; a building's id is its position");
        }
        spot.name = r.String(item, "name", entry);
        if (!spot.name.empty()) r.Unique(names, spot.name, entry, "name");
        spot.sprite = r.String(item, "sprite", entry);
        if (auto at = ReadPosition(r, item, entry)) spot.position = *at;
        spot.size = r.Float(item, "size", entry, 1, 1000).value_or(0);
        world.buildings.push_back(std::move(spot));
        ++i;
    }
    if (world.buildings.size() != static_cast<std::size_t>(FactionManager::BuildingsPerFaction))
        r.Fail("buildings", "a world has exactly " + std::to_string(FactionManager::BuildingsPerFaction) +
                                " buildings, this one " + std::to_string(world.buildings.size()));

    i = 0;
    for (const auto& item : r.Array(root, "helpCircles", "")) {
        const std::string entry = "helpCircles[" + std::to_string(i++) + "]";
        FactionWorldData::HelpCircle circle;
        if (auto building = r.Int(item, "building", entry, 0, FactionManager::BuildingsPerFaction - 1))
            circle.building = static_cast<int>(*building);
        circle.radius = r.Float(item, "radius", entry, 1, 1000).value_or(0);
        world.helpCircles.push_back(circle);
    }
    if (!r.Ok()) return std::nullopt;
    return world;
}

std::vector<FactionWorldData> LoadFactionWorlds() {
    std::vector<FactionWorldData> worlds;
    for (FactionType faction : Playable) {
        Data::Reader reader(FactionWorldFile(faction));
        if (auto world = ReadFactionWorld(reader, faction)) {
            worlds.push_back(std::move(*world));
            continue;
        }
        for (const auto& problem : reader.Problems())
            Engine::Log::Error(problem.Text());
    }
    return worlds;
}

void BuildFactionWorld(Engine::Runtime& runtime, const FactionWorldData& world) {
    Engine::GameObject& root = runtime.CreateObject("World");
    root.SetClass("world");
    std::string faction(FactionManager::GetFactionName(world.faction));
    for (char& c : faction)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    root.SetClass("world-" + faction);

    Engine::Image& background = Picture(root, "background", "world-background", "", world.background);
    background.Object().SetPosition({Engine::ReferenceWidth / 2, Engine::ReferenceHeight / 2});
    background.Object().SetSize({Engine::ReferenceWidth, Engine::ReferenceHeight});
    Engine::GameObject& scenery = root.CreateChild("scenery");
    for (std::size_t i = 0; i < world.scenery.size(); ++i) {
        const auto& s = world.scenery[i];
        Engine::Image& image = Picture(scenery, "scenery[" + std::to_string(i) + "]", "world-scenery",
                                       s.sprite, Mix(world.background, Engine::Color::White(), s.opacity));
        Place(image.Object(), s.position, s.size);
    }

    auto* handler = root.AddComponent<BuildingHandler>();
    Engine::GameObject& buildings = root.CreateChild("buildings");
    for (const auto& spot : world.buildings) {
        Engine::GameObject& o = buildings.CreateChild("Building[" + std::to_string(spot.id) + "]");
        // The container is not placed itself: its pictures are, in screen units of the stage.
        o.SetClass("world-building");
        Building building;
        building.Id = spot.id;
        building.Name = spot.name;
        building.icon = spot.sprite;
        // Both start hidden; the production total shows the one that fits the level.
        Engine::Image& model = Picture(o, "model", "world-model", spot.sprite, world.tint);
        Place(model.Object(), spot.position, spot.size);
        model.Object().SetActive(false);
        building.Prefab = &model.Object();
        Engine::Image& shadow = Picture(o, "shadow", "world-shadow", world.placeholder.sprite,
                                        Mix(world.background, world.tint, world.placeholder.opacity));
        Place(shadow.Object(), spot.position, spot.size * 0.7f);
        building.shadowObject = &shadow.Object();
        auto* label = o.CreateChild("label").AddComponent<Engine::Text>();
        label->Object().SetClass("world-label");
        label->Object().SetPosition({spot.position.x, spot.position.y - spot.size * 0.62f});
        label->SetText(spot.name);
        handler->Buildings.push_back(std::move(building));
    }

    Engine::GameObject& circles = root.CreateChild("helpCircles");
    circles.SetActive(false);
    for (std::size_t i = 0; i < world.helpCircles.size(); ++i) {
        const auto& c = world.helpCircles[i];
        Engine::GameObject& circle = circles.CreateChild("HelpCircle[" + std::to_string(i) + "]");
        circle.SetClass("help-circle");
        if (static_cast<std::size_t>(c.building) < world.buildings.size())
            Place(circle, world.buildings[static_cast<std::size_t>(c.building)].position, c.radius * 2);
    }
    handler->helpCircles = &circles;
}

void RegisterFactionWorlds(Engine::Runtime& runtime, const std::vector<FactionWorldData>& worlds) {
    for (const FactionWorldData& world : worlds)
        runtime.RegisterScene(std::string(Faction::ScenePrefix) + world.sceneName,
                              [world](Engine::Runtime& r, Engine::Scene&) { BuildFactionWorld(r, world); });
}

} // namespace Game
