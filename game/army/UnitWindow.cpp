/*
 * Switches the army window between recruiting and expeditions, and refreshes both when it opens.
 * The expedition section reports back through a callback that turns the notification mark on or
 * off. A reset repairs the stored expedition record before it rebuilds the rows and returns to the
 * recruit tab.
 */
#include "game/army/UnitWindow.hpp"

#include "game/army/Expeditions.hpp"
#include "game/tutorial/TutorialHook.hpp"

namespace UI::Windows {

void UnitWindow::OnAwake() {
    OnWindowOpen.Add([this] { RefreshUnitItems(); });
    OnWindowOpen.Add([this] { RefreshExpeditionSection(); });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    if (expeditionSection)
        expeditionSection->setNotifyOnButton = [this](bool state) { SetNotifyOnButton(state); };
}

void UnitWindow::OnStart() {
    SetSection(UnitSectionName);
}

void UnitWindow::OnTutorialOpen() {
    TutorialHook::Report(ArmyLesson, OpenedStep);
}

void UnitWindow::SetSection(std::string_view sectionType) {
    const bool units = sectionType == UnitSectionName;
    // A hidden section's notice resets itself, so a switch leaves none showing.
    if (units) {
        // The old section is hidden before the new one is shown, so the two are not active
        // together.
        if (expeditionSection) expeditionSection->Object().SetActive(false);
        if (unitSection) unitSection->Object().SetActive(true);
    } else {
        if (unitSection) unitSection->Object().SetActive(false);
        if (expeditionSection) {
            expeditionSection->Object().SetActive(true);
            // The window's own refresh skips a hidden section, so it has to catch up when it is
            // shown.
            expeditionSection->RefreshExpeditionSection();
        }
    }
    if (unitTab) unitTab->Object().SetClass("selected", units);
    if (expeditionTab) expeditionTab->Object().SetClass("selected", !units);
    // This also runs when no expedition section is set.
    if (!units) TutorialHook::Report(ArmyLesson, ExpeditionsStep);
}

void UnitWindow::RefreshExpeditionSection() {
    // ActiveInHierarchy also rules out a section whose parent is hidden.
    if (expeditionSection && expeditionSection->Object().ActiveInHierarchy())
        expeditionSection->RefreshExpeditionSection();
}

void UnitWindow::RefreshUnitItems() {
    if (unitSection) unitSection->RefreshUnitItems();
}

void UnitWindow::SetNotifyOnButton(bool state) {
    if (notifyOnButton) notifyOnButton->SetActive(state);
}

void UnitWindow::ResetWindow() {
    // The first moment the army is read after loading: a difficulty no table has becomes 0 here.
    Expeditions::RepairRecord();
    SetNotifyOnButton(false);
    // The rows are rebuilt, not just refreshed, because the faction may differ from the one they
    // were made for.
    if (unitSection) unitSection->ResetSection();
    SetSection(UnitSectionName);
}

} // namespace UI::Windows
