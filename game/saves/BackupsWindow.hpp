#pragma once
#include "engine/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/player/SaveBackups.hpp"
#include "game/ui/UIWindow.hpp"

#include <vector>

namespace UI::Windows {

// "Backups": the saves kept beside the save, the damaged ones first, then the last good ones. A good
// one restores after a question; a damaged one downloads.
class BackupsWindow : public UIWindow {
public:
    static constexpr int Rows = 8;

    struct Row {
        Engine::GameObject* object = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* details = nullptr;
        Engine::Button* restoreButton = nullptr;
        Engine::Button* downloadButton = nullptr;
    };
    std::vector<Row> rows;
    Engine::Text* emptyText = nullptr;
    Engine::Text* statusText = nullptr;

    // Lists what is kept now.
    void Refresh();
    void Restore(std::size_t row);
    void Download(std::size_t row);

protected:
    void OnAwake() override;

private:
    std::vector<SaveBackups::Entry> _entries;
};

} // namespace UI::Windows
