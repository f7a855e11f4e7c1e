/*
 * Welcomes the player and points arrows at the factions, then rests at progress 2. The lesson ends
 * either through its third action or through ResumeAfterLoading.
 */
#include "game/tutorial/TutorialStateStart.hpp"

std::vector<std::string_view> TutorialStateStart::Fields() {
    return {"factionArrows"};
}

std::vector<std::string_view> TutorialStateStart::Texts() {
    return {"faction.welcome", "faction.changeLater"};
}

void TutorialStateStart::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("faction.welcome", TutoralPanelStates::NextInfo);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Say("faction.changeLater", TutoralPanelStates::Information);
        Show("factionArrows");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Hide("factionArrows");
        Complete();
    });
}

void TutorialStateStart::ResumeAfterLoading() {
    // A finished lesson returns here, which avoids another save. An unfinished one is completed
    // from whatever progress it had, without replaying its texts.
    if (IsStateComplete()) return;
    Hide("factionArrows");
    Complete();
}
