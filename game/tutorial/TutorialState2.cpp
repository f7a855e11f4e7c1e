/*
 * Walks through opening the buildings, a first purchase and the upgrades in nine actions. A prompt
 * is typed, the action after it shows an arrow, and the lesson then rests until PerformNextAction
 * is called from outside; the following action hides that arrow and goes on. The texts at the end
 * follow each other by the panel's button.
 */
#include "game/tutorial/TutorialState2.hpp"

std::vector<std::string_view> TutorialState2::Fields() {
    return {"buildingButton", "buildingButtonHelper", "buildTier0Helper", "upgradeButton",
            "upgradeButtonHelper"};
}

std::vector<std::string_view> TutorialState2::Texts() {
    return {"buildings.openWindow",     "buildings.buyFirst",       "buildings.openUpgrades",
            "buildings.upgradesWindow", "buildings.hiddenUpgrades", "buildings.seeYouSoon"};
}

void TutorialState2::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("buildings.openWindow", TutoralPanelStates::WaitForAction);
        // The argument must equal the action's position in registration order, counted from 0.
        // Inserting an action means renumbering those after it, or the lesson would repeat or skip
        // a step.
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Show("buildingButton");
        Show("buildingButtonHelper");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        // Hides the arrow but not the button, which stays available for the rest of the lesson.
        Hide("buildingButtonHelper");
        Say("buildings.buyFirst", TutoralPanelStates::WaitForAction);
        SetCenter();
        Advance(2);
    });
    RegisterTutorialAction([this] {
        Show("buildTier0Helper");
        Advance(3);
    });
    RegisterTutorialAction([this] {
        Hide("buildTier0Helper");
        Say("buildings.openUpgrades", TutoralPanelStates::WaitForAction);
        Advance(4);
    });
    RegisterTutorialAction([this] {
        Show("upgradeButton");
        Show("upgradeButtonHelper");
        // Closed in the same step that reveals the upgrade button, so the buildings window is not
        // left open over the next task.
        CloseWindow("BuildingsWindow");
        Advance(5);
    });
    RegisterTutorialAction([this] {
        Hide("upgradeButtonHelper");
        Say("buildings.upgradesWindow", TutoralPanelStates::NextInfo);
        Advance(6);
    });
    RegisterTutorialAction([this] {
        Say("buildings.hiddenUpgrades", TutoralPanelStates::NextInfo);
        Advance(7);
    });
    RegisterTutorialAction([this] {
        Say("buildings.seeYouSoon", TutoralPanelStates::Information);
        Complete();
    });
}
