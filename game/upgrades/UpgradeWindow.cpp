/*
 * Runs a window with two sections, normal upgrades and talents, and shows one at a time. Waking
 * connects the steps taken on each opening, the two tabs and the delayed reports to the lessons.
 * Refreshing, checking and resetting are passed on to the section objects, and a section that is
 * null is skipped.
 */
#include "game/upgrades/UpgradeWindow.hpp"

#include "game/tutorial/TutorialHook.hpp"

namespace UI::Windows {

namespace {
// Invoke finds the registered call by this text, so registering and invoking must share the same
// constant.
constexpr const char* OpenHook = "ReportOpenToLessons";
constexpr const char* TalentsHook = "ReportTalentsToLessons";
} // namespace

void UpgradeWindow::OnAwake() {
    // The lessons hear of the window as delayed calls: unlike a routine, one still runs when the
    // window is closed before it is due, so a lesson never misses an opening that happened.
    RegisterMethod(OpenHook, [] {
        TutorialHook::Report(1, 6);
        TutorialHook::Report(6, 7);
    });
    RegisterMethod(TalentsHook, [] { TutorialHook::Report(6, 9); });
    OnWindowOpen.Add([this] {
        if (normalUpgradeSection) normalUpgradeSection->RefreshUpgradeWindow();
    });
    OnWindowOpen.Add([this] { RefreshUpgradeItems(); });
    OnWindowOpen.Add([this] { RefreshFactionUpgradeItems(); });
    OnWindowOpen.Add([this] { CheckForUpgrades(); });
    OnWindowOpen.Add([this] { OnOpen(); });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    if (normalTab) normalTab->AddListener([this] { SetSection(NormalSection); });
    if (talentsTab) talentsTab->AddListener([this] { SetSection(TalentsSection); });
}

void UpgradeWindow::OnOpen() {
    // The mark belongs to the normal section but is switched off on every opening, whichever
    // section is showing.
    if (normalUpgradeSection && normalUpgradeSection->upgradeNotify)
        normalUpgradeSection->upgradeNotify->SetActive(false);
}

float UpgradeWindow::TutorialDelay() const {
    // Without an animation handler the delay is 0; otherwise a clip of 0.5 seconds puts the report
    // 0.5 seconds after the Invoke.
    return animationHandler ? animationHandler->GetClipLength("OpenWindow") : 0.0f;
}

void UpgradeWindow::OnTutorialOpen() {
    Invoke(OpenHook, TutorialDelay());
}

void UpgradeWindow::SetSection(std::string_view sectionType) {
    // Every text other than NormalSection selects the talents, so a misspelt name opens them too.
    const bool normal = sectionType == NormalSection;
    if (normalUpgradeSection) normalUpgradeSection->Object().SetActive(normal);
    if (factionUpgradeSection) factionUpgradeSection->Object().SetActive(!normal);
    if (subTitle) subTitle->SetText(normal ? "Normal" : "Talents");
    // The tab of the shown section is disabled and the other enabled, so a click on a tab always
    // changes the section.
    if (normalTab) normalTab->SetInteractable(!normal);
    if (talentsTab) talentsTab->SetInteractable(normal);
    // Only a switch to the talents refreshes its section and reports to the lessons; the normal
    // section is refreshed on opening or by a direct call.
    if (normal) return;
    RefreshFactionUpgradeItems();
    Invoke(TalentsHook, TutorialDelay());
}

bool UpgradeWindow::IsNormalSection() const {
    // The window must be active as well as the section, so a closed window answers false whichever
    // section was last chosen.
    return Object().ActiveInHierarchy() && normalUpgradeSection &&
           normalUpgradeSection->Object().ActiveInHierarchy();
}

bool UpgradeWindow::IsFactionSection() const {
    return Object().ActiveInHierarchy() && factionUpgradeSection &&
           factionUpgradeSection->Object().ActiveInHierarchy();
}

void UpgradeWindow::CheckForUpgrades() {
    if (normalUpgradeSection) normalUpgradeSection->CheckForUpgrades();
}

void UpgradeWindow::RefreshUpgradeItems() {
    if (normalUpgradeSection) normalUpgradeSection->RefreshUpgradeItems();
}

void UpgradeWindow::RefreshFactionUpgradeItems() {
    if (factionUpgradeSection) factionUpgradeSection->RefreshFactionUpgradeItems();
}

void UpgradeWindow::ResetWindow() {
    // Both sections are reset, the hidden one included, and the choice of section is left as it
    // was.
    if (normalUpgradeSection) normalUpgradeSection->ResetSection();
    if (factionUpgradeSection) factionUpgradeSection->ResetSection();
}

} // namespace UI::Windows
