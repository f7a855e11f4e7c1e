#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Trackable.hpp"
#include "game/flow/Building.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/player/FactionType.hpp"

class BuildingHandler;
class Player;

// One playable faction: the world it loads from a scene of its own, and the gold per second that
// world produces, paid once a second while it is the player's faction.
class Faction : public Engine::Component {
public:
    static constexpr const char* ScenePrefix = "Data/Scenes/FactionScenes/";
    static constexpr const char* MissingSceneMessage = "Scene path for this faction is not set. ";

    FactionType Type = FactionType::None;
    // The world is the scene ScenePrefix + sceneName.
    std::string sceneName;
    // The loaded world's scene; 0 while none is loaded.
    int sceneHandle = 0;
    BigNumber earnPerSecond;

    // The buildings of the loaded world; empty while no world is known.
    const std::vector<Building>& Buildings() const;
    BuildingHandler* GetBuildingHandler() const;

    // Starts the world-loading routine (the faction object must be active).
    void StartInitialize();
    Engine::Routine Initialize();
    // True from the start of Initialize until its world is found (or the load is given up).
    bool IsLoading() const { return _initializing; }
    // Starts unloading this faction's world, loaded or still loading.
    void UnloadWorld();

    void SetHelpCircle(bool state);
    void ResetEarnPerSecond() { earnPerSecond = BigNumber::zero; }
    void UpdateBuildings();
    // The production of every owned building; also shows each built model and hides its
    // placeholder (and the other way round for the buildings not built).
    BigNumber GetTotalBuildingEfficiency();

    // Seconds since the last payout.
    float Timer() const { return _timer; }

protected:
    void Awake() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;
    void OnDisable() override;

private:
    // Whether Update counts time: loading has ended and this is the player's faction.
    bool Pays(const Player* player) const;
    Engine::Weak<BuildingHandler> _buildingHandler;
    std::shared_ptr<Engine::AsyncOperation> _loading;
    float _timer = 0;
    bool _initializing = false;
};
