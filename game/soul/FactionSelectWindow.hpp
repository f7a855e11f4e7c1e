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
// faction is written to storage once, at the end of the reload: a game closed before then starts
// with the faction choice again.
class FactionSelectWindow : public UIWindow {
public:
    static constexpr const char* Question = "Do you want to continue?";

    // Achievement flag counting the choices of each faction ("" for None).
    static const char* PlayCountFlag(FactionType faction);

    LoadingWindow* loadWnd = nullptr;
    FactionReloadSteps reloadSteps;

    // Bound to the faction buttons, each passing its FactionType value.
    void SelectFaction(int factionNum);
    // Opens the loading window and starts LoadFaction.
    void SetFaction(FactionType faction);
    Engine::Routine LoadFaction(FactionType faction);
    Engine::Routine ReloadGameAfterSelect();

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
    bool _reloading = false;
    FactionType _faction = FactionType::None;
};

} // namespace UI::Windows
