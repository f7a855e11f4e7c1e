/*
 * Brings three notices in line with the player's record: a chosen save waiting for the restart,
 * saves that fail, and a damaged save. Refresh works all three out anew from the record, so
 * calling it again does no harm; the dismissal of the damaged notice is the only state kept here.
 */
#include "game/saves/SaveNotices.hpp"

#include "game/player/Player.hpp"

namespace UI {

std::string SaveNotices::FailureText(const std::string& reason) {
    return "Your progress is not being saved: " + reason + ". Export your save to keep your progress safe.";
}

void SaveNotices::Awake() {
    Refresh();
}

void SaveNotices::Start() {
    Refresh();
}

void SaveNotices::DismissDamaged() {
    _damagedDismissed = true;
    Refresh();
}

void SaveNotices::Refresh() {
    Player* player = Player::Instance();
    if (!player) return;
    // A restart comes before the other two notices and hides them both.
    const bool restarting = player->HasGivenWay();
    if (restartNotice) restartNotice->SetActive(restarting);
    if (restartText)
        restartText->SetText(player->RestartUnderway()
                                 ? "Restarting with the chosen save..."
                                 : "The chosen save is in place. Reload the game to play it; nothing you do "
                                   "now is saved.");

    const std::string& failure = player->SaveFailure();
    // An empty reason hides the banner, and its text is left as it was.
    if (failureNotice) failureNotice->SetActive(!restarting && !failure.empty());
    if (failureText && !failure.empty()) failureText->SetText(FailureText(failure));

    const auto& damaged = player->Damaged();
    const bool showDamaged = damaged.has_value() && !_damagedDismissed && !restarting;
    if (damagedNotice) damagedNotice->SetActive(showDamaged);
    // The text is set even while the notice is hidden; an empty keptUnder picks the wording that
    // urges a download.
    if (damagedText && damaged) {
        damagedText->SetText(
            damaged->keptUnder.empty()
                ? "Your saved game could not be read, so a new game has started. There is no room to keep "
                  "the damaged save: download it from Settings, Backups, before you leave the game."
                : "Your saved game could not be read, so a new game has started. The damaged save is kept "
                  "under Settings, Backups.");
    }
}

} // namespace UI
