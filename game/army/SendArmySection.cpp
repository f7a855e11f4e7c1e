/*
 * Sending an army takes two steps: a press checks whether the chosen difficulty can be sent and
 * opens a question, and the accepted answer tries the send itself. A missing key or too small an
 * army ends in a notice at either step, while other refusals refresh the expedition view, since
 * what is on screen no longer matches the player's state.
 */
#include "game/army/SendArmySection.hpp"

#include "engine/GameObject.hpp"
#include "engine/Trackable.hpp"
#include "game/army/ExpeditionSection.hpp"
#include "game/army/Expeditions.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows::Expedition {

std::string SendArmySection::RequiredText(int difficulty) {
    return "Required " + ExpeditionRules::RequireByDifficulty(difficulty).ToString() + " total army count.";
}

// The result travels as an int and is cast back here. True means the refusal is one of the two
// with a text, even if no notify is set to show it.
bool SendArmySection::ShowRefusal(int difficulty, int result) {
    using R = Expeditions::SendResult;
    const auto why = static_cast<R>(result);
    if (why != R::NoKey && why != R::ArmyTooSmall) return false;
    if (notify) {
        notify->SetText(why == R::NoKey ? std::string(NoKeyText) : RequiredText(difficulty));
        notify->ShowNotify();
    }
    return true;
}

void SendArmySection::AskSendArmy(int expedition) {
    using R = Expeditions::SendResult;
    const R can = Expeditions::CanSend(expedition);
    if (can == R::Busy) {
        // The view is stale: an expedition already runs or waits.
        if (expeditionSection) expeditionSection->RefreshExpeditionSection();
        return;
    }
    if (can != R::Sent) {
        ShowRefusal(expedition, static_cast<int>(can));
        return;
    }
    UserInterface* ui = UserInterface::Existing();
    if (!ui || !ui->wndMgr) return;
    // The answer may come after this section is gone, so the callback holds a weak handle and does
    // nothing once it yields null.
    Engine::Weak<SendArmySection> self(this);
    ui->wndMgr->CreateAskWindow(
        AskText,
        [self](const std::any& arg) {
            if (SendArmySection* section = self.Get()) section->SendArmy(arg);
        },
        std::any(Expedition{expedition}));
}

void SendArmySection::SendArmy(const std::any& expeditionObject) {
    // The pointer form of any_cast gives null for a foreign type instead of throwing.
    const Expedition* expedition = std::any_cast<Expedition>(&expeditionObject);
    if (!expedition) return;
    using R = Expeditions::SendResult;
    // Everything is checked again: keys or army may have changed while the question was open.
    const R result = Expeditions::SendArmy(expedition->difficulty);
    if (result == R::Sent) {
        // Listeners hear of the start before this section hides itself.
        OnStartExpedition.Invoke();
        Object().SetActive(false);
        return;
    }
    if (!ShowRefusal(expedition->difficulty, static_cast<int>(result)) && expeditionSection)
        expeditionSection->RefreshExpeditionSection();
}

void SendArmySection::RefreshBarInfo() {
    for (int d = 0; d < ExpeditionRules::DifficultyCount; ++d) {
        // The difficulty is also the bar's index; an unset bar is skipped.
        ExpeditionBar* bar = expeditionBars[static_cast<std::size_t>(d)];
        if (!bar) continue;
        bar->SetTime(GetExpeditionTime(d));
        bar->SetChance(ExpeditionRules::GetExpeditionChance(d));
    }
}

} // namespace UI::Windows::Expedition
