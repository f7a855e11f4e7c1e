/*
 * Shows a running skill as an icon with its time left, always taken from the player's affect.
 * SetProperties chooses the affect, draws the icon and arms the delayed destroy; Update then
 * rewrites the text at each timer tick. The icon can end in two ways: the delayed call fires, or a
 * refresh finds no time left.
 */
#include "game/skills/ActiveSkillIcon.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Utils/Utils.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows::Skills {

namespace {
constexpr const char* KillMethod = "KillObject";
}

// KillObject invokes this method by name, so it is registered here first.
void ActiveSkillIcon::Awake() {
    RegisterMethod(KillMethod, [this] { GetRuntime().Destroy(Object()); });
}

int ActiveSkillIcon::Left() const {
    const Player* player = Player::Instance();
    // No player and no affect both give 0, which the callers treat as ended.
    return player && skillAffect != AffectType::None ? player->GetAffectLeftDuration(skillAffect) : 0;
}

void ActiveSkillIcon::SetProperties(const Skill& skill) {
    skillAffect = skill.SkillAffect;
    if (!skill.Icon.empty()) SetIcon(skill.Icon);
    const int left = Left();
    SetDuration(left);
    KillObject(static_cast<float>(left));
}

void ActiveSkillIcon::SetDuration(int leftTime) {
    if (durationText) durationText->SetText(Engine::Utils::Utils::GetTimeStringMS(std::max(leftTime, 0)));
}

void ActiveSkillIcon::SetIcon(std::string_view icon) {
    if (skillIcon) skillIcon->SetSprite(icon);
}

void ActiveSkillIcon::KillObject(float skillDuration) {
    if (skillDuration <= 0) {
        GetRuntime().Destroy(Object());
        return;
    }
    Invoke(KillMethod, skillDuration);
}

void ActiveSkillIcon::Update() {
    if (Engine::FrameTimer::Tick(timer, GetRuntime().DeltaTime(), delay)) RefreshDuration();
}

// QuietFrames and SkipFrames work on the same timer as Update, so skipped frames still count
// towards the next refresh.
int ActiveSkillIcon::QuietFrames(float deltaTime, int limit) const {
    return Engine::FrameTimer::QuietFrames(timer, deltaTime, delay, limit);
}

void ActiveSkillIcon::SkipFrames(int frames, float deltaTime) {
    Engine::FrameTimer::Skip(timer, deltaTime, frames);
}

void ActiveSkillIcon::RefreshDuration() {
    const int left = Left();
    SetDuration(left);
    // Ended, or removed early (an expedition ends its skill's effect).
    if (left <= 0) GetRuntime().Destroy(Object());
}

} // namespace UI::Windows::Skills
