/*
 * Builds the scene of a faction's world from its catalogue record. RegisterFactionWorlds stores
 * one builder per record with the runtime, and running it calls BuildFactionWorld, which creates
 * the objects under a single root. Along the way it fills the BuildingHandler on that root with
 * each building's numbers and pointers to its pictures, then with the help circles, so the handler
 * can work on objects it did not create.
 */
#include "game/flow/FactionWorld.hpp"

#include <cctype>
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/LineRenderer.hpp"
#include "engine/UI/Text.hpp"
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/CircleRender.hpp"
#include "game/flow/Faction.hpp"
#include "game/flow/RotateCircles.hpp"

namespace Game {

namespace {

// The help circles' look: a warm outline that reads on every world's ground.
constexpr Engine::Color HelpCircleColor{255, 226, 122, 230};
constexpr float HelpCircleWidth = 7;

// A tinted picture is drawn multiplied by its colour, so it fades into the ground by taking a
// colour between the ground's and its own, not by transparency.
Engine::Color Mix(Engine::Color ground, Engine::Color color, float amount) {
    // Adding 0.5 before the truncating cast rounds to the nearest value: from 100 to 200 at 0.25
    // gives 125.5 and so 125. An amount of 0 gives the ground and 1 the colour itself; the
    // catalogue keeps opacity within 0 to 1, so the result fits a byte.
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
    // The background passes no sprite and has just its colour.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetColor(color);
    return *image;
}

// The position is the picture's centre, as the background's half-screen position shows, and size
// is the edge of a square.
void Place(Engine::GameObject& o, Engine::Vec2 position, float size) {
    o.SetPosition(position);
    o.SetSize({size, size});
}

} // namespace

void BuildFactionWorld(Engine::Runtime& runtime, const FactionRecord& record) {
    const FactionWorldData& world = record.world;
    Engine::GameObject& root = runtime.CreateObject("World");
    root.SetClass("world");
    std::string faction = record.name;
    for (char& c : faction)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A record named "Elf" gets the class "world-elf".
    root.SetClass("world-" + faction);

    Engine::Image& background = Picture(root, "background", "world-background", "", world.background);
    background.Object().SetPosition({Engine::ReferenceWidth / 2, Engine::ReferenceHeight / 2});
    background.Object().SetSize({Engine::ReferenceWidth, Engine::ReferenceHeight});
    Engine::GameObject& scenery = root.CreateChild("scenery");
    for (std::size_t i = 0; i < world.scenery.size(); ++i) {
        const auto& s = world.scenery[i];
        // White is the picture's own colour here, since multiplying by it changes nothing; at
        // opacity 1 the scenery keeps the colours of its sprite.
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
        // Collected here and moved into the handler at the end of the round. Its object pointers
        // refer to children of this scene and own nothing.
        Building building;
        building.Id = spot.id;
        building.Name = spot.name;
        building.icon = spot.sprite;
        building.MoneyForUpgrade = spot.price;
        building.MoneyPerSecond = spot.production;
        // Both start hidden; the production total shows the one that fits the level.
        Engine::Image& model = Picture(o, "model", "world-model", spot.sprite, world.tint);
        Place(model.Object(), spot.position, spot.size);
        model.Object().SetActive(false);
        building.Prefab = &model.Object();
        Engine::Image& shadow = Picture(o, "shadow", "world-shadow", world.placeholder.sprite,
                                        Mix(world.background, world.tint, world.placeholder.opacity));
        // Shares the model's centre at 0.7 of its size, so a building of 200 has a placeholder of
        // 140.
        Place(shadow.Object(), spot.position, spot.size * 0.7f);
        building.shadowObject = &shadow.Object();
        auto* label = o.CreateChild("label").AddComponent<Engine::Text>();
        label->Object().SetClass("world-label");
        // Half the size is the picture's edge, so 0.62 puts the label's position a little beyond
        // it: for a size of 200 it is 124 from the centre, 24 past the edge.
        label->Object().SetPosition({spot.position.x, spot.position.y - spot.size * 0.62f});
        label->SetText(spot.name);
        handler->Buildings.push_back(std::move(building));
    }

    Engine::GameObject& circles = root.CreateChild("helpCircles");
    // Switching off the parent hides the circles together, and the handler gets this one object to
    // show them by.
    circles.SetActive(false);
    auto* rotate = circles.AddComponent<RotateCircles>();
    for (std::size_t i = 0; i < world.helpCircles.size(); ++i) {
        const auto& c = world.helpCircles[i];
        Engine::GameObject& circle = circles.CreateChild("HelpCircle[" + std::to_string(i) + "]");
        circle.SetClass("help-circle");
        // The building number serves as an index because ids equal positions. The cast turns a
        // negative number into a huge one, so this one comparison guards both ends. The radius is
        // doubled because Place takes a full width.
        if (static_cast<std::size_t>(c.building) < world.buildings.size())
            Place(circle, world.buildings[static_cast<std::size_t>(c.building)].position, c.radius * 2);
        auto* line = circle.AddComponent<Engine::LineRenderer>();
        line->SetColor(HelpCircleColor);
        auto* render = circle.AddComponent<CircleRender>();
        render->line = line;
        render->radius = c.radius;
        render->lineWidth = HelpCircleWidth;
        rotate->circles.push_back(&circle);
    }
    handler->helpCircles = &circles;
}

// Each builder holds its own copy of the record, so it can run long after this call and does not
// depend on the catalogue's lifetime.
void RegisterFactionWorlds(Engine::Runtime& runtime, const FactionCatalogue& catalogue) {
    for (const FactionRecord& record : catalogue.Records())
        runtime.RegisterScene(std::string(Faction::ScenePrefix) + record.world.sceneName,
                              [record](Engine::Runtime& r, Engine::Scene&) { BuildFactionWorld(r, record); });
}

} // namespace Game
