#pragma once
#include "engine/Services/Audio.hpp"
#include "engine/UI/InputField.hpp"
#include "engine/UI/Text.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// Sound on or off, and the full progress reset behind the typed word "RESET" and a question.
class SettingsWindow : public UIWindow {
public:
    static constexpr const char* ResetWord = "RESET";
    static constexpr const char* ResetQuestion = "Do you want to reset your WHOLE progress?";

    Engine::InputField* resetInput = nullptr;
    Engine::Text* audioText = nullptr;
    Engine::IAudio* audio = nullptr;

    void RefreshAudioText();
    // Bound to the sound button. The record keeps the setting; it is written with the next save.
    void ToggleAudio();
    // Bound to the reset button: asks the question only when the field holds exactly "RESET".
    void CheckHardReset();
    // The accepted reset: everything the player had is gone and the faction choice starts.
    void AcceptReset();

protected:
    void OnAwake() override;
};

} // namespace UI::Windows
