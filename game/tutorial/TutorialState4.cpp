/*
 * Presents the spells in four actions: a prompt, the button with its arrow, an explanation and a
 * closing text. Progress rests at 2 after the button appears, until PerformNextAction is called
 * from outside.
 */
#include "game/tutorial/TutorialState4.hpp"

std::vector<std::string_view> TutorialState4::Fields() {
    return {"skillButton", "skillButtonHelper"};
}

std::vector<std::string_view> TutorialState4::Texts() {
    return {"spells.openWindow", "spells.aboutSpells", "spells.mana"};
}

void TutorialState4::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("spells.openWindow", TutoralPanelStates::WaitForAction);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Show("skillButton");
        Show("skillButtonHelper");
        CloseWindow("BuildingsWindow");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Hide("skillButtonHelper");
        Say("spells.aboutSpells", TutoralPanelStates::NextInfo);
        Advance(2);
    });
    RegisterTutorialAction([this] {
        // Information sets no callback, which suits a last text: nothing follows it.
        Say("spells.mana", TutoralPanelStates::Information);
        Complete();
    });
}
