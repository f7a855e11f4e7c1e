#pragma once
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/player/FactionType.hpp"
#include "game/soul/SoulData.hpp"
#include "game/soul/SoulStatWindow.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The two soul resets. A soul travel needs gold (a threshold, not a price), pays coins of the
// faction being played and starts again with every currency but gold; a soul abandonment needs
// goddess coins, sets the soul bonuses of the level and raises the soul level, and keeps only gems.
// Both keep artefacts, achievements, flags, talents and shop boosts, and end on the faction choice.
class SoulWindow : public UIWindow {
public:
    static constexpr int TutorialState = 6;
    static constexpr int TutorialProgress = 3;

    Engine::Text* soulLevelText = nullptr;
    Engine::Text* soulTravelButtonText = nullptr;
    Engine::Text* soulTravelCostText = nullptr;
    Engine::Text* soulAbandonButtonText = nullptr;
    Engine::Text* soulAbandonCostText = nullptr;
    Engine::Text* travelRewardText = nullptr;
    Engine::Text* abandonRewardText = nullptr;
    Engine::Button* soulTravelButton = nullptr;
    Engine::Button* soulAbandonButton = nullptr;
    SoulStatWindow* soulStatWnd = nullptr;
    // The catalogue; the game's own unless a test sets another.
    const SoulData* soulData = nullptr;
    Engine::Color unavailableText{150, 140, 125, 255};
    Engine::Color availableText{255, 236, 180, 255};

    // Every text from the soul level and the faction being played.
    void SetWindowProperties();
    void SetLevel(const BigNumber& level);
    void SetTravelReward(FactionType faction, const BigNumber& amount);
    void SetTravelCost(const BigNumber& cost);
    void SetAbandonCost(const BigNumber& cost);
    void SetAbandonReward(const BigNumber& level);
    // Each button takes clicks exactly while its threshold is met (at each opening and each change
    // of gold or goddess coins while open).
    void RefreshButtons();
    void RefreshSoulStat();
    // Bound to the buttons; each tests its threshold again at the click.
    void SoulTravel();
    void SoulAbandon();
    void OnTutorialOpen();

    const SoulData& Data() const { return soulData ? *soulData : SoulData::Get(); }
    bool CanTravel() const;
    bool CanAbandon() const;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Paint(Engine::Button* button, Engine::Text* label, Engine::Text* cost, bool available);
};

} // namespace UI::Windows
