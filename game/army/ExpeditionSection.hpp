#pragma once
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "game/army/DoneSection.hpp"
#include "game/army/ExpeditionRules.hpp"
#include "game/army/Expeditions.hpp"
#include "game/army/InProgressSection.hpp"
#include "game/army/SendArmySection.hpp"

namespace UI::Windows {
class UnitSection;
}

namespace UI::Windows::Expedition {

// The expedition part of the unit window: the difficulties while idle, the running or finished
// expedition, and what it brought back.
class ExpeditionSection : public Engine::Component {
public:
    // A successful reward reports to this lesson (at this progress) a second after it is paid.
    static constexpr int ArtefactLesson = 5;
    static constexpr float ArtefactLessonDelay = 1.0f;

    SendArmySection* sendArmySection = nullptr;
    InProgressSection* inProgressSection = nullptr;
    DoneSection* doneSection = nullptr;
    UnitSection* unitSection = nullptr;
    // The success roll and the coin draws: the runtime's generator unless a test scripts them.
    ExpeditionRules::Draw draw = ExpeditionRules::RuntimeDraw();
    // Shows or hides the unit window's badge.
    std::function<void(bool)> setNotifyOnButton;

    // The view of the state the record is in: the difficulties while idle, the expedition else.
    void RefreshExpeditionSection();
    // The done view's continue button.
    void OnExpeditionSectionOpen() { RefreshExpeditionSection(); }
    // The get-reward button: collects once, then shows what came back.
    void OpenDoneSection();
    void StopExpedition(bool refresh);

    // "+ 1.50 K  Coins\n+ 2  Orc Coins\n+ 4  Ancient Coin": each amount's text keeps its blank.
    static std::string RewardText(const Expeditions::Outcome& outcome);
    static std::string LossText(const Expeditions::Outcome& outcome);

protected:
    void Awake() override;

private:
    void GiveReward(const Expeditions::Outcome& outcome);
};

} // namespace UI::Windows::Expedition
