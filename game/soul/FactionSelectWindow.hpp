#pragma once
#include "engine/Routine.hpp"
#include "game/player/FactionType.hpp"
#include "game/soul/FactionReloadSteps.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

class LoadingWindow;

// The faction choice, after the first start and after every reset. Choosing asks "Do you want to
// continue?"; accepting runs the reload behind the loading window: the chosen world loads, the
// lists and lasting bonuses are rebuilt once, the windows are reset and the record is written.
//
// A choice of no faction of the catalogue, or one accepted while a reload runs, changes nothing. The chosen
// faction is written at once together with the "re-apply pending" mark; the reload's final write
// clears the mark. A game closed in between finishes the re-apply at its next start, exactly once.
class FactionSelectWindow : public UIWindow {
public:
    static constexpr const char* Question = "Do you want to continue?";

    // Achievement flag counting the choices of each faction ("" for None).
    static const char* PlayCountFlag(FactionType faction);

    // The "re-apply pending" mark, a ledger flag: the next part of the reload still to be put back
    // (ReloadPart); absent while nothing is pending. Written with the faction choice, advanced as
    // each part comes back, cleared by the reload's final write.
    static constexpr const char* ReapplyPendingFlag = "reapplyPending";
    // What a faction choice puts back, in order; each part runs once per choice.
    enum class ReloadPart : int {
        SkillList = 1,
        Upgrades,
        FactionPointUpgrades,
        BoughtBoosts,
        ElfMana,
        ArtefactBonuses,
        ExpeditionKeys,
        PlayCount,
        Done,
    };

    LoadingWindow* loadWnd = nullptr;
    FactionReloadSteps reloadSteps;

    // Bound to the faction buttons, each passing its FactionType value.
    void SelectFaction(int factionNum);
    // Opens the loading window and starts LoadFaction.
    void SetFaction(FactionType faction);
    Engine::Routine LoadFaction(FactionType faction);
    Engine::Routine ReloadGameAfterSelect();

    // At start-up, with the mark set and a faction chosen: the parts a closed game had not put back
    // yet come back at once, then the mark is cleared and the record written. False when no reload
    // was pending.
    bool FinishInterruptedReload();

    bool IsReloading() const { return _reloading; }
    // The faction the running reload loads; None when none runs.
    FactionType ReloadingFaction() const { return _reloading ? _faction : FactionType::None; }

    // The faction choice window of the window registry, when there is one.
    static FactionSelectWindow* Find();

protected:
    void OnAwake() override;

private:
    // The component the reload's routines run on.
    Engine::Component& RoutineOwner();
    // The part runs when the mark says it is the next one, and the mark moves past it.
    void Reapply(ReloadPart part);
    bool _reloading = false;
    FactionType _faction = FactionType::None;
};

} // namespace UI::Windows
