/*
 * Runs the spell window: it builds a row per obtainable skill, shows mana and running effects, and
 * turns elapsed time into mana. OnAwake ties the refreshes to the window's opening and to outside
 * hooks, OnStart fills the list, and ResetWindow empties and refills it. Mana is credited along
 * three paths: Update's timer for open time, closeTime for the span between closing and opening,
 * and _pausedAt for a span without frames. OnApplicationPause sets _pausedAt, and either Update or
 * the closing handler consumes it.
 */
#include "game/skills/SkillWindow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/FrameTimer.hpp"
#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillMath.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

SkillWindow* SkillWindow::Find() {
    UserInterface* ui = UserInterface::Existing();
    // The cast gives null for a registered window of another type, so callers test one result for
    // every case.
    return ui && ui->wndMgr ? dynamic_cast<SkillWindow*>(ui->wndMgr->skillWnd) : nullptr;
}

double SkillWindow::Now() const {
    return GetRuntime().UnscaledTime();
}

void SkillWindow::OnAwake() {
    OnWindowOpen.Add([this] { RefreshSkillItems(); });
    OnWindowOpen.Add([this] { RefreshManaStatus(); });
    OnWindowOpen.Add([this] { RefreshManaRegenStatus(); });
    OnWindowOpen.Add([this] { SetRegenManaOnOpen(); });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    OnWindowClose.Add([this] { SetRegenManaOnClose(); });
    if (UserInterface* ui = UserInterface::Existing()) {
        ui->RegisterRefresh(RefreshRoute::SkillUpgradeButtons, Object(), [this] { RefreshUpgradeButtons(); });
        ui->RegisterReset(ResetRoute::SkillWindow, [this] { ResetWindow(); });
    }
    if (SkillManager* manager = SkillManager::Instance())
        manager->hooks.refreshManaStatus = [this] { RefreshManaStatus(); };
}

void SkillWindow::OnDestroy() {
    // The hook's lambda captures this window; left set, it would let the manager call into a
    // destroyed object.
    if (SkillManager* manager = SkillManager::Existing()) manager->hooks.refreshManaStatus = nullptr;
}

void SkillWindow::OnStart() {
    CreateSkillList();
}

void SkillWindow::CreateSkillList() {
    // A filled list makes a repeated call do nothing, so whoever wants new rows must empty
    // skillItemList first, as ResetWindow does.
    if (!skillItemList.empty() || !skillItemTemplate || !listParent) return;
    SkillManager* manager = SkillManager::Instance();
    if (!manager) return;
    for (const Skill* skill : manager->skillList)
        if (skill->CanObtain() &&
            std::find(createdSkills.begin(), createdSkills.end(), skill) == createdSkills.end())
            CreateSkillItem(*skill);
    // Effects still running (cast before a restart or a faction choice) get their icon back.
    for (const Skill* skill : createdSkills)
        CreateActiveSkillIcon(*skill);
}

void SkillWindow::CreateSkillItem(const Skill& skill) {
    if (!skillItemTemplate || !listParent) return;
    Skills::SkillItem* item = nullptr;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        item = skillItemTemplate(*listParent).GetComponent<Skills::SkillItem>();
    }
    if (!item) return;
    // Properties once the row is live, so its texts reach the screen.
    item->SetProperties(skill, [this](const Skill& s) { CreateActiveSkillIcon(s); });
    // Only the address is kept, so the skill must outlive its row; both lists grow together and
    // are cleared together.
    createdSkills.push_back(&skill);
    skillItemList.push_back(item);
}

void SkillWindow::ResetWindow() {
    for (Skills::SkillItem* item : skillItemList)
        GetRuntime().Destroy(item->Object());
    // Cleared before CreateSkillList, which returns at once on a non-empty list and passes over
    // skills found in createdSkills. It also keeps the refreshes away from destroyed rows.
    skillItemList.clear();
    createdSkills.clear();
    // Counting upward reaches every icon because destroyed children stay in the parent until the
    // end of the frame; removal at once would shift the indexes.
    if (activeSkillParent)
        for (std::size_t i = 0; i < activeSkillParent->ChildCount(); ++i)
            GetRuntime().Destroy(*activeSkillParent->Child(i));
    CreateSkillList();
}

void SkillWindow::RefreshSkillItems() {
    for (Skills::SkillItem* item : skillItemList) {
        item->StartCooldown();
        item->RefreshUseButton();
        item->RefreshUpgradeButton();
        item->RefreshDescription();
    }
}

void SkillWindow::RefreshUpgradeButtons() {
    for (Skills::SkillItem* item : skillItemList)
        item->RefreshUpgradeButton();
}

// Used for each listed skill after a build and handed to every row as its callback; it makes an
// icon only while the skill's affect is active on the player.
void SkillWindow::CreateActiveSkillIcon(const Skill& skill) {
    if (!activeSkillIconTemplate || !activeSkillParent) return;
    const Player* player = Player::Instance();
    // A skill that acts at once has no active time to count down.
    if (!player || skill.SkillAffect == AffectType::None || !player->IsAffectActive(skill.SkillAffect))
        return;
    Skills::ActiveSkillIcon* icon = nullptr;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        icon = activeSkillIconTemplate(*activeSkillParent).GetComponent<Skills::ActiveSkillIcon>();
    }
    if (icon) icon->SetProperties(skill);
}

// Mana 45 of 120 gives 45 * 100 / 120 = 37, shown as "45/120 (37%)" with the bar at 0.37. Mana
// above the maximum, such as 150 of 120, reads 125% while the clamp keeps the bar at full.
void SkillWindow::RefreshManaStatus() {
    const Player* player = Player::Instance();
    if (!player) return;
    const std::int32_t m = player->GetPoint(PointType::Mana);
    const std::int32_t max = player->GetPoint(PointType::MaxMana);
    const std::int32_t p = SkillMath::ManaPercent(m, max);
    if (manaStatus) {
        _buffer.assign(std::to_string(m));
        _buffer.append("/").append(std::to_string(max)).append(" (").append(std::to_string(p)).append("%)");
        manaStatus->SetText(_buffer);
    }
    if (manaFullBar) manaFullBar->SetFillAmount(std::clamp(static_cast<float>(p) / 100.0f, 0.0f, 1.0f));
    for (Skills::SkillItem* item : skillItemList)
        item->RefreshUseButton();
}

void SkillWindow::RefreshManaRegenStatus() {
    const Player* player = Player::Instance();
    if (manaRegen && player)
        manaRegen->SetText("Reg. " + std::to_string(player->GetPoint(PointType::ManaRegen)) + "/s");
}

void SkillWindow::RegenMana(std::int64_t seconds) {
    if (SkillManager* manager = SkillManager::Instance()) manager->RegenMana(seconds);
}

void SkillWindow::SetRegenManaOnOpen() {
    openTime = Now();
    // A negative closeTime means no closing yet in this run, so there is no span to credit. Closed
    // at 100.4 and opened at 103.2, the window credits floor(2.8) = 2 seconds.
    if (closeTime < 0) return;
    // Whole seconds since the closing; the monotonic clock never runs back.
    const auto away = static_cast<std::int64_t>(std::floor(openTime - closeTime));
    if (away >= 1) RegenMana(away);
}

void SkillWindow::SetRegenManaOnClose() {
    regenTimer = 0;
    // Hidden since a pause and closed before a frame came: the window counts as closed since then.
    closeTime = _pausedAt >= 0 ? _pausedAt : Now();
    // Cleared because closeTime now carries the span; a mark left here would make the first Update
    // after reopening credit it again.
    _pausedAt = -1;
}

void SkillWindow::OnTutorialOpen() {
    TutorialHook::Report(TutorialState, TutorialProgress);
}

void SkillWindow::OnApplicationPause(bool paused) {
    // Coming back does nothing here: the mark waits for the next Update or for the closing,
    // whichever is first.
    if (paused) _pausedAt = Now();
}

void SkillWindow::Update() {
    if (_pausedAt >= 0) {
        // The first frame back carries the time the page was hidden.
        const auto away = static_cast<std::int64_t>(std::floor(Now() - _pausedAt));
        // Consumed before crediting, so a span counts once. Hidden for 12.7 seconds gives 12;
        // under one second gives nothing and leaves regenTimer as it was.
        _pausedAt = -1;
        if (away >= 1) {
            regenTimer = 0;
            RegenMana(away);
        }
    }
    if (Engine::FrameTimer::Tick(regenTimer, GetRuntime().DeltaTime(), regenDelay)) RegenMana(1);
}

int SkillWindow::QuietFrames(float deltaTime, int limit) const {
    // The first frame back from a pause credits the hidden time: it must run.
    if (_pausedAt >= 0) return 0;
    return Engine::FrameTimer::QuietFrames(regenTimer, deltaTime, regenDelay, limit);
}

// Puts the skipped frames on the timer that Update ticks; without this the next point of mana
// would come late by the time skipped.
void SkillWindow::SkipFrames(int frames, float deltaTime) {
    Engine::FrameTimer::Skip(regenTimer, deltaTime, frames);
}

} // namespace UI::Windows
