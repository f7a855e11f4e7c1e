/*
 * Covers soul travel, abandonment and talents in ten actions. It rests three times for a
 * PerformNextAction call from outside: at progress 3 for the soul button, at 7 for the upgrades
 * and at 9 for the talents. Each rest follows an action that shows an arrow, and the action after
 * the rest hides it.
 */
#include "game/tutorial/TutorialState7.hpp"

std::vector<std::string_view> TutorialState7::Fields() {
    return {"soulButton", "soulButtonHelper", "upgradeButtonHelper", "talentButtonHelper",
            "upgradeButtonCategories"};
}

std::vector<std::string_view> TutorialState7::Texts() {
    return {"soul.allBuildings", "soul.openWindow",  "soul.travel", "soul.abandonment",
            "soul.openUpgrades", "soul.openTalents", "soul.talents"};
}

void TutorialState7::RegisterActions() {
    RegisterTutorialAction([this] {
        // Opens with a NextInfo text, so the prompt for the window is at position 1 and the button
        // at 2, one later than in lessons that start with the prompt.
        Say("soul.allBuildings", TutoralPanelStates::NextInfo);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Say("soul.openWindow", TutoralPanelStates::WaitForAction);
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Show("soulButton");
        Show("soulButtonHelper");
        CloseWindow("BuildingsWindow");
        Advance(2);
    });
    RegisterTutorialAction([this] {
        Hide("soulButtonHelper");
        Say("soul.travel", TutoralPanelStates::NextInfo);
        Advance(3);
    });
    RegisterTutorialAction([this] {
        Say("soul.abandonment", TutoralPanelStates::NextInfo);
        Advance(4);
    });
    RegisterTutorialAction([this] {
        Say("soul.openUpgrades", TutoralPanelStates::WaitForAction);
        Advance(5);
    });
    RegisterTutorialAction([this] {
        CloseWindow("SoulWindow");
        Show("upgradeButtonHelper");
        // Stays shown after the lesson: the next action hides the arrow alone, and no later one
        // hides the categories.
        Show("upgradeButtonCategories");
        Advance(6);
    });
    RegisterTutorialAction([this] {
        Hide("upgradeButtonHelper");
        Say("soul.openTalents", TutoralPanelStates::WaitForAction);
        Advance(7);
    });
    RegisterTutorialAction([this] {
        Show("talentButtonHelper");
        Advance(8);
    });
    RegisterTutorialAction([this] {
        Hide("talentButtonHelper");
        Say("soul.talents", TutoralPanelStates::Information);
        Complete();
    });
}
