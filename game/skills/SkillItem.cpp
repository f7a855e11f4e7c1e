/*
 * Binds one skill to a row of widgets and keeps its numbers, cooldown overlay and buttons current.
 * SetProperties fills the row and wires the buttons; a successful cast or upgrade then comes back
 * through StartCooldown or SetSkillParameters. Remaining times are read from the player, and
 * timerTick decides whether Update does any work. SetCooldownTimer sets that flag on each pass, so
 * the ticking stops by itself once nothing is running. Widget pointers may be null, and the
 * setters skip those that are.
 */
#include "game/skills/SkillItem.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Utils/Utils.hpp"
#include "game/player/Player.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillMath.hpp"

namespace UI::Windows::Skills {

namespace {
// Seconds left of the player's affect of this kind; 0 without a player or for None, which callers
// read as nothing running.
int LeftOf(AffectType type) {
    const Player* player = Player::Instance();
    return player && type != AffectType::None ? player->GetAffectLeftDuration(type) : 0;
}
} // namespace

void SkillItem::SetProperties(const Skill& skill, std::function<void(const Skill&)> createActiveIcon) {
    mySkill = &skill;
    // Both affects are stored before the calls below, because SetDuration tests skillAffect and
    // StartCooldown looks up cooldownAffect.
    skillAffect = skill.SkillAffect;
    cooldownAffect = skill.CooldownAffect;
    SetName(skill.Name);
    SetSkillParameters();
    SetLevel(skill.GetLevel());
    StartCooldown();
    RefreshUseButton();
    RefreshUpgradeButton();
    if (!skill.Icon.empty()) SetIcon(skill.Icon);
    createActiveIconAction = std::move(createActiveIcon);
    if (useButton) {
        // Old listeners go first, so binding the row again does not make one click cast twice. The
        // new ones capture this row, so they must not be called after it is gone.
        useButton->RemoveAllListeners();
        useButton->AddListener([this] { UseSkill(); });
    }
    if (upgradeButton) {
        upgradeButton->RemoveAllListeners();
        upgradeButton->AddListener([this] { UpgradeSkill(); });
    }
}

void SkillItem::SetSkillParameters() {
    if (!mySkill) return;
    SetDuration(mySkill->GetDuration());
    SetCooldown(mySkill->GetCooldown());
    SetDescription(mySkill->GetDescription());
    // This writes a price even at the highest level; RefreshUpgradeButton has to run afterwards to
    // put "MAX" in its place.
    SetUpgradeCost(mySkill->GetUpgradePrice());
    SetMana(mySkill->GetMana());
}

void SkillItem::RefreshDescription() {
    if (!mySkill) return;
    SetDescription(mySkill->GetDescription());
    SetCooldown(mySkill->GetCooldown());
}

void SkillItem::SetName(std::string_view name) {
    if (skillName) skillName->SetText(name);
}

void SkillItem::SetIcon(std::string_view icon) {
    if (skillIcon) skillIcon->SetSprite(icon);
}

void SkillItem::SetDuration(int seconds) {
    if (!duration) return;
    // A skill that acts at once has no active time to show.
    duration->Object().SetActive(skillAffect != AffectType::None);
    duration->SetText("Duration: " + Engine::Utils::Utils::GetTimeStringHMS2(seconds));
}

void SkillItem::SetCooldown(int seconds) {
    if (cooldown) cooldown->SetText("Cooldown: " + Engine::Utils::Utils::GetTimeStringHMS2(seconds));
}

void SkillItem::SetDescription(std::string_view text) {
    if (description) description->SetText(text);
}

void SkillItem::SetMana(int mana) {
    if (manaText) manaText->SetText("Mana: " + std::to_string(mana));
}

void SkillItem::SetUpgradeCost(const BigNumber& price) {
    if (upgradeCost) upgradeCost->SetText(price.ToString());
}

void SkillItem::SetLevel(const BigNumber& value) {
    if (!level) return;
    _buffer.assign("Level: ");
    _buffer.append(value.ToString());
    level->SetText(_buffer);
}

// A running cooldown is picked up from the player, so this serves both a fresh cast and a row
// built midway through one. Without a cooldown, 0 seconds are passed on, which hides the
// countdown.
void SkillItem::StartCooldown() {
    if (!mySkill) return;
    const Player* player = Player::Instance();
    int left = 0;
    if (player && player->IsAffectActive(cooldownAffect)) {
        left = LeftOf(cooldownAffect);
        timer = 0;
        // Needed here because SetCooldownTimer leaves the buttons alone while time is left, and
        // they would keep their state from before the cast.
        RefreshButtons();
    }
    SetCooldownTimer(left, mySkill->GetCooldown());
}

bool SkillItem::ActiveTimeRunning() const {
    const Player* player = Player::Instance();
    return player && skillAffect != AffectType::None && player->IsAffectActive(skillAffect);
}

void SkillItem::SetCooldownTimer(int leftSeconds, int maxSeconds) {
    if (cooldownBackgroundLeft)
        cooldownBackgroundLeft->SetFillAmount(SkillMath::Fill(leftSeconds, maxSeconds));
    if (cooldownLeftTime) {
        cooldownLeftTime->SetText(Engine::Utils::Utils::GetTimeStringMS(std::max(leftSeconds, 0)));
        cooldownLeftTime->Object().SetActive(leftSeconds > 0);
    }
    // The cast button also waits for an active time that outlasts the cooldown.
    timerTick = leftSeconds > 0 || ActiveTimeRunning();
    // The last pass brings the buttons back. With a cooldown of 10 s and an active time of 30 s,
    // the countdown hides at 10 s but the flag holds, and the buttons are refreshed only after the
    // active time ends.
    if (!timerTick) RefreshButtons();
}

void SkillItem::MarkAsMaxLevel() {
    if (upgradeButton) upgradeButton->Object().SetActive(false);
    if (upgradeCost) upgradeCost->SetText("MAX");
}

void SkillItem::RefreshButtons() {
    RefreshUseButton();
    RefreshUpgradeButton();
}

void SkillItem::RefreshUseButton() {
    if (!mySkill || !useButton) return;
    const bool usable = mySkill->CanUse();
    useButton->SetInteractable(usable);
    if (useButtonText) useButtonText->SetColor(usable ? availableText : unavailableText);
}

void SkillItem::RefreshUpgradeButton() {
    if (!mySkill) return;
    const int current = mySkill->GetLevelInt();
    // At the maximum there is no next level to price or test, so the row is marked and the checks
    // below are skipped.
    if (current >= mySkill->MaxLevel) {
        MarkAsMaxLevel();
        return;
    }
    const bool upgradable = SkillManager::CanUpgrade(*mySkill);
    if (upgradeButton) upgradeButton->SetInteractable(upgradable);
    if (upgradeButtonText) {
        upgradeButtonText->SetText(current == 0 ? "Learn" : "Upgrade");
        upgradeButtonText->SetColor(upgradable ? availableText : unavailableText);
    }
}

void SkillItem::UseSkill() {
    // A refused cast returns here, leaving the cooldown display and the active icons untouched.
    if (!mySkill || !mySkill->OnUse()) return;
    StartCooldown();
    if (createActiveIconAction) createActiveIconAction(*mySkill);
}

// The manager pays and raises the level; only on success are the texts read again. RefreshButtons
// comes last, since the new level may be the highest and the price just written must give way to
// "MAX".
void SkillItem::UpgradeSkill() {
    SkillManager* manager = SkillManager::Instance();
    if (!mySkill || !manager || !manager->UpgradeSkill(*mySkill)) return;
    SetLevel(mySkill->GetLevel());
    SetSkillParameters();
    RefreshButtons();
}

void SkillItem::RefreshTimer() {
    if (mySkill) SetCooldownTimer(LeftOf(cooldownAffect), mySkill->GetCooldown());
}

void SkillItem::Update() {
    if (!timerTick || !mySkill) return;
    if (Engine::FrameTimer::Tick(timer, GetRuntime().DeltaTime(), delay)) RefreshTimer();
}

// An idle row sets no bound of its own and returns the caller's limit; a ticking one lets the
// timer shorten it, so that a due refresh is not skipped.
int SkillItem::QuietFrames(float deltaTime, int limit) const {
    if (!timerTick || !mySkill) return limit;
    return Engine::FrameTimer::QuietFrames(timer, deltaTime, delay, limit);
}

// Moves the timer on by the frames that Update did not see, keeping the refresh rhythm in step
// with elapsed time.
void SkillItem::SkipFrames(int frames, float deltaTime) {
    if (timerTick && mySkill) Engine::FrameTimer::Skip(timer, deltaTime, frames);
}

} // namespace UI::Windows::Skills
