#pragma once
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Text.hpp"
#include "game/achievements/AchievementData.hpp"
#include "game/achievements/AchievementItem.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The achievements: one row per achievement of the catalogue, "Completed: X/Y" counting stars, and
// the badge on the task bar's button, raised whenever something can be collected (also before the
// window was ever opened) and put away when the window opens.
class AchievementWindow : public UIWindow {
public:
    static constexpr int TutorialState = 2;
    static constexpr int TutorialProgress = 2;

    // Makes one row (an object with an AchievementItem) under listParent.
    Engine::Prefab achievementItemTemplate;
    Engine::GameObject* listParent = nullptr;
    // The catalogue; the game's own unless a test sets another.
    const Achievements::AchievementData* achievData = nullptr;
    Engine::Text* completedAchievementsText = nullptr;
    Engine::GameObject* achievementNotify = nullptr;
    std::vector<AchievementItem*> achievementItemList;

    // An achievement flag changed: the open window's counters, or the badge of the closed one.
    void OnFlagChanged(std::string_view flag);
    void RefreshAchievementItemByFlag(std::string_view flag);
    void RefreshAchievementItemsProgress();
    void RefreshAchievementItems();
    // After a faction reload: the rows again, the count and the badge.
    void ResetWindow();
    void CreateAchievementItems();
    // Stars collected, each achievement counting at most its tiers.
    int GetCompletedAchievements() const;
    void SetCompletedAchievements();
    // The badge from the whole catalogue.
    void RefreshBadge();
    void OnTutorialOpen();

    const Achievements::AchievementData& Data() const {
        return achievData ? *achievData : Achievements::AchievementData::Get();
    }

protected:
    void OnAwake() override;
    void OnStart() override;
};

} // namespace UI::Windows
