/*
 * Shows the kept saves in a fixed set of rows and lets the player restore or download one. Each
 * opening copies the list from Player into _entries, and a row's index is also the index of its
 * entry, so the actions work on what was last shown rather than on the store. Restoring decodes
 * the entry again, asks, and replaces the stored save only in the answer's callback. Downloading
 * hands out the raw text without decoding it.
 */
#include "game/saves/BackupsWindow.hpp"

#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/saves/SaveTexts.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void BackupsWindow::OnAwake() {
    OnWindowOpen.Add([this] {
        if (statusText) statusText->SetText("");
        Refresh();
    });
}

void BackupsWindow::Refresh() {
    Player* player = Player::Instance();
    // Without a player the list is empty, which hides every row and shows the empty text.
    _entries = player ? player->Backups() : std::vector<SaveBackups::Entry>{};
    Engine::IDevice* device = GetRuntime().GetServices().device;
    const std::int64_t now = device ? device->UnixTime() : 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        // Rows beyond the list are hidden and otherwise left alone; entries beyond the last row
        // get no row.
        const bool shown = i < _entries.size();
        row.object->SetActive(shown);
        if (!shown) continue;
        const SaveBackups::Entry& e = _entries[i];
        std::string title;
        std::string details;
        if (e.damaged) {
            title = e.key.empty() ? "Damaged save (not stored: download it now)" : "Damaged save";
            details = e.readable ? Saves::Summary(e.faction, e.gold, e.soul)
                                 : "It cannot be read on this device; download it to keep it.";
        } else {
            title = "Saved " + Saves::Age(e.time, now);
            details =
                e.readable ? Saves::Summary(e.faction, e.gold, e.soul) : "It cannot be read on this device.";
        }
        row.title->SetText(title);
        row.details->SetText(details);
        // A damaged save can still be offered for restoring if it decodes now. Downloading is
        // offered for damaged ones only, readable or not.
        row.restoreButton->Object().SetActive(e.readable);
        row.downloadButton->Object().SetActive(e.damaged);
    }
    if (emptyText) emptyText->Object().SetActive(_entries.empty());
}

void BackupsWindow::Restore(std::size_t index) {
    if (index >= _entries.size() || !_entries[index].readable) return;
    UserInterface* ui = UserInterface::Existing();
    Engine::Services& services = GetRuntime().GetServices();
    if (!ui || !ui->wndMgr || !services.crypto || !services.device) return;
    const SaveBackups::Entry& e = _entries[index];
    // An entry holds only a summary, so the full record is decoded here, before the question. What
    // is restored is then the save the player was asked about, even if the list is refreshed in
    // the meantime.
    auto decoded = SaveCodec::Decode(e.text, *services.crypto, services.device->UniqueIdentifier());
    if (!decoded.data) return;
    const std::string question = "Restore this backup (" + Saves::Summary(e.faction, e.gold, e.soul) +
                                 ")? Your current save is kept under Backups.";
    Engine::Weak<BackupsWindow> weak(this);
    // The callback owns the record and does not touch _entries. It holds the window weakly because
    // the window may be gone when the answer comes, in which case nothing is restored.
    ui->wndMgr->CreateAskWindow(question, [weak, record = std::move(*decoded.data)] {
        BackupsWindow* window = weak.Get();
        Player* player = Player::Instance();
        if (!window || !player) return;
        std::string error;
        // On failure the reason goes inside a sentence that adds its own full stop.
        if (player->ReplaceStoredSave(record, error)) {
            if (window->statusText) window->statusText->SetText("Restored.");
        } else if (window->statusText) {
            window->statusText->SetText("The backup was not restored: " + error +
                                        ". Your game goes on as it was.");
        }
    });
}

void BackupsWindow::Download(std::size_t index) {
    if (index >= _entries.size()) return;
    Engine::ITextTransfer* transfer = GetRuntime().GetServices().textTransfer;
    // Without a transfer service nothing is attempted and the player sees the same message as for
    // a refused download.
    const bool saved = transfer && transfer->SaveFile("thornvale-damaged-save.txt", _entries[index].text);
    if (statusText)
        statusText->SetText(saved ? "Downloaded as thornvale-damaged-save.txt."
                                  : "The download could not start.");
}

} // namespace UI::Windows
