#pragma once
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "game/army/ExpeditionSection.hpp"
#include "game/army/UnitSection.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The army: the recruit list and the expeditions, switched by two tabs, and the badge on the task
// bar that says an expedition waits to be collected.
class UnitWindow : public UIWindow {
public:
    // The lesson of the army and the steps it waits at: the window opened, the expeditions shown.
    static constexpr int ArmyLesson = 4;
    static constexpr int OpenedStep = 2;
    static constexpr int ExpeditionsStep = 8;
    static constexpr const char* UnitSectionName = "unit";
    static constexpr const char* ExpeditionSectionName = "expedition";

    UnitSection* unitSection = nullptr;
    Expedition::ExpeditionSection* expeditionSection = nullptr;
    // The badge on the task-bar button.
    Engine::GameObject* notifyOnButton = nullptr;
    Engine::Button* unitTab = nullptr;
    Engine::Button* expeditionTab = nullptr;

    void OnTutorialOpen();
    // "unit": the recruit list; anything else: the expeditions.
    void SetSection(std::string_view sectionType);
    void RefreshExpeditionSection();
    void RefreshUnitItems();
    void SetNotifyOnButton(bool state);
    // At start-up and after a faction choice: the badge off, the rows of the faction played now,
    // the recruit list shown.
    void ResetWindow();

protected:
    void OnAwake() override;
    void OnStart() override;
};

} // namespace UI::Windows
