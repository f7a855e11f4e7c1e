#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/skills/Skill.hpp"

namespace UI::Windows::Skills {

// A small icon with the time left of a skill's active time; it goes when the time is over. It
// follows the affect by kind, looking it up each time.
class ActiveSkillIcon : public Engine::Component {
public:
    static constexpr float RefreshDelay = 0.9f;

    Engine::Text* durationText = nullptr;
    Engine::Image* skillIcon = nullptr;
    AffectType skillAffect = AffectType::None;
    float timer = 0;
    float delay = RefreshDelay;

    // Follows the skill's active time; an icon whose affect is not running goes at once.
    void SetProperties(const Skill& skill);
    void SetDuration(int leftTime);
    void SetIcon(std::string_view icon);
    // What the icon shows every RefreshDelay: the time left; it goes once that is over.
    void RefreshDuration();
    // Destroys the icon after that many seconds of game time (also while the window is closed).
    void KillObject(float skillDuration);

protected:
    void Awake() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    int Left() const;
};

} // namespace UI::Windows::Skills
