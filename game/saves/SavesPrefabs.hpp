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
// The notices, named saveNotices, with the buttons that open the export and backups windows.
SaveNotices& BuildSaveNotices(Engine::GameObject& parent, Windows::ExportWindow& exportWindow,
                              Windows::BackupsWindow& backupsWindow);
// The settings' block of its own ("saves"): "Export save", "Import save", "Backups".
Engine::GameObject& BuildSettingsSaves(Engine::GameObject& settings, Windows::ExportWindow& exportWindow,
                                       Windows::ImportWindow& importWindow,
                                       Windows::BackupsWindow& backupsWindow);

} // namespace UI::Prefabs
