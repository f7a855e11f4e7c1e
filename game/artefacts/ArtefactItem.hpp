#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Trackable.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/artefacts/ArtefactSmallItem.hpp"
#include "game/player/Artefact.hpp"

namespace UI::Windows {

// The details of one owned artefact over the artefact window: name in its rarity's colour,
// rarity, faction, its line of text, the bonus at the current level, the level and the enchant
// button with its price ("MAX" at the highest level). An artefact of another faction shows
// notActiveObj instead of the enchant controls.
class ArtefactItem : public Engine::Component {
public:
    static constexpr const char* MaxText = "MAX";

    Engine::Text* artefactName = nullptr;
    Engine::Text* artefactRarity = nullptr;
    Engine::Text* artefactFaction = nullptr;
    Engine::Text* artefactText = nullptr;
    Engine::Text* artefactBonusDescription = nullptr;
    Engine::Text* enchantText = nullptr;
    Engine::Text* enchantPrice = nullptr;
    Engine::Text* levelValue = nullptr;
    Engine::Image* artefactIcon = nullptr;
    Engine::Button* enchantButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::GameObject* activeObj = nullptr;
    Engine::GameObject* notActiveObj = nullptr;
    Engine::Text* notActiveText = nullptr;
    Engine::Color unavailableText{};
    Engine::Color availableText{};
    Engine::Color uncommonName{};
    Engine::Color rareName{};
    Engine::Color epicName{};
    Engine::Color legendaryName{};

    // The artefact shown and the list item that opened it (gone when the list is rebuilt).
    std::int16_t myArtefactId = 0;
    Engine::Weak<ArtefactSmallItem> parent;

    // Shows the panel for an artefact; the click action of every list item.
    void SetProperties(std::int16_t artefactId, ArtefactSmallItem* parentItem);
    // Every text and the enchant button from the record, the panel shown.
    void RefreshProperties();
    // Active while the artefact is below the highest level and the player can pay its price.
    void RefreshEnchantButton();
    void Hide();
    bool IsShowing() const;

    // Bound to the enchant button: enchants the shown artefact, then shows its new level.
    void AskDisenchant();

    Engine::Color GetNameColor(ArtefactRarity rarity) const;
    static std::string GetRarityText(ArtefactRarity rarity);
    static std::string GetFactionText(FactionType faction);
    // "- " and the bonus's text at the level, one line per bonus.
    static std::string BonusText(const std::vector<ArtefactBonus>& bonus, const BigNumber& level);

protected:
    void Awake() override;
};

} // namespace UI::Windows
