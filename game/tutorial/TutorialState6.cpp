/*
 * Introduces artefacts in five actions: a prompt, the button with its arrow, two explanations and
 * a closing text. After the button appears, progress rests at 2 until PerformNextAction is called
 * from outside.
 */
#include "game/tutorial/TutorialState6.hpp"

std::vector<std::string_view> TutorialState6::Fields() {
    return {"artifactButton", "artifactButtonHelper"};
}

std::vector<std::string_view> TutorialState6::Texts() {
    return {"artefacts.openWindow", "artefacts.bonuses", "artefacts.factionOnly", "artefacts.chest"};
}

void TutorialState6::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("artefacts.openWindow", TutoralPanelStates::WaitForAction);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Show("artifactButton");
        Show("artifactButtonHelper");
        // Closes the unit window, not the buildings window that several other lessons close at
        // this step.
        CloseWindow("UnitWindow");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        // The arrow goes before the explanation starts; the button itself stays shown.
        Hide("artifactButtonHelper");
        Say("artefacts.bonuses", TutoralPanelStates::NextInfo);
        Advance(2);
    });
    RegisterTutorialAction([this] {
        Say("artefacts.factionOnly", TutoralPanelStates::NextInfo);
        Advance(3);
    });
    RegisterTutorialAction([this] {
        Say("artefacts.chest", TutoralPanelStates::Information);
        Complete();
    });
}
