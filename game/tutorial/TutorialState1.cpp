/*
 * Introduces tapping in four actions: an introduction, a prompt, the arrow, and a closing text
 * that completes the lesson. The panel's callbacks carry it through the first three; the last
 * waits for a PerformNextAction call from elsewhere.
 */
#include "game/tutorial/TutorialState1.hpp"

#include "game/player/Player.hpp"

std::vector<std::string_view> TutorialState1::Fields() {
    return {"TapHelpArrow"};
}

std::vector<std::string_view> TutorialState1::Texts() {
    return {"taps.firstChoice", "taps.tapForGold", "taps.getTenGold"};
}

void TutorialState1::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("taps.firstChoice", TutoralPanelStates::NextInfo);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Say("taps.tapForGold", TutoralPanelStates::WaitForAction);
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Show("TapHelpArrow");
        // Progress is now 3 and this action gave the panel no callback, so the arrow stays until
        // the next action is asked for.
        Advance(2);
    });
    RegisterTutorialAction([this] {
        Say("taps.getTenGold", TutoralPanelStates::Information);
        Hide("TapHelpArrow");
        Complete();
        MarkFirstPlay();
    });
}

void TutorialState1::MarkFirstPlay() {
    Player* player = Player::Instance();
    // Without a player there is nothing to mark, and Complete has likewise changed no flag.
    if (!player) return;
    player->Data.FirstPlay = true;
    player->Synchronise();
}
