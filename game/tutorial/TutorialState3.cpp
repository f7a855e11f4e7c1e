/*
 * Leads from the achievements to the shop and its advert gems in eight actions. Two of them, at
 * positions 1 and 4, reveal a button with its arrow and close the window used before; the lesson
 * then rests at progress 2 or 5 until PerformNextAction is called from outside. The other steps
 * are chained by the panel's callbacks.
 */
#include "game/tutorial/TutorialState3.hpp"

std::vector<std::string_view> TutorialState3::Fields() {
    return {"achievButton",     "achievButtonHelper", "shopButton",
            "shopButtonHelper", "advertHelper1",      "advertHelper2"};
}

std::vector<std::string_view> TutorialState3::Texts() {
    return {"achievements.openWindow", "achievements.gems",     "achievements.openShop",
            "achievements.shopItems",  "achievements.freeGems", "achievements.meetSoon"};
}

void TutorialState3::RegisterActions() {
    RegisterTutorialAction([this] {
        Say("achievements.openWindow", TutoralPanelStates::WaitForAction);
        Advance(0);
    });
    RegisterTutorialAction([this] {
        Show("achievButton");
        Show("achievButtonHelper");
        CloseWindow("BuildingsWindow");
        Advance(1);
    });
    RegisterTutorialAction([this] {
        Hide("achievButtonHelper");
        Say("achievements.gems", TutoralPanelStates::NextInfo);
        Advance(2);
    });
    RegisterTutorialAction([this] {
        // Uses WaitForAction where the text before it used NextInfo, so the shop button appears
        // once this prompt is typed, without a press in between.
        Say("achievements.openShop", TutoralPanelStates::WaitForAction);
        Advance(3);
    });
    RegisterTutorialAction([this] {
        Show("shopButton");
        Show("shopButtonHelper");
        CloseWindow("AchievementWindow");
        Advance(4);
    });
    RegisterTutorialAction([this] {
        Hide("shopButtonHelper");
        Say("achievements.shopItems", TutoralPanelStates::NextInfo);
        Advance(5);
    });
    RegisterTutorialAction([this] {
        Say("achievements.freeGems", TutoralPanelStates::NextInfo);
        // The arrows accompany this text: its callback leads to the last action, which hides both
        // before completing the lesson.
        Show("advertHelper1");
        Show("advertHelper2");
        Advance(6);
    });
    RegisterTutorialAction([this] {
        Hide("advertHelper1");
        Hide("advertHelper2");
        Say("achievements.meetSoon", TutoralPanelStates::Information);
        Complete();
    });
}
