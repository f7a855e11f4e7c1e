/*
 * Builds the export, import and backups windows, the save notices, and the settings block that
 * opens the windows. Each window builder makes the objects, stores pointers to the texts and
 * fields in the window, and ties the buttons to its methods; the behaviour itself lives in those
 * classes. The windows come first: the notices and the settings block take them by reference and
 * their buttons keep those references, so the windows must outlive the buttons.
 */
#include "game/saves/SavesPrefabs.hpp"

#include <string>

#include "engine/UI/InputField.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {
// Opened from the settings, over them: the settings are still there when it closes.
template <class T> T& BuildSaveWindow(Engine::GameObject& parent, std::string_view title) {
    // T is the concrete window, so the caller can go on to set that class's own fields.
    auto& w = BuildWindow<T>(parent, {title, "Close", ""});
    w.closeOtherWindows = false;
    w.Object().SetClass("save-window");
    return w;
}
} // namespace

Windows::ExportWindow& BuildExportWindow(Engine::GameObject& parent) {
    auto& w = BuildSaveWindow<Windows::ExportWindow>(parent, "Export save");
    MakeText(w.Object(), "hint",
             "This text is your whole progress. Keep it safe: \"Import save\" brings it back, on this or "
             "any other device.",
             "hint");
    w.exportText = &MakeText(w.Object(), "exportText", "", "export-text");
    Engine::GameObject& actions = w.Object().CreateChild("actions");
    actions.SetClass("save-actions");
    // The listener's reference holds as long as the window lives; the button sits under the
    // window's own object.
    MakeButton(actions, "copyButton", "Copy", "accept").AddListener([&w] { w.Copy(); });
    MakeButton(actions, "downloadButton", "Download", "").AddListener([&w] { w.Download(); });
    w.statusText = &MakeText(w.Object(), "statusText", "", "save-status");
    return w;
}

Windows::ImportWindow& BuildImportWindow(Engine::GameObject& parent) {
    auto& w = BuildSaveWindow<Windows::ImportWindow>(parent, "Import save");
    MakeText(w.Object(), "hint",
             "Paste a text from \"Export save\", or open a file holding one. Your current save is kept "
             "under Backups.",
             "hint");
    Engine::GameObject& field = w.Object().CreateChild("importInput");
    field.SetClass("import-field");
    w.importInput = field.AddComponent<Engine::InputField>();
    // ImportWindow empties the field on each opening, which brings this prompt back into view.
    w.importInput->SetPlaceholder(Windows::ImportWindow::Prompt);
    Engine::GameObject& actions = w.Object().CreateChild("actions");
    actions.SetClass("save-actions");
    MakeButton(actions, "importButton", "Import", "accept").AddListener([&w] { w.TryImport(); });
    MakeButton(actions, "openFileButton", "Open file", "").AddListener([&w] { w.OpenFile(); });
    w.statusText = &MakeText(w.Object(), "statusText", "", "save-status");
    return w;
}

Windows::BackupsWindow& BuildBackupsWindow(Engine::GameObject& parent) {
    auto& w = BuildSaveWindow<Windows::BackupsWindow>(parent, "Backups");
    MakeText(w.Object(), "hint",
             "The game keeps your last three saves, one an hour at most, and every save it could not read.",
             "hint");
    Engine::GameObject& list = w.Object().CreateChild("list");
    list.SetClass("rows");
    list.SetClass("backup-list");
    // A fixed set of eight rows, BackupItem[0] to BackupItem[7], is made up front. An object's
    // number, its place in w.rows and the index its buttons pass are the same, so the rows must be
    // pushed in this order.
    for (int i = 0; i < Windows::BackupsWindow::Rows; ++i) {
        Engine::GameObject& o = list.CreateChild("BackupItem[" + std::to_string(i) + "]");
        o.SetClass("row");
        o.SetClass("backup-item");
        Windows::BackupsWindow::Row row;
        row.object = &o;
        Engine::GameObject& texts = o.CreateChild("texts");
        texts.SetClass("row-texts");
        row.title = &MakeText(texts, "title", "", "name");
        row.details = &MakeText(texts, "details", "", "details");
        const auto index = static_cast<std::size_t>(i);
        row.restoreButton = &MakeButton(o, "restoreButton", "Restore", "accept");
        // The index is captured by value: row is a local of this pass, and w.rows may move its
        // elements while it grows, so a pointer to either would go stale.
        row.restoreButton->AddListener([&w, index] { w.Restore(index); });
        row.downloadButton = &MakeButton(o, "downloadButton", "Download", "");
        row.downloadButton->AddListener([&w, index] { w.Download(index); });
        // Hidden to begin with, since its texts are still blank.
        o.SetActive(false);
        w.rows.push_back(row);
    }
    w.emptyText =
        &MakeText(w.Object(), "emptyText", "No backups yet: the first is kept with your first save.", "hint");
    w.statusText = &MakeText(w.Object(), "statusText", "", "save-status");
    return w;
}

SaveNotices& BuildSaveNotices(Engine::GameObject& ui, Windows::ExportWindow& exportWindow,
                              Windows::BackupsWindow& backupsWindow) {
    Engine::GameObject& root = ui.CreateChild("saveNotices");
    root.SetClass("save-notices");
    // The component gets its pointers one by one after it is added; SaveNotices::Refresh tests
    // each for null, so a refresh that comes in between passes over what is not there yet.
    auto* notices = root.AddComponent<SaveNotices>();

    // Saves keep failing for as long as the storage is full: a banner over the game, not over the
    // window the player is using.
    Engine::GameObject& failure = ui.CreateChild("saveFailureNotice");
    failure.SetClass("save-notice");
    failure.SetClass("failing");
    failure.SetHitTest(true);
    // The banner is a child of ui, not of root, as it has to lie at another depth than the
    // dialogs. Taking the index that Windows holds puts it just below the windows; with no such
    // child it stays where it was created.
    if (Engine::GameObject* windows = ui.Find("Windows")) failure.SetSiblingIndex(windows->SiblingIndex());
    notices->failureNotice = &failure;
    notices->failureText = &MakeText(failure, "text", "", "notice-text");
    MakeButton(failure, "exportButton", "Export save", "accept").AddListener([&exportWindow] {
        exportWindow.OpenWindow();
    });
    // Each notice starts hidden, and SaveNotices::Refresh decides when it shows.
    failure.SetActive(false);

    // Told once, above everything, the faction choice included.
    Engine::GameObject& damaged = root.CreateChild("damagedNotice");
    damaged.SetClass("save-notice");
    damaged.SetClass("save-dialog");
    damaged.SetHitTest(true);
    notices->damagedNotice = &damaged;
    notices->damagedText = &MakeText(damaged, "text", "", "notice-text");
    Engine::GameObject& actions = damaged.CreateChild("actions");
    actions.SetClass("save-actions");
    // Dismissing comes first: the dialog lies above the windows and would cover the one being
    // opened.
    MakeButton(actions, "backupsButton", "Backups", "accept").AddListener([notices, &backupsWindow] {
        notices->DismissDamaged();
        backupsWindow.OpenWindow();
    });
    MakeButton(actions, "okButton", "OK", "").AddListener([notices] { notices->DismissDamaged(); });
    damaged.SetActive(false);

    Engine::GameObject& restart = root.CreateChild("restartNotice");
    restart.SetClass("save-notice");
    restart.SetClass("save-dialog");
    restart.SetHitTest(true);
    // This notice gets no button: the player cannot dismiss it, and it shows at each refresh for
    // as long as Player::HasGivenWay holds.
    notices->restartNotice = &restart;
    notices->restartText = &MakeText(restart, "text", "", "notice-text");
    restart.SetActive(false);
    return *notices;
}

Engine::GameObject& BuildSettingsSaves(Engine::GameObject& settings, Windows::ExportWindow& exportWindow,
                                       Windows::ImportWindow& importWindow,
                                       Windows::BackupsWindow& backupsWindow) {
    // The buttons only open the windows; export and import prepare themselves through their own
    // OnWindowOpen handlers, so nothing has to be passed on here.
    Engine::GameObject& block = settings.CreateChild("saves");
    block.SetClass("settings-saves");
    MakeText(block, "title", "Your save", "block-title");
    Engine::GameObject& buttons = block.CreateChild("buttons");
    buttons.SetClass("save-actions");
    MakeButton(buttons, "exportButton", "Export save", "").AddListener([&exportWindow] {
        exportWindow.OpenWindow();
    });
    MakeButton(buttons, "importButton", "Import save", "").AddListener([&importWindow] {
        importWindow.OpenWindow();
    });
    MakeButton(buttons, "backupsButton", "Backups", "").AddListener([&backupsWindow] {
        backupsWindow.OpenWindow();
    });
    return block;
}

} // namespace UI::Prefabs
