#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/player/Artefact.hpp"
#include "game/ui/CannotBuyNotify.hpp"

namespace UI::Windows {

class ArtefactItem;

// The ancient chest: a paid roll for an artefact the player does not own yet, with a short
// opening. The price is taken and the prize granted and written at once, when the player accepts;
// only the reveal waits (the panel's clip, the chest opening, 1.4 s, the prize). So a game closed
// or a window switched mid-reveal never loses a prize that was paid for.
//
// An overlay of its own above the windows: closing the artefact window does not stop the reveal.
// Switched off any other way, it resets itself, ready for the next roll.
class BuyArtefactWindow : public Engine::Component {
public:
    static constexpr const char* PanelClip = "OpenArtefactBuyWindow";
    static constexpr const char* ChestClip = "ChestOpen";
    static constexpr const char* LootClip = "ArtefactLoot";
    static constexpr float ShowLootDelay = 1.4f;

    Engine::Animation* anim = nullptr;
    Engine::GameObject* chestObject = nullptr;
    Engine::Animation* chestAnimation = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Animation* lootAnimation = nullptr;
    Engine::Text* lootName = nullptr;
    Engine::Image* lootIcon = nullptr;
    CannotBuyNotify* notify = nullptr;
    // The details panel whose rarity colours name the prize.
    ArtefactItem* artefactItemHelper = nullptr;
    // The price the pending question named.
    BigNumber cost;
    // The last prize shown.
    std::int16_t lootRewardId = 0;

    static std::string RequiredText(const BigNumber& price);
    static std::string QuestionText(const BigNumber& price);
    static constexpr const char* AllOwnedText = "You have obtained all artifacts.";

    // The chest button: the price, or why there is no roll, then the question.
    void AskRoll();
    // The question's accept: the price is taken and the prize granted, both at once, then the
    // reveal starts. Nothing happens while a reveal shows or when the price has changed since
    // the question (another prize arrived in between).
    void StartRoll();
    // Plays the opening for a prize already granted.
    void Reveal(const Artefact& prize);
    // The panel's close button.
    void CloseWindow();
    bool IsShowing() const { return Object().ActiveSelf(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine OpenChest(float startDelay);
    Engine::Routine ShowLoot(float showDelay);
    void Notify(const std::string& text);
};

} // namespace UI::Windows
