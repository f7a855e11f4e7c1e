#include "game/ui/Taskbar.hpp"

#include "engine/Runtime.hpp"
#include "engine/UI/Button.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/GameManager.hpp"

namespace UI {

namespace {

struct Reveal {
    int state;
    Engine::GameObject* Taskbar::*button;
    // The progress the state has once its script has shown the button.
    int shownFrom;
    // A task-bar button opens a window; the upgrade tabs live inside theirs.
    bool opensWindow = true;
};

// The tutorial state that introduces each button, and the step after which it is on screen.
constexpr Reveal Reveals[] = {
    {1, &Taskbar::buildingBtn, 2},  {1, &Taskbar::upgradeBtn, 6}, {2, &Taskbar::achievBtn, 2},
    {2, &Taskbar::itemshopBtn, 5},  {3, &Taskbar::spellBtn, 2},   {4, &Taskbar::unitsBtn, 2},
    {5, &Taskbar::artifactsBtn, 2}, {6, &Taskbar::soulBtn, 3},    {6, &Taskbar::upgradeCategories, 7, false},
};

} // namespace

void Taskbar::Awake() {
    Engine::IDevice* device = GetRuntime().GetServices().device;
    if (debugButton) debugButton->SetActive(device && device->IsDevelopmentBuild());
}

void Taskbar::SetButtonIconByFaction(FactionType faction) {
    const FactionRecord* record = FactionCatalogue::Get().Find(faction);
    if (buildingButtonImage)
        buildingButtonImage->SetSprite(record ? record->buildingsIcon : noFactionBuildingsIcon);
    if (unitButtonImage) unitButtonImage->SetSprite(record ? record->unitsIcon : noFactionUnitsIcon);
}

bool Taskbar::OpensSomething(const Engine::GameObject& button) {
    const auto* b = button.GetComponent<Engine::Button>();
    return b && b->ListenerCount() > 0;
}

void Taskbar::SetInterfaceBasedOnTutorialComplete() {
    const GameManager* gm = GameManager::Existing();
    for (const Reveal& r : Reveals) {
        Engine::GameObject* button = this->*r.button;
        if (!button) continue;
        const int progress = gm ? gm->TutorialProgress(r.state) : -1;
        // Complete (100 and up) is past every step; a lesson that is not there (-1) reveals
        // nothing. A lesson that waits for a window this build lacks never starts: the buttons it
        // would reveal show, or their windows could never be reached. A button whose window this
        // build does not have would do nothing, so it stays away.
        const bool waits = progress >= 0 && progress < r.shownFrom && !gm->TutorialStateCanRun(r.state);
        const bool revealed = progress >= r.shownFrom || waits;
        button->SetActive(revealed && (!r.opensWindow || OpensSomething(*button)));
    }
}

} // namespace UI
