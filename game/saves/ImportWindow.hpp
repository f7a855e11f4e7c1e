#pragma once
#include "engine/UI/InputField.hpp"
#include "engine/UI/Text.hpp"
#include "game/ui/UIWindow.hpp"

#include <string>

namespace UI::Windows {

// "Import save": an export text, pasted or opened from a file, replaces the progress after a
// question; the current save is kept under the backups first.
class ImportWindow : public UIWindow {
public:
    static constexpr const char* Prompt = "Paste an exported save here";

    Engine::InputField* importInput = nullptr;
    Engine::Text* statusText = nullptr;

    // Reads the text in the field and asks whether to replace the progress with it.
    void TryImport();
    // Lets the player pick a file holding an export text, then asks the same.
    void OpenFile();

protected:
    void OnAwake() override;

private:
    void Show(const std::string& text);
};

} // namespace UI::Windows
