/*
 * Takes the game from waking to playable in one timed routine. Waking asks for consent and either
 * starts at once or leaves the start to the answer; starting sets up the platform services, then
 * launches the routine. That routine switches objects on between waits, lets the game manager
 * finish its own start, and raises isGameLoaded just before the loading window closes.
 */
#include "game/flow/LoadManager.hpp"

#include "engine/Runtime.hpp"
#include "game/flow/GameManager.hpp"

namespace {
void Run(const std::function<void()>& step) {
    if (step) step();
}
} // namespace

bool LoadManager::IsGameLoaded() {
    LoadManager* manager = Existing();
    return manager && manager->isGameLoaded;
}

void LoadManager::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing manager
    // The continuation looks the manager up again instead of capturing this, so an answer that
    // arrives after it is gone does nothing.
    const bool asked = steps.askConsent && steps.askConsent([] {
        if (LoadManager* manager = Existing()) manager->StartGame();
    });
    if (!asked) StartGame();
}

void LoadManager::StartGame() {
    // The consent's continuation and a direct start never both run the sequence.
    if (_started) return;
    _started = true;
    GetRuntime().SetTargetFrameRate(TargetFrameRate);
    Initialize();
    StartRoutine(LoadManagers());
}

void LoadManager::Initialize() {
    Engine::Runtime& runtime = GetRuntime();
    Engine::Services& services = runtime.GetServices();
    if (services.mobileServices && !services.mobileServices->IsInitialized())
        services.mobileServices->Initialize();
    if (services.purchases && !services.purchases->IsInitialized())
        services.purchases->Initialize(purchaseCatalogue);
    if (Engine::ISocialSdk* sdk = services.socialSdk) {
        if (sdk->IsInitialized()) {
            sdk->ActivateApp();
        } else {
            // Activation waits for this callback and checks again, since being called back does
            // not prove that initialisation succeeded.
            sdk->Init(
                [sdk] {
                    if (sdk->IsInitialized()) sdk->ActivateApp();
                },
                // The game stands still while it is not shown.
                [&runtime](bool isGameShown) { runtime.SetTimeScale(isGameShown ? 1.0f : 0.0f); });
        }
    }
}

void LoadManager::SetLoadingTarget(float target) {
    if (steps.setLoadingProgress) steps.setLoadingProgress(target);
}

Engine::Routine LoadManager::LoadManagers() {
    co_await Engine::WaitForSeconds{StartWait};

    SetLoadingTarget(0.05f);
    if (FactionObject) FactionObject->SetActive(true);
    co_await Engine::WaitForSeconds{FactionWait};

    Run(steps.applyAudioSetting);
    SetLoadingTarget(0.2f);
    // Fixed before the loop: seven entries give 0.1 each. Null entries count in the size but add
    // no progress, and managers added during the loop add the same step.
    const float step =
        ManagersToLoad.empty() ? 0.0f : ManagersShare / static_cast<float>(ManagersToLoad.size());
    // Indexed: a manager switched on may add to the list.
    for (std::size_t i = 0; i < ManagersToLoad.size(); ++i) {
        Engine::GameObject* manager = ManagersToLoad[i];
        if (!manager) continue;
        manager->SetActive(true);
        currentProgress += step;
        SetLoadingTarget(currentProgress);
        co_await Engine::WaitForSeconds{ManagerWait};
    }

    Run(steps.finishInterruptedReload);
    if (GameManager* gm = GameManager::Instance()) gm->SetAfterLoad();
    Run(steps.restartHalfDoneLessons);
    co_await Engine::WaitForSeconds{CloseWait};

    // Set before closeLoading runs, so whatever that step triggers already sees a loaded game.
    isGameLoaded = true;
    SetLoadingTarget(1.0f);
    Run(steps.closeLoading);
}
