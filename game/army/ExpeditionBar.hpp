#pragma once
#include "engine/Component.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

namespace UI::Windows::Expedition {

// One difficulty on the send-army section: its time, its chance and its send button.
class ExpeditionBar : public Engine::Component {
public:
    Engine::Text* timeText = nullptr;
    Engine::Text* chanceText = nullptr;
    Engine::Text* requireText = nullptr;
    Engine::Button* sendButton = nullptr;

    void SetTime(int duration);
    void SetChance(int chance);
};

} // namespace UI::Windows::Expedition
