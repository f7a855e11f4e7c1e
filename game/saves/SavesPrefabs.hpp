#pragma once
#include "engine/GameObject.hpp"
#include "game/saves/BackupsWindow.hpp"
#include "game/saves/ExportWindow.hpp"
#include "game/saves/ImportWindow.hpp"
#include "game/saves/SaveNotices.hpp"

namespace UI::Prefabs {

Windows::ExportWindow& BuildExportWindow(Engine::GameObject& parent);
Windows::ImportWindow& BuildImportWindow(Engine::GameObject& parent);
Windows::BackupsWindow& BuildBackupsWindow(Engine::GameObject& parent);
// The notices under the interface root ui, with the buttons that open the export and backups windows:
// saveNotices above everything (a damaged save, a restart), and saveFailureNotice, a banner over
// the game that the windows cover while one is open (placed before the Windows object).
SaveNotices& BuildSaveNotices(Engine::GameObject& ui, Windows::ExportWindow& exportWindow,
                              Windows::BackupsWindow& backupsWindow);
// The settings' block of its own ("saves"): "Export save", "Import save", "Backups".
Engine::GameObject& BuildSettingsSaves(Engine::GameObject& settings, Windows::ExportWindow& exportWindow,
                                       Windows::ImportWindow& importWindow,
                                       Windows::BackupsWindow& backupsWindow);

} // namespace UI::Prefabs
