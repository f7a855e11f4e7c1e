#pragma once
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/achievements/Achievement.hpp"

namespace UI::Windows {

// One row of the achievements window: name, description, a star per tier (full for those
// collected), and either the bar towards the current tier, the collect button with its gems, or the
// completed view.
class AchievementItem : public Engine::Component {
public:
    Engine::Text* nameText = nullptr;
    Engine::Text* descriptionText = nullptr;
    Engine::Image* icon = nullptr;
    Engine::GameObject* starListParent = nullptr;
    // Makes one star under starListParent.
    Engine::Prefab starObject;
    std::vector<Engine::Image*> progressStarList;
    Engine::GameObject* progressBarBackground = nullptr;
    Engine::Image* progressBar = nullptr;
    Engine::Text* progressText = nullptr;
    Engine::GameObject* gemObject = nullptr;
    Engine::Text* gemText = nullptr;
    Engine::Button* collectButton = nullptr;
    Engine::GameObject* completedObject = nullptr;
    std::string starFull = "star-full";
    std::string starEmpty = "star-empty";

    // Takes the achievement (kept: the catalogue outlives the rows) and what runs after a collect.
    // Kinds without tiers leave the row empty.
    void SetProperties(const Achievements::Achievement& achievement, std::function<void()> completed);
    // Stars, description, gems and the progress below.
    void RefreshAchievementItem();
    // The counter, and the bar or the collect button.
    void RefreshAchievementFlagProgress();
    // Bound to the collect button: pays the current tier once, only while it can be collected.
    void CollectReward();

    const Achievements::ProgressAchievement* Achievement() const { return _achievement; }
    // The bar's share of the current tier, for display only (the collect button follows the exact
    // comparison).
    static float Fraction(const BigNumber& current, const BigNumber& required);

private:
    const Achievements::ProgressAchievement* _achievement = nullptr;
    std::function<void()> _completed;
};

} // namespace UI::Windows
