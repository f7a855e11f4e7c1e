/*
 * Explains units, army statistics and expeditions in twelve actions. It rests twice for a
 * PerformNextAction call from outside: at progress 2, after the unit button appears, and at 8,
 * after the arrow to the expedition section. Between and after these, the panel's callbacks carry
 * the texts forward.
 */
#include "game/tutorial/TutorialState5.hpp"

std::vector<std::string_view> TutorialState5::Fields() {
    return {"unitButton", "unitButtonHelper", "expeditionSectionHelper", "expeditionKeyHelper"};
}

std::vector<std::string_view> TutorialState5::Texts() {
    return {"expeditions.openWindow",   "expeditions.statistics", "expeditions.strength",
            "expeditions.rapidity",     "expeditions.greediness", "expeditions.openSection",
            "expeditions.difficulties", "expeditions.keys",       "expeditions.bestWay",
            "expeditions.endlessArmy"};
}

void TutorialState5::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("expeditions.openWindow", TutoralPanelStates::WaitForAction);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        // The button and its arrow are separate fields because the next action hides the arrow
        // alone.
        Show("unitButton");
        Show("unitButtonHelper");
        CloseWindow("BuildingsWindow");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Hide("unitButtonHelper");
        Say("expeditions.statistics", TutoralPanelStates::NextInfo);
        Advance(2);
    });
    RegisterTutorialAction([this] {
        // This and the two texts after it change no scene objects; each press of the panel's
        // button moves on by one, from progress 3 to 6.
        Say("expeditions.strength", TutoralPanelStates::NextInfo);
        Advance(3);
    });
    RegisterTutorialAction([this] {
        Say("expeditions.rapidity", TutoralPanelStates::NextInfo);
        Advance(4);
    });
    RegisterTutorialAction([this] {
        Say("expeditions.greediness", TutoralPanelStates::NextInfo);
        Advance(5);
    });
    RegisterTutorialAction([this] {
        Say("expeditions.openSection", TutoralPanelStates::WaitForAction);
        Advance(6);
    });
    RegisterTutorialAction([this] {
        // No text is said here, so the prompt from the action before is not replaced while the
        // arrow is shown.
        Show("expeditionSectionHelper");
        Advance(7);
    });
    RegisterTutorialAction([this] {
        Hide("expeditionSectionHelper");
        Say("expeditions.difficulties", TutoralPanelStates::NextInfo);
        Advance(8);
    });
    RegisterTutorialAction([this] {
        // Unlike the arrows before it, this one comes with a NextInfo text, so the panel's button
        // leads to the action that hides it.
        Show("expeditionKeyHelper");
        Say("expeditions.keys", TutoralPanelStates::NextInfo);
        Advance(9);
    });
    RegisterTutorialAction([this] {
        Hide("expeditionKeyHelper");
        Say("expeditions.bestWay", TutoralPanelStates::NextInfo);
        Advance(10);
    });
    RegisterTutorialAction([this] {
        Say("expeditions.endlessArmy", TutoralPanelStates::Information);
        Complete();
    });
}
