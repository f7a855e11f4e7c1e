#pragma once
#include "engine/UI/Text.hpp"
#include "game/ui/UIWindow.hpp"

#include <string>

namespace UI::Windows {

// "Export save": the progress as a text to copy or download, which "Import save" reads on this or any
// other device.
class ExportWindow : public UIWindow {
public:
    Engine::Text* exportText = nullptr;
    Engine::Text* statusText = nullptr;

    // The export of the progress as it is now (opening the window makes it).
    const std::string& Text() const { return _text; }
    void Copy();
    void Download();

protected:
    void OnAwake() override;

private:
    void Make();
    std::string _text;
};

} // namespace UI::Windows
