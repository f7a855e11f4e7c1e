/*
 * Checks a pasted or opened export text and, after the player agrees, has Player replace the
 * stored save with it. Both ways in meet in TryImport, which decodes what the input field holds,
 * so a file's text is first put into that field. Nothing is replaced before the question is
 * answered, and a text that cannot be decoded never gets as far as the question.
 */
#include "game/saves/ImportWindow.hpp"

#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveExport.hpp"
#include "game/saves/SaveTexts.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void ImportWindow::OnAwake() {
    // Each opening starts blank, so neither a text nor a message from the last visit remains.
    OnWindowOpen.Add([this] {
        if (importInput) importInput->SetText("");
        Show("");
    });
}

void ImportWindow::Show(const std::string& text) {
    if (statusText) statusText->SetText(text);
}

void ImportWindow::TryImport() {
    Engine::ICrypto* crypto = GetRuntime().GetServices().crypto;
    if (!importInput || !crypto) return;
    auto decoded = SaveExport::Decode(importInput->GetText(), *crypto);
    if (!decoded.data) {
        Show("This text cannot be imported: " + decoded.error + ".");
        return;
    }
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    // The summary takes the first currency as gold; a save with no currencies shows zero instead
    // of reading past the list.
    const PlayerData& d = *decoded.data;
    const std::string question =
        "Replace your progress with this save (" +
        Saves::Summary(d.Faction, d.Currencies.empty() ? BigNumber::zero : d.Currencies[0].Value, d.Soul) +
        ")? Your current save is kept under Backups.";
    // The question outlives this call, so the callback owns a copy of the decoded record and looks
    // up window and player again when it runs.
    Engine::Weak<ImportWindow> weak(this);
    ui->wndMgr->CreateAskWindow(question, [weak, record = *decoded.data] {
        ImportWindow* window = weak.Get();
        Player* player = Player::Instance();
        if (!window || !player) return;
        std::string error;
        // Asked again at the click: a second "Yes" finds the game already restarting.
        if (player->ReplaceStoredSave(record, error))
            window->Show("Imported.");
        else
            window->Show("The save was not imported: " + error + ". Your game goes on as it was.");
    });
}

void ImportWindow::OpenFile() {
    Engine::ITextTransfer* transfer = GetRuntime().GetServices().textTransfer;
    if (!transfer) {
        Show("Opening files is not available here: paste the text instead.");
        return;
    }
    Engine::Weak<ImportWindow> weak(this);
    transfer->OpenFile([weak](std::optional<std::string> text) {
        ImportWindow* window = weak.Get();
        if (!window) return;
        if (!text) {
            window->Show("No file was opened.");
            return;
        }
        if (window->importInput) window->importInput->SetText(*text);
        window->TryImport();
    });
}

} // namespace UI::Windows
