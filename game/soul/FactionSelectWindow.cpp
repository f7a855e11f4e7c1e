#include "game/soul/FactionSelectWindow.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Trackable.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "game/ui/LoadingWindow.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

namespace {

// The waits and loading targets of the reload, in order.
constexpr float BeforeChoiceWait = 0.5f;
constexpr float WorldWait = 1.0f;
constexpr float FirstTargetWait = 1.0f;
constexpr float StepWait = 0.25f;
constexpr float ResetWait = 0.5f;
constexpr float FirstTarget = 0.25f;
constexpr float ReloadTarget = 0.5f;
constexpr float ListsTarget = 0.7f;
constexpr float InterfaceTarget = 0.8f;
constexpr float BonusesTarget = 0.9f;
constexpr float DoneTarget = 1.0f;
// The mana the Elves get back at every choice.
constexpr int ElfManaBonus = 10;
// The first lesson (tapping) and the lesson of the faction choice.
constexpr int TapLesson = 0;
constexpr int FactionLesson = TutorialManager::FactionChoiceState;

bool IsPlayable(FactionType faction) {
    return FactionCatalogue::Get().Find(faction) != nullptr;
}

WindowsManager* Registry() {
    UserInterface* ui = UserInterface::Existing();
    return ui ? ui->wndMgr : nullptr;
}

void Run(const std::function<void()>& step) {
    if (step) step();
}

} // namespace

const char* FactionSelectWindow::PlayCountFlag(FactionType faction) {
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    return record ? record->playCountFlag.c_str() : "";
}

FactionSelectWindow* FactionSelectWindow::Find() {
    WindowsManager* registry = Registry();
    return registry ? dynamic_cast<FactionSelectWindow*>(registry->factionSelectWnd) : nullptr;
}

void FactionSelectWindow::OnAwake() {
    // Every opening, not only the first: the choice after a reset starts the lesson too when it
    // has not begun.
    OnWindowOpen.Add([] { TutorialHook::Report(FactionLesson, 0); });
}

void FactionSelectWindow::SelectFaction(int factionNum) {
    const auto faction = static_cast<FactionType>(factionNum);
    if (!IsPlayable(faction)) {
        Engine::Log::Warning("FactionSelectWindow: no faction " + std::to_string(factionNum));
        return;
    }
    if (_reloading) return;
    WindowsManager* registry = Registry();
    if (!registry) return;
    Engine::Weak<FactionSelectWindow> self(this);
    registry->CreateAskWindow(Question, [self, faction] {
        if (FactionSelectWindow* window = self.Get()) window->SetFaction(faction);
    });
}

void FactionSelectWindow::SetFaction(FactionType faction) {
    // Running the reload twice, or for no faction, would put the lasting bonuses back twice.
    if (!IsPlayable(faction)) {
        Engine::Log::Warning("FactionSelectWindow: no faction " + std::to_string(static_cast<int>(faction)));
        return;
    }
    if (_reloading) {
        Engine::Log::Warning("FactionSelectWindow: a faction is already being loaded");
        return;
    }
    // The reload runs on this window: it must be showing and stay so until the reload closes it.
    if (!Object().ActiveInHierarchy() || GetState() == State::Closing) {
        Engine::Log::Warning("FactionSelectWindow: a faction is chosen in the open window only");
        return;
    }
    if (!loadWnd)
        if (WindowsManager* registry = Registry()) loadWnd = registry->loadWnd;
    _reloading = true;
    _faction = faction;
    if (loadWnd) loadWnd->OpenWindow();
    RoutineOwner().StartRoutine(LoadFaction(faction));
}

Engine::Component& FactionSelectWindow::RoutineOwner() {
    // The interface root is never switched off: closing or hiding this window (another window's
    // closeOtherWindows, a hidden parent) cannot stop the reload half-way.
    if (UserInterface* ui = UserInterface::Existing(); ui && ui->Object().ActiveInHierarchy()) return *ui;
    return *this;
}

Engine::Routine FactionSelectWindow::LoadFaction(FactionType faction) {
    co_await Engine::WaitForSeconds{BeforeChoiceWait};
    if (Player* player = Player::Instance()) {
        // The choice and its mark in one write: a game closed from now on starts with this faction
        // and puts back whatever the mark says has not come back yet.
        player->Data.Faction = faction;
        player->SetFlag(ReapplyPendingFlag, BigNumber::From(static_cast<int>(ReloadPart::SkillList)), true);
        // Play starts now: the time away of the next start is counted from here.
        player->Data.LastPlayedTime = player->GetCurrentTime();
        player->Save();
        // Until the final write no other save (autosave, pause) writes a half-done reload. The
        // reload runs on the interface root, so hiding this window does not end it; the mark stays
        // right either way, since it moves with each part in memory.
        player->HoldWritesWhile([window = Engine::Weak<FactionSelectWindow>(this)] {
            FactionSelectWindow* w = window.Get();
            return w && w->_reloading;
        });
    }
    if (FactionManager* factions = FactionManager::Instance()) factions->OnChangeFaction();
    co_await Engine::WaitForSeconds{WorldWait};
    if (loadWnd) loadWnd->SetProgress(FirstTarget);
    co_await Engine::WaitForSeconds{FirstTargetWait};
    if (loadWnd) loadWnd->SetProgress(ReloadTarget);
    RoutineOwner().StartRoutine(ReloadGameAfterSelect());
}

void FactionSelectWindow::Reapply(ReloadPart part) {
    Player* player = Player::Instance();
    if (!player) return;
    if (BigNumber::GetInt(player->GetFlag(ReapplyPendingFlag)) != static_cast<int>(part)) return;
    GameManager* gm = GameManager::Instance();
    const FactionType faction = player->Data.Faction;
    switch (part) {
    case ReloadPart::SkillList:
        Run(reloadSteps.reloadSkillList);
        break;
    case ReloadPart::Upgrades:
        Run(reloadSteps.reloadUpgrades);
        break;
    case ReloadPart::FactionPointUpgrades:
        Run(reloadSteps.reloadFactionPointUpgrades);
        break;
    case ReloadPart::BoughtBoosts:
        Run(reloadSteps.returnBoughtBoosts);
        break;
    case ReloadPart::ElfMana:
        if (faction == FactionType::Elf) {
            player->AddPoint(PointType::MaxMana, ElfManaBonus);
            player->AddPoint(PointType::Mana, ElfManaBonus);
        }
        break;
    case ReloadPart::ArtefactBonuses:
        Run(reloadSteps.restoreArtefactBonuses);
        break;
    case ReloadPart::ExpeditionKeys:
        if (gm) {
            // Keys are refilled to the base value, whatever was held.
            player->SetCurrency(BigNumber::zero, CurrencyType::ExpeditionKey);
            gm->AddCurrency(BigNumber::From(player->GetPoint(PointType::ExpeditionKeyBaseValue)),
                            CurrencyType::ExpeditionKey);
        }
        break;
    case ReloadPart::PlayCount:
        if (gm && IsPlayable(faction)) gm->AddFlag(PlayCountFlag(faction), BigNumber::one, true);
        break;
    case ReloadPart::Done:
        return;
    }
    player->SetFlag(ReapplyPendingFlag, BigNumber::From(static_cast<int>(part) + 1), true);
}

bool FactionSelectWindow::FinishInterruptedReload() {
    Player* player = Player::Instance();
    if (!player) return false;
    const int next = BigNumber::GetInt(player->GetFlag(ReapplyPendingFlag));
    // A mark without a faction has nothing to finish: the next choice starts its own.
    if (next <= 0 || !IsPlayable(player->Data.Faction)) return false;
    Engine::Log::Info("FactionSelectWindow: finishing the faction reload a closed game left half-done");
    for (int part = next; part < static_cast<int>(ReloadPart::Done); ++part)
        Reapply(static_cast<ReloadPart>(part));
    player->SetFlag(ReapplyPendingFlag, BigNumber::zero, true);
    player->Save();
    return true;
}

Engine::Routine FactionSelectWindow::ReloadGameAfterSelect() {
    Reapply(ReloadPart::SkillList);
    co_await Engine::WaitForSeconds{StepWait};
    Reapply(ReloadPart::Upgrades);
    co_await Engine::WaitForSeconds{StepWait};
    Reapply(ReloadPart::FactionPointUpgrades);
    if (loadWnd) loadWnd->SetProgress(ListsTarget);
    co_await Engine::WaitForSeconds{StepWait};
    Reapply(ReloadPart::BoughtBoosts);
    co_await Engine::WaitForSeconds{StepWait};

    // The windows are rebuilt from the new world: a slow load is waited for.
    if (FactionManager* factions = FactionManager::Existing(); factions && factions->IsLoadingWorld())
        co_await Engine::WaitUntil{[] {
            FactionManager* fm = FactionManager::Existing();
            return !fm || !fm->IsLoadingWorld();
        }};
    UserInterface* ui = UserInterface::Existing();
    if (ui) ui->ResetWindows();
    co_await Engine::WaitForSeconds{ResetWait};
    if (ui) ui->ShowTaskBar();
    co_await Engine::WaitForSeconds{StepWait};
    if (ui && ui->taskbar) ui->taskbar->SetInterfaceBasedOnTutorialComplete();
    if (loadWnd) loadWnd->SetProgress(InterfaceTarget);
    co_await Engine::WaitForSeconds{StepWait};

    Reapply(ReloadPart::ElfMana);
    Reapply(ReloadPart::ArtefactBonuses);
    Reapply(ReloadPart::ExpeditionKeys);
    Player* player = Player::Instance();
    if (player && player->Data.FirstPlay) TutorialHook::Perform(TapLesson);
    if (loadWnd) loadWnd->SetProgress(BonusesTarget);
    co_await Engine::WaitForSeconds{StepWait};

    Reapply(ReloadPart::PlayCount);
    // The reload's final write: everything the choice brought back, and the mark cleared.
    _reloading = false;
    if (player) {
        player->SetFlag(ReapplyPendingFlag, BigNumber::zero, true);
        player->Save();
    }
    if (loadWnd) {
        loadWnd->SetProgress(DoneTarget);
        loadWnd->CloseWindow();
    }
    TutorialHook::Report(FactionLesson, 2);
    CloseWindow();
}

} // namespace UI::Windows
