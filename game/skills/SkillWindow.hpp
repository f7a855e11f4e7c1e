#pragma once
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/skills/ActiveSkillIcon.hpp"
#include "game/skills/SkillItem.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The spell window: one row per skill the player can have, the mana bar with its regeneration,
// and an icon for every skill whose active time runs. Mana regenerates only through this window:
// once a second while it is open, and on opening for the whole seconds since it was last closed
// in this run, measured on the run's monotonic clock (a moved device clock gives nothing).
class SkillWindow : public UIWindow {
public:
    static constexpr float RegenDelay = 1.0f;
    // The lesson of spells waits at this step for the window to open.
    static constexpr int TutorialState = 3;
    static constexpr int TutorialProgress = 2;

    Engine::Prefab skillItemTemplate;
    Engine::Prefab activeSkillIconTemplate;
    Engine::GameObject* listParent = nullptr;
    Engine::GameObject* activeSkillParent = nullptr;
    Engine::Image* manaFullBar = nullptr;
    Engine::Text* manaStatus = nullptr;
    Engine::Text* manaRegen = nullptr;
    std::vector<const Skill*> createdSkills;
    std::vector<Skills::SkillItem*> skillItemList;
    // Monotonic seconds of this run (never saved); negative: not closed yet in this run.
    double closeTime = -1;
    double openTime = -1;
    float regenTimer = 0;
    float regenDelay = RegenDelay;

    void CreateSkillList();
    void CreateSkillItem(const Skill& skill);
    // After a faction choice: the rows and icons go and come back for the new list.
    void ResetWindow();
    void RefreshSkillItems();
    // Called by the gold refresh while the window is active.
    void RefreshUpgradeButtons();
    void CreateActiveSkillIcon(const Skill& skill);
    void RefreshManaStatus();
    void RefreshManaRegenStatus();
    void RegenMana(std::int64_t seconds);
    void SetRegenManaOnOpen();
    void SetRegenManaOnClose();
    void OnTutorialOpen();

    // The skill window of the window registry, when there is one.
    static SkillWindow* Find();

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    double Now() const;
    // While the page is hidden with the window open no frame runs: that time is credited when
    // the game comes back, as if the window had been closed meanwhile.
    double _pausedAt = -1;
    std::string _buffer;
};

} // namespace UI::Windows
