#pragma once
#include <cstdint>
#include <optional>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"
#include "game/player/PointType.hpp"

namespace UI::Windows {

// The soul points, press and hold: the panel shows while the finger (or the mouse button) that
// went down on this object stays down, and hides when it is lifted or the touch is cancelled.
class SoulStatWindow : public Engine::Component {
public:
    Engine::GameObject* panel = nullptr;
    Engine::Text* totalProdStat = nullptr;
    Engine::Text* offlineProdStat = nullptr;
    Engine::Text* expedRewardQualityStat = nullptr;
    Engine::Text* factionCoinDropStat = nullptr;
    Engine::Text* ancientCoinDrop = nullptr;
    Engine::Text* autotpsStat = nullptr;
    Engine::Text* tapProductionStat = nullptr;
    Engine::Text* manaBaseStat = nullptr;
    Engine::Text* manaRegenStat = nullptr;

    // The point's line with its value text; points without a line are skipped.
    void SetStatValue(PointType point, std::int32_t value);
    void OnClick();
    void OnRelease();
    bool IsHeld() const { return _pointer.has_value(); }

protected:
    void Update() override;
    // Only input starts or ends a hold, and a frame that is skipped has none.
    int QuietFrames(float, int limit) const override { return limit; }
    // A window closed under the finger leaves no panel up.
    void OnDisable() override { OnRelease(); }

private:
    Engine::Text* Line(PointType point) const;
    bool IsMine(std::uint32_t node) const;
    // The finger holding the panel, -1 for the mouse.
    std::optional<int> _pointer;
};

} // namespace UI::Windows
