/*
 * Switches the expedition part of the window between its sending, progress and done views. Which
 * of the first two appears is read from the record on each refresh, while the done view appears
 * only after a collect that returned an outcome. Collecting changes the game first, and the texts
 * and unit views follow from its result.
 */
#include "game/army/ExpeditionSection.hpp"

#include "engine/GameObject.hpp"
#include "game/army/UnitSection.hpp"
#include "game/flow/Currency.hpp"
#include "game/tutorial/TutorialHook.hpp"

namespace UI::Windows::Expedition {

namespace {
constexpr const char* LessonMethod = "ReportRewardToLesson";

void Show(Engine::Component* section, bool shown) {
    if (section) section->Object().SetActive(shown);
}
} // namespace

void ExpeditionSection::Awake() {
    // A started expedition is no longer idle, so the same refresh swaps the send view for the
    // progress view.
    if (sendArmySection) sendArmySection->OnStartExpedition.Add([this] { RefreshExpeditionSection(); });
    RegisterMethod(LessonMethod, [] { TutorialHook::Report(ArtefactLesson, 0); });
}

void ExpeditionSection::RefreshExpeditionSection() {
    Show(doneSection, false);
    // Running and Finished share the progress view, which tells them apart itself in
    // StartInProgressSection.
    if (Expeditions::GetState() != Expeditions::State::Idle) {
        Show(sendArmySection, false);
        Show(inProgressSection, true);
        if (inProgressSection) inProgressSection->StartInProgressSection();
    } else {
        Show(inProgressSection, false);
        Show(sendArmySection, true);
        if (sendArmySection) sendArmySection->RefreshBarInfo();
    }
}

void ExpeditionSection::OpenDoneSection() {
    const auto outcome = Expeditions::Collect(draw);
    if (!outcome) {
        // Nothing to collect (a second click, or a view older than the record): show what is.
        RefreshExpeditionSection();
        return;
    }
    if (outcome->success) {
        GiveReward(*outcome);
    } else if (doneSection) {
        doneSection->SetRewardText(LossText(*outcome));
    }
    // A failure has shrunk the counts inside Collect, so the unit views are refreshed only now.
    if (unitSection) {
        unitSection->RefreshArmyStats();
        unitSection->RefreshUnitItems();
    }
    Show(inProgressSection, false);
    Show(sendArmySection, false);
    Show(doneSection, true);
    if (doneSection) doneSection->OpenWindow(outcome->success);
    if (setNotifyOnButton) setNotifyOnButton(false);
}

std::string ExpeditionSection::RewardText(const Expeditions::Outcome& outcome) {
    std::string text = "+ " + outcome.gold.ToString() + " Coins\n";
    if (outcome.factionCoins > BigNumber::zero)
        text += "+ " + outcome.factionCoins.ToString() + " " +
                std::string(Currency::GetCurrencyName(outcome.factionCoin)) + "\n";
    if (outcome.ancientCoins > BigNumber::zero)
        text += "+ " + outcome.ancientCoins.ToString() + " " +
                std::string(Currency::GetCurrencyName(CurrencyType::AncientCoin));
    return text;
}

std::string ExpeditionSection::LossText(const Expeditions::Outcome& outcome) {
    // The amounts bring their own trailing blank, so no blank is written before "of" and "came
    // back".
    return "The army kept " + std::to_string(outcome.chance) +
           "% of its units: " + outcome.armyAfter.ToString() + "of " + outcome.armyBefore.ToString() +
           "came back.";
}

void ExpeditionSection::GiveReward(const Expeditions::Outcome& outcome) {
    if (doneSection) doneSection->SetRewardText(RewardText(outcome));
    // The payment was made in Collect; this only tells the lesson, through the name registered in
    // Awake.
    if (TutorialHook::Progress(ArtefactLesson) == 0) Invoke(LessonMethod, ArtefactLessonDelay);
}

void ExpeditionSection::StopExpedition(bool refresh) {
    // Ends the expedition in whatever state it is, with no key back and no reward, unlike Cancel.
    Expeditions::StopExpedition();
    if (refresh) RefreshExpeditionSection();
}

} // namespace UI::Windows::Expedition
