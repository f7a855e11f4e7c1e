/*
 * Loads a faction's world scene, finds its buildings and pays their production to the player once
 * a second. StartInitialize runs Initialize as a routine, which waits for the scene, takes its
 * BuildingHandler and computes earnPerSecond; Update then pays that cached figure, so
 * UpdateBuildings must be called after a level or bonus changes. The pending operation in _loading
 * also identifies the current load, which is how UnloadWorld cancels one that is still waiting.
 */
#include "game/flow/Faction.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/flow/BuildingHandler.hpp"
#include "game/flow/GameManager.hpp"
#include "game/flow/LoadManager.hpp"
#include "game/flow/PlayerBuildings.hpp"
#include "game/player/Player.hpp"

namespace {
const std::vector<Building>& NoBuildings() {
    static const std::vector<Building> none;
    return none;
}
} // namespace

void Faction::Awake() {
    _buildingHandler.Reset();
    earnPerSecond = BigNumber::zero;
}

const std::vector<Building>& Faction::Buildings() const {
    BuildingHandler* handler = _buildingHandler.Get();
    return handler ? handler->Buildings : NoBuildings();
}

BuildingHandler* Faction::GetBuildingHandler() const {
    return _buildingHandler.Get();
}

// The flag is raised before the routine starts so that a value cleared inside Initialize is not
// overwritten, and lowered again if no routine could be started.
void Faction::StartInitialize() {
    _initializing = true;
    if (!StartRoutine(Initialize()).Valid()) _initializing = false;
}

void Faction::OnDisable() {
    // A switched-off faction's routine stops; its load is no longer awaited.
    _initializing = false;
}

Engine::Routine Faction::Initialize() {
    if (sceneName.empty()) {
        Engine::Log::Error(MissingSceneMessage);
        co_await Engine::NextFrame{};
    }
    Engine::Runtime& runtime = GetRuntime();
    auto op = runtime.LoadSceneAsync(ScenePrefix + sceneName);
    if (!op) {
        _initializing = false;
        co_return;
    }
    _loading = op;
    // Done, or given up: UnloadWorld forgets a load it cancelled. The condition holds plain pointers
    // (op stays alive in this frame): GCC 12 mishandles owning captures in a co_await temporary.
    Engine::AsyncOperation* pending = op.get();
    co_await Engine::WaitUntil{[this, pending] { return pending->isDone || _loading.get() != pending; }};
    // Another call has dropped or replaced this load, so the shared state now belongs to that call
    // and is left alone.
    if (_loading != op) co_return;
    _loading.reset();
    _initializing = false;
    // The handler of the scene just loaded, never one of a world that is still unloading.
    Engine::Scene* scene = runtime.GetSceneByHandle(op->sceneHandle);
    if (!scene || !scene->IsLoaded()) co_return;
    // Must come before the efficiency is computed below, which reads the buildings through this
    // handler.
    _buildingHandler = scene->FindComponent<BuildingHandler>(true);
    sceneHandle = scene->Handle();
    runtime.SetActiveScene(*scene);
    earnPerSecond = GetTotalBuildingEfficiency();
}

void Faction::UnloadWorld() {
    Engine::Runtime& runtime = GetRuntime();
    // Covers both the finished world and one still loading; a handle of 0 means there is no scene
    // to unload.
    for (int handle : {sceneHandle, _loading ? _loading->sceneHandle : 0}) {
        if (handle == 0) continue;
        if (Engine::Scene* scene = runtime.GetSceneByHandle(handle)) runtime.UnloadSceneAsync(*scene);
    }
    sceneHandle = 0;
    // Letting go of the operation is what ends the wait in Initialize, which then leaves without
    // adopting the scene.
    _loading.reset();
    _initializing = false;
    _buildingHandler.Reset();
}

void Faction::SetHelpCircle(bool state) {
    BuildingHandler* handler = _buildingHandler.Get();
    if (handler && handler->helpCircles) handler->helpCircles->SetActive(state);
}

void Faction::UpdateBuildings() {
    earnPerSecond = GetTotalBuildingEfficiency();
}

// Despite returning a sum it also switches models, so calling it has visible effects. Levels are
// looked up by list position, so the order of the list must match the player's record.
BigNumber Faction::GetTotalBuildingEfficiency() {
    BigNumber total = BigNumber::zero;
    const auto& buildings = Buildings();
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const Building& building = buildings[i];
        const BigNumber level = PlayerBuildings::GetBuildingLevel(static_cast<int>(i));
        const bool built = level > BigNumber::zero;
        if (built) total = total + building.GetEfficiencyOnLevel(level);
        // Objects are touched only when the built state differs from what is shown. The
        // placeholder changes only together with a model, so a building without a Prefab leaves it
        // as it is.
        if (building.Prefab && building.Prefab->ActiveSelf() != built) {
            building.Prefab->SetActive(built);
            if (building.shadowObject) building.shadowObject->SetActive(!built);
        }
    }
    return total;
}

// A player without a faction would match a Faction of type None, hence the last test.
bool Faction::Pays(const Player* player) const {
    return LoadManager::IsGameLoaded() && player && player->Data.Faction == Type && Type != FactionType::None;
}

void Faction::Update() {
    if (!Pays(Player::Instance())) return;
    // The part of the frame past the second is dropped, not carried.
    if (Engine::FrameTimer::Tick(_timer, GetRuntime().DeltaTime(), 1.0f))
        if (GameManager* gm = GameManager::Instance())
            gm->AddCurrency(earnPerSecond, CurrencyType::NormalCoin);
}

// While this faction does not pay, it puts no bound of its own on the frames that may be skipped;
// otherwise the timer decides how many pass before a payout.
int Faction::QuietFrames(float deltaTime, int limit) const {
    return Pays(Player::Existing()) ? Engine::FrameTimer::QuietFrames(_timer, deltaTime, 1.0f, limit) : limit;
}

// Advances the timer under the same condition as Update, so skipped frames still count towards the
// next payout.
void Faction::SkipFrames(int frames, float deltaTime) {
    if (Pays(Player::Existing())) Engine::FrameTimer::Skip(_timer, deltaTime, frames);
}
