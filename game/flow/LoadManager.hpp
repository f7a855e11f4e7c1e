#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Services/Purchases.hpp"
#include "engine/Utils/Singleton.hpp"
#include "game/flow/StartUpSteps.hpp"

// The start-up sequence: privacy consent when it is needed, the platform kits, then the faction
// world and the managers switched on one at a time behind the loading screen while its bar fills.
// Production and offline progress wait for isGameLoaded.
class LoadManager : public Engine::Utils::Singleton<LoadManager> {
public:
    // The waits of the sequence, in seconds of game time.
    static constexpr float StartWait = 0.6f;
    static constexpr float FactionWait = 1.2f;
    static constexpr float ManagerWait = 0.5f;
    static constexpr float CloseWait = 0.75f;
    // The share of the bar the managers fill.
    static constexpr float ManagersShare = 0.7f;
    static constexpr int TargetFrameRate = 300;

    // Objects that start switched off and are switched on in this order; null entries are skipped.
    std::vector<Engine::GameObject*> ManagersToLoad;
    // Switched on before the managers (the faction manager's object).
    Engine::GameObject* FactionObject = nullptr;
    // What the sequence asks of the consent, the loading window, the music and the tutorial.
    StartUpSteps steps;
    // The products the purchase service is initialised with.
    std::vector<Engine::IPurchases::Product> purchaseCatalogue;
    // The progress credited to the managers switched on so far.
    float currentProgress = 0;
    bool isGameLoaded = false;

    // True once the loading sequence has ended (false without a load manager).
    static bool IsGameLoaded();

    // Runs once, after consent when it was needed.
    void StartGame();
    // The platform kits; the social SDK's visibility callback sets the time scale.
    void Initialize();
    bool IsStarted() const { return _started; }

protected:
    void OnAwake() override;

private:
    Engine::Routine LoadManagers();
    void SetLoadingTarget(float target);
    bool _started = false;
};
