#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Animator.hpp"

// The auto-tapper on the task bar: shown once the player has auto-tap points, it taps the world by
// itself. Its looping clip calls AutoTapMoney once per loop and plays at TapPerSecond loops a
// second.
class AutoTapper : public Engine::Component {
public:
    static constexpr const char* TapClip = "AutoTap";
    static constexpr const char* TapPerSecond = "TapPerSecond";
    // Where its taps land, from its own position (reference screen units).
    static constexpr Engine::Vec2 TapOffset{-200, 140};

    Engine::Animator* animator = nullptr;
    Engine::Animation* tapAnimation = nullptr;

    // Follows the points: shown when AutoTapPerSecond is above 0, with that rate.
    void SetAutoTapper();
    // One tap beside the auto-tapper, when the player has a faction.
    void AutoTapMoney();

protected:
    void Awake() override;
    void OnEnable() override;
};
