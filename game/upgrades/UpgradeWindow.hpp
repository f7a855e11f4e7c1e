#pragma once
#include <string_view>

#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/ui/UIWindow.hpp"
#include "game/upgrades/FactionUpgradeSection.hpp"
#include "game/upgrades/NormalUpgradeSection.hpp"

namespace UI {
class CannotBuyNotify;
}

namespace UI::Windows {

// The upgrade window: the "Normal" section (offered and purchased upgrades) and the "Talents"
// section (the tree), switched by the tabs of upgradeCategories.
class UpgradeWindow : public UIWindow {
public:
    static constexpr const char* NormalSection = "normal";
    static constexpr const char* TalentsSection = "talents";

    NormalUpgradeSection* normalUpgradeSection = nullptr;
    FactionUpgradeSection* factionUpgradeSection = nullptr;
    Engine::Text* subTitle = nullptr;
    // The tabs; the task bar shows them once their lesson is reached.
    Engine::GameObject* upgradeCategories = nullptr;
    Engine::Button* normalTab = nullptr;
    Engine::Button* talentsTab = nullptr;
    CannotBuyNotify* notify = nullptr;

    // "normal" shows the normal section, anything else the talents.
    void SetSection(std::string_view sectionType);
    bool IsNormalSection() const;
    bool IsFactionSection() const;
    // The periodic check, whether the window is open or not.
    void CheckForUpgrades();
    void RefreshUpgradeItems();
    void RefreshFactionUpgradeItems();
    // After a faction choice: both sections rebuilt from the record.
    void ResetWindow();

protected:
    void OnAwake() override;

private:
    void OnOpen();
    void OnTutorialOpen();
    // How long the lessons' hooks wait: the opening clip, so their texts come over a window that
    // stands still.
    float TutorialDelay() const;
};

} // namespace UI::Windows
