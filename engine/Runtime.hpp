#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/ClickRouter.hpp"
#include "engine/GameObject.hpp"
#include "engine/HostInput.hpp"
#include "engine/Input.hpp"
#include "engine/Random.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Scheduler.hpp"
#include "engine/Services/Services.hpp"
#include "engine/Time.hpp"
#include "engine/ViewOps.hpp"

namespace Engine {

struct RuntimeOptions {
    std::string mainSceneName = "Main";
    std::uint64_t seed = 1;
    // Frames an additive scene load takes before it is built and reported done (at least 1).
    int sceneLoadFrames = 1;
};

// One running game: scenes and objects, time, routines and delayed calls, input, view ops and
// the host's services. Hosts create one and call Frame once per displayed frame. Static helpers
// (Time, Input, Find...) reach the runtime made last that still lives. Routines and delayed calls
// are kept by its Scheduler, the host's input by HostInput and ClickRouter.
class Runtime {
public:
    explicit Runtime(Services services, RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    Services& GetServices() { return _services; }
    Random& GetRandom() { return _random; }
    ViewOpWriter& Ops() { return _ops; }

    // --- frame -------------------------------------------------------------------------------
    // Runs one frame: host events, Start and Update, due routines and delayed calls, the fixed
    // steps owed, then destruction. realDeltaSeconds is the wall time since the last frame.
    void Frame(double realDeltaSeconds);
    std::uint64_t FrameCount() const { return _frameCount; }
    bool InFrame() const { return _inFrame; }

    // --- skipping quiet frames ------------------------------------------------------------------
    // How many of the coming frames of frameSeconds each (at most limit) would do nothing but count
    // time: no host event, scene load, Start, routine, delayed call or destruction is due in them,
    // no component with a fixed step is live, and every component with an Update says it stays
    // quiet (Component::QuietFrames). A host with nothing to show may sleep that long; one that
    // must end exactly where running the frames would end calls SkipFrames.
    int QuietFrames(double frameSeconds, int limit);
    // Advances the frame count, game and unscaled time, the fixed-step clock and every component's
    // timers as running `frames` frames of frameSeconds would, without running them. Only frames
    // that QuietFrames just allowed may be skipped.
    void SkipFrames(double frameSeconds, int frames);
    // A host that skips frames in steps within which its device clock would not change, setting
    // the clock between them as running the frames would, says so: a component may then do in
    // SkipFrames periodic work that reads the clock and shows nothing (see Player).
    void SetClockFollowsSkips(bool follows) { _clockFollowsSkips = follows; }
    bool ClockFollowsSkips() const { return _clockFollowsSkips; }

    // --- time --------------------------------------------------------------------------------
    double Time() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // The longest game time one frame may advance (a tab that slept for an hour does not jump).
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { _maximumDeltaTime = seconds; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // --- objects -----------------------------------------------------------------------------
    // A new root object in the scene being built, else the active scene.
    GameObject& CreateObject(std::string_view name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame (at once when called outside a frame).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Frees everything marked for destruction now.
    void FlushDestroyed();
    GameObject* FindById(std::uint32_t id) const;
    // By path from a root of any loaded scene.
    GameObject* Find(std::string_view path) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& s : _scenes)
            if (s->_loaded) s->FindComponents(out, includeInactive);
    }
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& s : _scenes)
            if (s->_loaded)
                if (auto* t = s->FindComponent<T>(includeInactive)) return t;
        return nullptr;
    }
    // Keeps a root object when other scenes load or unload: it moves to the scene kept for them.
    void DontDestroyOnLoad(GameObject& object);

    // Objects made inside a build scope get their Awake and OnEnable only when the outermost scope
    // ends, after the builder has set every reference (as objects loaded from a scene file would).
    class BuildScope {
    public:
        explicit BuildScope(Runtime& r);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& _r;
    };
    bool IsBuilding() const { return _buildDepth > 0; }

    // --- scenes ------------------------------------------------------------------------------
    using SceneBuilder = std::function<void(Runtime&, Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasSceneBuilder(std::string_view name) const;
    Scene& MainScene() const { return *_scenes.front(); }
    Scene& ActiveScene() const { return *_activeScene; }
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByHandle(int handle) const;
    std::size_t SceneCount() const { return _scenes.size(); }
    Scene& SceneAt(std::size_t i) const { return *_scenes[i]; }
    // Loads a registered scene next to the open ones; it is built and done after sceneLoadFrames
    // frames. nullptr (and an error in the log) when no scene has that name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Its objects are destroyed at the end of the frame; done then.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // --- host events -------------------------------------------------------------------------
    // Queued and applied at the start of the next frame, in order.
    void PointerDown(int pointerId, bool isTouch, Vec2 position, std::uint32_t node) {
        _input.PointerDown(pointerId, isTouch, position, node);
    }
    void PointerMove(int pointerId, Vec2 position, std::uint32_t node) {
        _input.PointerMove(pointerId, position, node);
    }
    void PointerUp(int pointerId, Vec2 position) { _input.PointerUp(pointerId, position); }
    void PointerCancel(int pointerId) { _input.PointerCancel(pointerId); }
    void KeyDown(std::string_view key) { _input.KeyDown(key); }
    void Click(std::uint32_t node) { _input.Click(node); }
    void InputValue(std::uint32_t node, std::string_view value) { _input.InputValue(node, value); }
    void InputEndEdit(std::uint32_t node) { _input.InputEndEdit(node); }
    void InputFocus(std::uint32_t node, bool focused) { _input.InputFocus(node, focused); }
    // Delivered at once: a hidden page gets no frames, so the work must finish inside the call.
    void SendPause(bool paused);
    void SendFocus(bool hasFocus);
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // --- input state of this frame (see Input.hpp) ---------------------------------------------
    const std::vector<Touch>& Touches() const { return _input.Touches(); }
    bool MouseDown(int button) const { return _input.MouseDown(button); }
    bool MouseHeld(int button) const { return _input.MouseHeld(button); }
    Vec2 MousePosition() const { return _input.MousePosition(); }
    bool KeyDownThisFrame(std::string_view key) const { return _input.KeyDownThisFrame(key); }
    bool IsPointerOverUI(int pointerId) const { return _input.IsPointerOverUI(pointerId); }
    std::uint32_t PointerNode(int pointerId) const { return _input.PointerNode(pointerId); }
    bool IsTextInputFocused() const { return _input.IsTextInputFocused(); }
    // Whether a click on the object would be stopped by a click blocker drawn above it.
    bool IsBlocked(const GameObject& object) const { return _clicks.IsBlocked(object); }
    // Reference units to world units: the world is laid out in the same units.
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return screen; }

    // --- assets ------------------------------------------------------------------------------
    template <class T> void RegisterAsset(std::shared_ptr<T> asset) {
        _assets[std::type_index(typeid(T))].push_back(std::move(asset));
    }
    template <class T> T* FirstAsset() const {
        auto it = _assets.find(std::type_index(typeid(T)));
        if (it == _assets.end() || it->second.empty()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(&it->second.front())->get();
    }
    // Called with the runtime when it is destroyed: static caches (singletons) forget it.
    void OnShutdown(std::function<void()> fn) { _shutdown.push_back(std::move(fn)); }

    // --- used by components and objects ------------------------------------------------------
    RoutineHandle StartRoutine(Component& owner, Routine routine) {
        return _scheduler.StartRoutine(owner, std::move(routine));
    }
    void StopRoutine(RoutineHandle handle) { _scheduler.StopRoutine(handle); }
    void StopRoutines(Component& owner) { _scheduler.StopRoutines(owner); }
    std::size_t ActiveRoutineCount() const { return _scheduler.ActiveRoutineCount(); }
    void Invoke(Component& owner, std::string_view method, float delay, float period) {
        _scheduler.Invoke(owner, method, delay, period);
    }
    void CancelInvoke(Component& owner, std::string_view method) { _scheduler.CancelInvoke(owner, method); }
    bool IsInvoking(const Component& owner, std::string_view method) const {
        return _scheduler.IsInvoking(owner, method);
    }
    // Starts a routine as the child of a running one (co_await on a routine).
    bool StartChild(RoutineRecord& parent, Routine::Handle child) {
        return _scheduler.StartChild(parent, child);
    }

private:
    friend class GameObject;
    friend class Component;

    struct PendingLoad {
        std::shared_ptr<AsyncOperation> op;
        Scene* scene;
        int framesLeft;
    };

    void Register(GameObject& object);
    void Unregister(GameObject& object);
    void SyncSubtree(GameObject& object);
    void SyncComponents(GameObject& object);
    void MakeLive(Component& c);
    void MakeNotLive(Component& c);
    void MarkDestroyed(GameObject& object);
    void FreeObject(GameObject& object);
    void RunStarts();
    void CollectLive(std::vector<Component*>& out);
    void FinishPendingLoads();
    void FinishUnloads();
    void BroadcastApplication(int which, bool value);
    // The game time a frame of that wall time adds (capped, then scaled).
    double ScaledDelta(double realDeltaSeconds) const;
    // Takes one fixed step from the fixed-step clock when one is owed.
    bool TakeFixedStep();
    // The live components with an Update or a fixed step, in hierarchy order.
    void CollectBusy();

    static Runtime* _current;
    Runtime* _previous = nullptr;

    Services _services;
    RuntimeOptions _options;
    Random _random;
    ViewOpWriter _ops;

    // time
    std::uint64_t _frameCount = 0;
    bool _inFrame = false;
    double _time = 0, _unscaledTime = 0, _fixedAccumulator = 0;
    float _deltaTime = 0, _unscaledDeltaTime = 0, _timeScale = 1, _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    int _targetFrameRate = -1;

    // objects and scenes
    std::uint32_t _nextId = 1;
    int _nextSceneHandle = 1;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _buildScene = nullptr;
    Scene* _keptScene = nullptr;
    std::unordered_map<std::uint32_t, GameObject*> _objects;
    std::map<std::string, SceneBuilder, std::less<>> _builders;
    std::vector<PendingLoad> _pendingLoads;
    std::vector<std::pair<Scene*, std::shared_ptr<AsyncOperation>>> _pendingUnloads;
    int _buildDepth = 0;
    std::vector<Weak<GameObject>> _buildPending;
    std::vector<Weak<GameObject>> _destroyQueue;
    std::vector<Component*> _destroyComponents;
    std::vector<Component*> _startQueue;
    // Every live component in hierarchy order, plus, until the next rebuild, those that stopped
    // being live since the last one (never one that was destroyed): readers skip what is not live.
    // Only what can make a component live or move or free one changes _structureVersion.
    std::vector<Component*> _live;
    std::vector<Component*> _liveScratch;
    std::uint64_t _structureVersion = 0;
    std::uint64_t _liveVersion = ~std::uint64_t{0};
    // Kept while the live set is the same: a frame and the frame skipper walk only these.
    std::vector<Component*> _busy;
    std::uint64_t _busyVersion = ~std::uint64_t{0};
    bool _clockFollowsSkips = false;
    // A component of _busy ran out of per-frame work since _busy was last trimmed.
    bool _busyShrank = false;
    // Game and unscaled time at the end of each of the frames QuietFrames looks ahead over.
    std::vector<std::pair<double, double>> _skipTimes;

    // routines and delayed calls; the host's input and where its clicks go
    Scheduler _scheduler{*this};
    ClickRouter _clicks{*this};
    HostInput _input{*this, _clicks};
    bool _quitting = false;

    std::unordered_map<std::type_index, std::vector<std::any>> _assets;
    std::vector<std::function<void()>> _shutdown;

    friend class ClickBlocker;
};

} // namespace Engine
