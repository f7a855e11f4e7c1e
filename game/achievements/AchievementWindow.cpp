/*
 * Keeps the achievement rows, the star total and the badge in step with the player's progress.
 * OnAwake hooks up opening and resetting, and OnStart builds the rows. After that a changed flag
 * either refreshes the counters of the visible window or may raise the badge of the hidden one. A
 * collect in a row comes back through a callback that rewrites the total.
 */
#include "game/achievements/AchievementWindow.hpp"

#include <algorithm>
#include <string>

#include "engine/Runtime.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/UserInterface.hpp"

namespace UI::Windows {

void AchievementWindow::OnAwake() {
    // Flag changes while the window was closed touched only the badge, so the counters are brought
    // up to date on opening.
    OnWindowOpen.Add([this] { RefreshAchievementItemsProgress(); });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    OnWindowOpen.Add([this] {
        if (achievementNotify) achievementNotify->SetActive(false);
    });
    if (UserInterface* ui = UserInterface::Existing())
        ui->RegisterReset(ResetRoute::AchievementWindow, [this] { ResetWindow(); });
}

void AchievementWindow::OnStart() {
    CreateAchievementItems();
    SetCompletedAchievements();
}

void AchievementWindow::OnFlagChanged(std::string_view flag) {
    // The open window shows its rows; the badge is for when it is closed.
    if (Object().ActiveInHierarchy()) {
        RefreshAchievementItemsProgress();
        return;
    }
    RefreshAchievementItemByFlag(flag);
}

void AchievementWindow::RefreshAchievementItemByFlag(std::string_view flag) {
    // Never hidden here: only opening the window puts the badge away.
    if (achievementNotify && Data().IsAchievementProgressDone(flag)) achievementNotify->SetActive(true);
}

// Looks through the whole catalogue, for moments when no single flag change tells what became
// collectable, such as after a reset.
void AchievementWindow::RefreshBadge() {
    if (achievementNotify && Data().AnyCollectable()) achievementNotify->SetActive(true);
}

// Counters, bars and buttons only; stars, descriptions and gem amounts stay as they were.
void AchievementWindow::RefreshAchievementItemsProgress() {
    for (AchievementItem* item : achievementItemList)
        item->RefreshAchievementFlagProgress();
}

void AchievementWindow::RefreshAchievementItems() {
    for (AchievementItem* item : achievementItemList)
        item->RefreshAchievementItem();
}

// Does nothing while rows exist, so a repeated call adds no duplicates; a rebuild has to empty the
// list first.
void AchievementWindow::CreateAchievementItems() {
    if (!achievementItemList.empty() || !achievementItemTemplate || !listParent) return;
    const auto& list = Data().achievementList;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (const auto& achievement : list) {
            Engine::GameObject& row = achievementItemTemplate(*listParent);
            row.SetName("AchievementItem[" + std::to_string(achievement->Id) + "]");
            // Rows are matched to the catalogue by position below, so the template must put an
            // AchievementItem on every row it makes.
            if (auto* item = row.GetComponent<AchievementItem>()) achievementItemList.push_back(item);
        }
    }
    // Properties once the rows are live, so what they show reaches the screen.
    for (std::size_t i = 0; i < achievementItemList.size() && i < list.size(); ++i)
        achievementItemList[i]->SetProperties(*list[i], [this] { SetCompletedAchievements(); });
}

int AchievementWindow::GetCompletedAchievements() const {
    Player* player = Player::Instance();
    if (!player) return 0;
    int stars = 0;
    for (const auto& achievement : Data().achievementList) {
        const int stored = player->GetAchievementProgress(achievement->Id).value_or(0);
        // A stored count above the number of tiers adds only the tiers: 7 stored with 5 tiers
        // counts 5, so the total cannot pass the one it is shown against.
        stars += std::clamp(stored, 0, achievement->StarCount());
    }
    return stars;
}

void AchievementWindow::SetCompletedAchievements() {
    if (completedAchievementsText)
        completedAchievementsText->SetText("Completed: " + std::to_string(GetCompletedAchievements()) + "/" +
                                           std::to_string(Data().AllAchievementCount));
}

// The list is cleared before the rebuild, both to drop pointers to the destroyed rows and because
// CreateAchievementItems returns early on a filled list. The badge can be raised here but is not
// taken down.
void AchievementWindow::ResetWindow() {
    for (AchievementItem* item : achievementItemList)
        GetRuntime().Destroy(item->Object());
    achievementItemList.clear();
    CreateAchievementItems();
    SetCompletedAchievements();
    RefreshBadge();
}

void AchievementWindow::OnTutorialOpen() {
    TutorialHook::Report(TutorialState, TutorialProgress);
}

} // namespace UI::Windows
