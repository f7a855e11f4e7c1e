#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/skills/Skill.hpp"

namespace UI::Windows::Skills {

// One row of the skill window: the skill's numbers, its cooldown over the icon, and the upgrade
// and cast buttons. It follows the skill's affects by kind, looking them up each time (a running
// affect's place in the player's list changes as others come and go).
class SkillItem : public Engine::Component {
public:
    static constexpr float RefreshDelay = 0.9f;

    Engine::Text* skillName = nullptr;
    Engine::Text* duration = nullptr;
    Engine::Text* cooldown = nullptr;
    Engine::Text* description = nullptr;
    Engine::Text* upgradeCost = nullptr;
    Engine::Text* level = nullptr;
    Engine::Text* cooldownLeftTime = nullptr;
    Engine::Text* upgradeButtonText = nullptr;
    Engine::Text* useButtonText = nullptr;
    Engine::Text* manaText = nullptr;
    Engine::Image* cooldownBackgroundLeft = nullptr;
    Engine::Image* skillIcon = nullptr;
    Engine::Button* upgradeButton = nullptr;
    Engine::Button* useButton = nullptr;
    Engine::Color unavailableText{150, 140, 125, 255};
    Engine::Color availableText{255, 236, 180, 255};
    // Run after a cast: the window adds the skill's active-time icon.
    std::function<void(const Skill&)> createActiveIconAction;
    // The catalogue's skill (it outlives every row).
    const Skill* mySkill = nullptr;
    AffectType skillAffect = AffectType::None;
    AffectType cooldownAffect = AffectType::None;
    bool timerTick = false;
    float timer = 0;
    float delay = RefreshDelay;

    void SetProperties(const Skill& skill, std::function<void(const Skill&)> createActiveIcon);
    void SetSkillParameters();
    void RefreshDescription();
    void SetName(std::string_view name);
    void SetIcon(std::string_view icon);
    void SetDuration(int seconds);
    void SetCooldown(int seconds);
    void SetDescription(std::string_view text);
    void SetMana(int mana);
    void SetUpgradeCost(const BigNumber& price);
    void SetLevel(const BigNumber& value);
    // Follows the cooldown when one is running, and shows what is left of it.
    void StartCooldown();
    void SetCooldownTimer(int leftSeconds, int maxSeconds);
    // What the row shows every RefreshDelay while its cooldown or active time runs.
    void RefreshTimer();
    void MarkAsMaxLevel();
    void RefreshButtons();
    void RefreshUseButton();
    void RefreshUpgradeButton();
    // Bound to the buttons; each tests its gate again at the click.
    void UseSkill();
    void UpgradeSkill();

protected:
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    bool ActiveTimeRunning() const;
    std::string _buffer;
};

} // namespace UI::Windows::Skills
