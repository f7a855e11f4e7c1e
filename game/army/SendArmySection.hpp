#pragma once
#include <any>
#include <array>

#include "engine/Component.hpp"
#include "game/army/ExpeditionBar.hpp"
#include "game/army/ExpeditionRules.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/ui/WindowEvent.hpp"

namespace UI::Windows {
class UnitSection;
}

namespace UI::Windows::Expedition {

class ExpeditionSection;

// The three difficulties with their times and chances; a send button asks, then sends.
class SendArmySection : public Engine::Component {
public:
    static constexpr const char* NoKeyText = "You do not have any Expedition Keys.";
    static constexpr const char* AskText =
        "Do you want to continue? If you fail, you will lose some of your army.";
    static constexpr const auto& durationByDifficulty = ExpeditionRules::durationByDifficulty;

    // What the confirmation carries to SendArmy.
    struct Expedition {
        int difficulty = 0;
    };

    UnitSection* unitSection = nullptr;
    CannotBuyNotify* notify = nullptr;
    std::array<ExpeditionBar*, ExpeditionRules::DifficultyCount> expeditionBars{};
    ExpeditionSection* expeditionSection = nullptr;
    // Raised once an expedition has started.
    WindowEvent OnStartExpedition;

    static int GetExpeditionTime(int difficulty) { return ExpeditionRules::GetExpeditionTime(difficulty); }
    // "Required 500  total army count." (the amount's text keeps its trailing blank).
    static std::string RequiredText(int difficulty);

    // A send button: the notice when there is no key or the army is too small, else the question.
    void AskSendArmy(int expedition);
    // The accepted question (a SendArmySection::Expedition). Sends only if everything still holds.
    void SendArmy(const std::any& expeditionObject);
    void RefreshBarInfo();

private:
    // The notice for a refusal; true when there was one to show.
    bool ShowRefusal(int difficulty, int result);
};

} // namespace UI::Windows::Expedition
