#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/player/Artefact.hpp"

namespace UI::Windows {

// One owned artefact in the artefact window's list: its icon, name and level. An artefact of
// another faction than the player's is shown in the unavailable colours (the card's own look follows
// its "unavailable" class).
class ArtefactSmallItem : public Engine::Component {
public:
    using ClickAction = std::function<void(std::int16_t artefactId, ArtefactSmallItem* item)>;

    Engine::Text* Name = nullptr;
    Engine::Text* Level = nullptr;
    Engine::Image* Icon = nullptr;
    Engine::Button* button = nullptr;
    Engine::Color unavailableText{};
    Engine::Color unavailableImage{};
    Engine::Color availableText{};
    Engine::Color availableImage{};
    // The artefact shown; looked up by id whenever it is needed.
    std::int16_t myArtefactId = 0;
    ClickAction clickAction;

    void SetProperties(const Artefact& artefact, Engine::Color nameColor, ClickAction action);
    void SetName(const std::string& name, Engine::Color color);
    void SetIcon(const std::string& sprite);
    void SetLevel(const BigNumber& level);
    void SetAvailable();
    void SetUnavailable();
    // The level from the record.
    void RefreshProperties();
    void OnButtonClick();

protected:
    void Awake() override;

private:
    Engine::Color _nameColor{};
};

} // namespace UI::Windows
