/*
 * Turns the player's current progress into an export text, shows it, and hands it on to be copied
 * or saved as a file. Each opening of the window encodes afresh, and the kept text then serves
 * both buttons, so what is copied is what was shown. Where a service is missing, the status line
 * sends the player to the text itself.
 */
#include "game/saves/ExportWindow.hpp"

#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "game/player/Player.hpp"
#include "game/player/SaveExport.hpp"

namespace UI::Windows {

void ExportWindow::OnAwake() {
    OnWindowOpen.Add([this] { Make(); });
}

void ExportWindow::Make() {
    Player* player = Player::Instance();
    Engine::ICrypto* crypto = GetRuntime().GetServices().crypto;
    if (statusText) statusText->SetText("");
    if (!player || !crypto) {
        // Without a player or crypto an earlier text is dropped, so Copy and Download try Make
        // again instead of passing on old progress.
        _text.clear();
        if (exportText) exportText->SetText("");
        return;
    }
    // The progress of this very moment, also when saves are failing.
    player->Synchronise();
    _text = SaveExport::Encode(player->Data, *crypto);
    if (exportText) exportText->SetText(_text);
}

void ExportWindow::Copy() {
    if (_text.empty()) Make();
    Engine::ITextTransfer* transfer = GetRuntime().GetServices().textTransfer;
    if (!transfer) {
        if (statusText) statusText->SetText("Copying is not available here: select the text and copy it.");
        return;
    }
    // The answer may come after the window is gone; the weak handle then gives null and the answer
    // is dropped.
    Engine::Weak<ExportWindow> weak(this);
    transfer->Copy(_text, [weak](bool copied) {
        ExportWindow* window = weak.Get();
        if (!window || !window->statusText) return;
        window->statusText->SetText(copied
                                        ? "Copied. Keep it somewhere safe, or paste it into \"Import save\" "
                                          "on another device."
                                        : "Copying was refused: select the text and copy it.");
    });
}

void ExportWindow::Download() {
    if (_text.empty()) Make();
    Engine::ITextTransfer* transfer = GetRuntime().GetServices().textTransfer;
    Engine::IDevice* device = GetRuntime().GetServices().device;
    // Without a device the name is made from time 0, and the download still goes ahead.
    const std::string name = SaveExport::FileName(device ? device->UnixTime() : 0);
    const bool saved = transfer && transfer->SaveFile(name, _text);
    if (statusText)
        statusText->SetText(saved ? "Downloaded as " + name + "."
                                  : "The download could not start: select the text and copy it.");
}

} // namespace UI::Windows
