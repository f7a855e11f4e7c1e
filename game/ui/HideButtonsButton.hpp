#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"

namespace UI {

// Hides or shows a set of objects together (bound to a button in the scene).
class HideButtonsButton : public Engine::Component {
public:
    Engine::Text* buttonText = nullptr;
    std::vector<Engine::GameObject*> hideObjects;
    bool buttonsShowed = true;

    void ToggleButtonsShow();
    void HideButtons();
    void ShowButtons();
};

} // namespace UI
