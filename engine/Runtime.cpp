#include "engine/Runtime.hpp"

#include <algorithm>
#include <cassert>

#include "engine/Log.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/InputField.hpp"
#include "engine/Utils/Singleton.hpp"

namespace Engine {

namespace {
// Waits compare against accumulated frame times; a step of 0.02 s repeated thirty times must reach
// 0.6 s, not fall a rounding error short of it.
constexpr double TimeEpsilon = 1e-6;
} // namespace

Runtime* Runtime::_current = nullptr;

Runtime::Runtime(Services services, RuntimeOptions options)
    : _services(services), _options(std::move(options)), _random(options.seed) {
    _random.Seed(_options.seed);
    _previous = _current;
    _current = this;
    Utils::Singleton<>::quitting = false;
    auto main = std::unique_ptr<Scene>(new Scene(_nextSceneHandle++, _options.mainSceneName));
    main->_loaded = true;
    _activeScene = main.get();
    _scenes.push_back(std::move(main));
}

Runtime::~Runtime() {
    // Tear down as a quitting application would: every object gets OnDisable and OnDestroy.
    _inFrame = false;
    for (auto& s : _scenes)
        for (auto& root : s->_roots)
            MarkDestroyed(*root);
    for (auto& s : _scenes)
        for (auto& root : s->_roots)
            _destroyQueue.emplace_back(root.get());
    FlushDestroyed();
    for (auto& r : _routines)
        if (r->handle) r->handle.destroy();
    _routines.clear();
    for (auto& fn : _shutdown)
        fn();
    _scenes.clear();
    _current = _previous;
}

Runtime& Runtime::Current() {
    assert(_current && "no engine runtime exists");
    return *_current;
}
bool Runtime::HasCurrent() {
    return _current != nullptr;
}

// --- objects ---------------------------------------------------------------------------------

GameObject& Runtime::CreateObject(std::string_view name, GameObject* parent) {
    Scene* scene = parent ? parent->_scene : (_buildScene ? _buildScene : _activeScene);
    std::uint32_t id = _nextId++;
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, *scene, id, name));
    GameObject& ref = *obj;
    std::size_t index;
    if (parent) {
        ref._parent = parent;
        index = parent->_children.size();
        parent->_children.push_back(std::move(obj));
    } else {
        index = scene->_roots.size();
        scene->_roots.push_back(std::move(obj));
    }
    _objects.emplace(id, &ref);
    _ops.Op(ViewOp::Create, id);
    _ops.U32(parent ? parent->_id : 0);
    _ops.U32(static_cast<std::uint32_t>(index));
    _ops.Str("node");
    _ops.Str(name);
    ++_structureVersion;
    if (parent && parent->_destroyed) MarkDestroyed(ref);
    return ref;
}

void Runtime::Register(GameObject& object) {
    _objects.emplace(object._id, &object);
}
void Runtime::Unregister(GameObject& object) {
    _objects.erase(object._id);
}

GameObject* Runtime::FindById(std::uint32_t id) const {
    auto it = _objects.find(id);
    return it == _objects.end() ? nullptr : it->second;
}

GameObject* Runtime::Find(std::string_view path) const {
    for (const auto& s : _scenes) {
        if (!s->_loaded) continue;
        if (auto* o = s->Find(path)) return o;
    }
    return nullptr;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    if (object._parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    if (!_keptScene) {
        auto kept = std::unique_ptr<Scene>(new Scene(-1, "DontDestroyOnLoad"));
        kept->_loaded = true;
        _keptScene = kept.get();
        _scenes.push_back(std::move(kept));
    }
    if (object._scene == _keptScene) return;
    auto& from = object._scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == from.end()) return;
    auto self = std::move(*it);
    from.erase(it);
    _keptScene->_roots.push_back(std::move(self));
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = _keptScene;
        for (auto& c : o->_children)
            stack.push_back(c.get());
    }
    ++_structureVersion;
}

Runtime::BuildScope::BuildScope(Runtime& r) : _r(r) {
    ++_r._buildDepth;
}
Runtime::BuildScope::~BuildScope() {
    if (--_r._buildDepth > 0) return;
    // Objects may build more objects in Awake; those arrive at the end of the list.
    for (std::size_t i = 0; i < _r._buildPending.size(); ++i) {
        GameObject* o = _r._buildPending[i].Get();
        if (o && !o->_destroyed) _r.SyncSubtree(*o);
    }
    _r._buildPending.clear();
}

void Runtime::MakeLive(Component& c) {
    if (c._destroyed) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
        if (c._destroyed || !c._object->ActiveInHierarchy()) return;
    }
    if (c._enabled && !c._live) {
        c._live = true;
        ++_structureVersion;
        c.OnEnable();
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.push_back(&c);
        }
    }
}

void Runtime::MakeNotLive(Component& c) {
    if (!c._live) return;
    c._live = false;
    ++_structureVersion;
    c.OnDisable();
}

void Runtime::SyncComponents(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (c._destroyed) continue;
        if (object.ActiveInHierarchy() && !object._destroyed) {
            if (!c._awoken || (c._enabled && !c._live)) MakeLive(c);
        } else {
            MakeNotLive(c);
            StopRoutines(c);
        }
    }
}

void Runtime::SyncSubtree(GameObject& object) {
    SyncComponents(object);
    for (std::size_t i = 0; i < object._children.size(); ++i)
        SyncSubtree(*object._children[i]);
}

void Runtime::MarkDestroyed(GameObject& object) {
    if (object._destroyed) return;
    object._destroyed = true;
    for (auto& c : object._components)
        c->_destroyed = true;
    for (auto& child : object._children)
        MarkDestroyed(*child);
    ++_structureVersion;
}

void Runtime::Destroy(GameObject& object) {
    if (object._destroyed) return;
    MarkDestroyed(object);
    _destroyQueue.emplace_back(&object);
    if (!_inFrame) FlushDestroyed();
}

void Runtime::Destroy(Component& component) {
    if (component._destroyed) return;
    component._destroyed = true;
    _destroyComponents.push_back(&component);
    ++_structureVersion;
    if (!_inFrame) FlushDestroyed();
}

void Runtime::FreeObject(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& c : subtree[i]->_children)
            subtree.push_back(c.get());
    for (GameObject* o : subtree)
        for (auto& c : o->_components)
            MakeNotLive(*c);
    for (GameObject* o : subtree) {
        for (auto& c : o->_components) {
            StopRoutines(*c);
            CancelInvoke(*c, {});
            std::erase(_startQueue, c.get());
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
        }
        std::erase(_blockers, o);
    }
    _ops.Op(ViewOp::Destroy, object._id);
    auto& list = object._parent ? object._parent->_children : object._scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end()) list.erase(it); // frees the subtree
}

void Runtime::FlushDestroyed() {
    while (!_destroyQueue.empty() || !_destroyComponents.empty()) {
        auto comps = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* c : comps) {
            GameObject& o = *c->_object;
            if (o._destroyed) continue; // freed with its object below
            MakeNotLive(*c);
            StopRoutines(*c);
            CancelInvoke(*c, {});
            std::erase(_startQueue, c);
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            std::erase_if(o._components, [c](const auto& p) { return p.get() == c; });
        }
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (auto& w : queue) {
            GameObject* o = w.Get();
            // A child freed with its parent earlier in this pass is already gone.
            if (o) FreeObject(*o);
        }
    }
    std::erase_if(_invokes, [](const Invocation& i) { return i.cancelled; });
}

// --- scenes ----------------------------------------------------------------------------------

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

bool Runtime::HasSceneBuilder(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

bool Runtime::SetActiveScene(Scene& scene) {
    if (!scene._loaded || scene._unloading || &scene == _keptScene) return false;
    _activeScene = &scene;
    return true;
}

Scene* Runtime::GetSceneByName(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->_name == name && !s->_unloading) return s.get();
    return nullptr;
}

Scene* Runtime::GetSceneByHandle(int handle) const {
    for (const auto& s : _scenes)
        if (s->_handle == handle) return s.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: no scene of that name is registered.");
        return nullptr;
    }
    auto scene = std::unique_ptr<Scene>(new Scene(_nextSceneHandle++, std::string(name)));
    auto op = std::make_shared<AsyncOperation>();
    op->sceneHandle = scene->_handle;
    _pendingLoads.push_back({op, scene.get(), std::max(1, _options.sceneLoadFrames)});
    _scenes.push_back(std::move(scene));
    return op;
}

void Runtime::FinishPendingLoads() {
    if (_pendingLoads.empty()) return;
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (auto& load : loads) {
        if (--load.framesLeft > 0) {
            _pendingLoads.push_back(load);
            continue;
        }
        auto it = _builders.find(load.scene->_name);
        {
            BuildScope scope(*this);
            Scene* previous = _buildScene;
            _buildScene = load.scene;
            it->second(*this, *load.scene);
            _buildScene = previous;
            load.scene->_loaded = true;
        }
        load.op->isDone = true;
    }
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(Scene& scene) {
    if (&scene == _scenes.front().get() || &scene == _keptScene) {
        Log::Error("The main scene cannot be unloaded.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneHandle = scene._handle;
    if (scene._unloading) {
        op->isDone = true;
        return op;
    }
    scene._unloading = true;
    if (_activeScene == &scene) _activeScene = _scenes.front().get();
    _pendingUnloads.emplace_back(&scene, op);
    if (!_inFrame) FinishUnloads();
    return op;
}

void Runtime::FinishUnloads() {
    if (_pendingUnloads.empty()) return;
    auto unloads = std::move(_pendingUnloads);
    _pendingUnloads.clear();
    for (auto& [scene, op] : unloads) {
        for (auto& root : scene->_roots) {
            MarkDestroyed(*root);
            _destroyQueue.emplace_back(root.get());
        }
        FlushDestroyed();
        std::erase_if(_pendingLoads, [scene = scene](const PendingLoad& l) { return l.scene == scene; });
        std::erase_if(_scenes, [scene = scene](const auto& p) { return p.get() == scene; });
        op->isDone = true;
    }
}

// --- frame -----------------------------------------------------------------------------------

void Runtime::CollectLive(std::vector<Component*>& out) {
    if (_liveVersion == _structureVersion && &out == &_live) return;
    out.clear();
    // Depth-first over loaded scenes, skipping inactive branches, without allocating.
    for (const auto& s : _scenes) {
        if (!s->_loaded) continue;
        for (const auto& root : s->_roots) {
            if (!root->_activeSelf || root->_destroyed) continue;
            // Iterative walk with an explicit stack kept in _liveScratch's spare room would be
            // faster, but depth is small; recursion keeps it readable.
            struct Walk {
                static void Visit(GameObject& o, std::vector<Component*>& out) {
                    for (auto& c : o._components)
                        if (c->_live && !c->_destroyed) out.push_back(c.get());
                    for (auto& child : o._children)
                        if (child->_activeSelf && !child->_destroyed) Visit(*child, out);
                }
            };
            Walk::Visit(*root, out);
        }
    }
    if (&out == &_live) _liveVersion = _structureVersion;
}

void Runtime::RunStarts() {
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        c->_startQueued = false;
        if (c->_destroyed || c->_started) continue;
        if (c->_live) {
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();
}

double Runtime::ScaledDelta(double realDeltaSeconds) const {
    double capped = std::min(realDeltaSeconds, static_cast<double>(_maximumDeltaTime));
    return capped * _timeScale;
}

bool Runtime::TakeFixedStep() {
    if (_fixedAccumulator + TimeEpsilon < _fixedDeltaTime) return false;
    _fixedAccumulator -= _fixedDeltaTime;
    return true;
}

void Runtime::Frame(double realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    _inFrame = true;
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    double scaled = ScaledDelta(realDeltaSeconds);
    _deltaTime = static_cast<float>(scaled);
    _time += scaled;
    _unscaledTime += realDeltaSeconds;

    FinishPendingLoads();
    ApplyEvents();
    RunStarts();

    // Only components with per-frame work, in hierarchy order. Update may change the hierarchy;
    // iterate a stable copy (capacity is kept between frames).
    CollectBusy();
    _liveScratch.assign(_busy.begin(), _busy.end());
    for (Component* c : _liveScratch)
        if (c->_live && !c->_destroyed && !c->_noUpdate) c->Update();

    RunRoutines();
    RunInvokes();

    _fixedAccumulator += scaled;
    while (TakeFixedStep()) {
        CollectBusy();
        _liveScratch.assign(_busy.begin(), _busy.end());
        for (Component* c : _liveScratch)
            if (c->_live && !c->_destroyed && !c->_noFixedUpdate) c->FixedUpdate();
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    FinishUnloads();
    FlushDestroyed();
    _inFrame = false;
}

// --- skipping quiet frames -------------------------------------------------------------------

int Runtime::QuietFrames(double frameSeconds, int limit) {
    if (limit <= 0 || _inFrame) return 0;
    // Anything the next frame applies or finishes is work.
    if (!_events.empty() || !_pendingLoads.empty() || !_pendingUnloads.empty() || !_startQueue.empty() ||
        !_destroyQueue.empty() || !_destroyComponents.empty())
        return 0;
    // Input state that the next frame changes (a touch ending, a press seen for one frame).
    if (!_touches.empty() || !_touchesEndingNextFrame.empty() || _mouseDownThisFrame || !_keysDown.empty())
        return 0;
    if (frameSeconds < 0) frameSeconds = 0;
    const float delta = static_cast<float>(ScaledDelta(frameSeconds));
    int n = limit;
    CollectBusy();
    for (Component* c : _busy) {
        if (!c->_live || c->_destroyed) continue;
        if (!c->_noFixedUpdate) return 0;
        if (c->_noUpdate) continue;
        n = std::min(n, c->QuietFrames(delta, n));
        if (n <= 0) return 0;
    }
    _skipTimes.clear();
    double time = _time, unscaled = _unscaledTime;
    const double scaled = ScaledDelta(frameSeconds);
    for (int i = 0; i < n; ++i) {
        time += scaled;
        unscaled += frameSeconds;
        _skipTimes.emplace_back(time, unscaled);
    }
    n = QuietRoutineFrames(n);
    return n > 0 ? QuietInvokeFrames(n) : 0;
}

int Runtime::QuietRoutineFrames(int limit) const {
    int n = limit;
    for (const auto& r : _routines) {
        if (r->done) continue;
        if (r->stopRequested) return 0;
        switch (r->wait) {
        case WaitKind::Seconds:
        case WaitKind::RealSeconds: {
            const bool real = r->wait == WaitKind::RealSeconds;
            for (int i = 0; i < n; ++i) {
                const double t = real ? _skipTimes[static_cast<std::size_t>(i)].second
                                      : _skipTimes[static_cast<std::size_t>(i)].first;
                if (t + TimeEpsilon >= r->wakeTime) {
                    n = i;
                    break;
                }
            }
            break;
        }
        case WaitKind::Child: {
            // Resumed by its child when that ends; a child that is gone makes it due.
            bool waiting = false;
            for (const auto& c : _routines)
                if (c->id == r->childId) waiting = !c->done;
            if (!waiting) return 0;
            break;
        }
        default:
            // Next frame, a condition checked every frame, a stop to carry out, or still running.
            return 0;
        }
        if (n <= 0) return 0;
    }
    return n;
}

int Runtime::QuietInvokeFrames(int limit) const {
    int n = limit;
    for (const auto& inv : _invokes) {
        if (inv.cancelled) continue;
        for (int i = 0; i < n; ++i) {
            if (_skipTimes[static_cast<std::size_t>(i)].first + TimeEpsilon >= inv.due) {
                n = i;
                break;
            }
        }
        if (n <= 0) return 0;
    }
    return n;
}

void Runtime::SkipFrames(double frameSeconds, int frames) {
    if (frames <= 0 || _inFrame) return;
    if (frameSeconds < 0) frameSeconds = 0;
    const double scaled = ScaledDelta(frameSeconds);
    for (int i = 0; i < frames; ++i) {
        _time += scaled;
        _unscaledTime += frameSeconds;
        _fixedAccumulator += scaled;
        while (TakeFixedStep()) {
            // QuietFrames let no frame be skipped while a component with a fixed step is live.
        }
        if (_fixedAccumulator < 0) _fixedAccumulator = 0;
    }
    _frameCount += static_cast<std::uint64_t>(frames);
    _unscaledDeltaTime = static_cast<float>(frameSeconds);
    _deltaTime = static_cast<float>(scaled);
    CollectBusy();
    for (Component* c : _busy)
        if (c->_live && !c->_destroyed && !c->_noUpdate) c->SkipFrames(frames, _deltaTime);
}

void Runtime::CollectBusy() {
    CollectLive(_live);
    if (_busyVersion == _liveVersion) {
        // A component stops having per-frame work at most once, when its base hook first runs.
        std::erase_if(_busy, [](const Component* c) { return c->_noUpdate && c->_noFixedUpdate; });
        return;
    }
    _busy.clear();
    for (Component* c : _live)
        if (!c->_noUpdate || !c->_noFixedUpdate) _busy.push_back(c);
    _busyVersion = _liveVersion;
}

// --- routines --------------------------------------------------------------------------------

RoutineRecord* Runtime::NewRecord() {
    std::unique_ptr<RoutineRecord> rec;
    if (!_freeRecords.empty()) {
        rec = std::move(_freeRecords.back());
        _freeRecords.pop_back();
        *rec = RoutineRecord{};
    } else {
        rec = std::make_unique<RoutineRecord>();
    }
    RoutineRecord* raw = rec.get();
    _routines.push_back(std::move(rec));
    return raw;
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner._destroyed || !owner._object->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + owner._object->Name() +
                   "' is inactive!");
        return {};
    }
    auto h = routine.Release();
    RoutineRecord* rec = NewRecord();
    rec->id = _nextRoutineId++;
    rec->owner = &owner;
    rec->runtime = this;
    rec->handle = h;
    h.promise().record = rec;
    std::uint64_t id = rec->id;
    Resume(*rec);
    return {id};
}

bool Runtime::StartChild(RoutineRecord& parent, Routine::Handle child) {
    RoutineRecord* rec = NewRecord();
    rec->id = _nextRoutineId++;
    rec->owner = parent.owner;
    rec->runtime = this;
    rec->handle = child;
    rec->parent = &parent;
    rec->parentId = parent.id;
    child.promise().record = rec;
    std::uint64_t id = rec->id;
    Resume(*rec);
    if (rec->done) return false; // ended at once: the parent goes on without waiting
    parent.wait = WaitKind::Child;
    parent.childId = id;
    parent.setFrame = _frameCount;
    return true;
}

bool Routine::await_suspend(Handle parent) noexcept {
    RoutineRecord* rec = parent.promise().record;
    return rec->runtime->StartChild(*rec, Release());
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds) {
    RoutineRecord* r = h.promise().record;
    r->wait = kind;
    r->setFrame = r->runtime->FrameCount();
    r->wakeTime = (kind == WaitKind::RealSeconds ? r->runtime->UnscaledTime() : r->runtime->Time()) + seconds;
}
void SetCondition(Routine::Handle h, bool (*check)(void*), void* context) {
    RoutineRecord* r = h.promise().record;
    r->wait = WaitKind::Condition;
    r->setFrame = r->runtime->FrameCount();
    r->check = check;
    r->checkContext = context;
}
} // namespace detail

void Runtime::Resume(RoutineRecord& r) {
    // WaitKind::None marks it running: a stop from inside only takes effect when it suspends.
    r.wait = WaitKind::None;
    r.check = nullptr;
    r.handle.resume();
    if (r.handle.done() || r.stopRequested) {
        r.handle.destroy();
        r.handle = {};
        r.done = true;
        // A parent waiting for this routine goes on in the same frame.
        RoutineRecord* p = r.parent;
        if (p && p->id == r.parentId && !p->done && p->wait == WaitKind::Child && p->childId == r.id &&
            !p->stopRequested)
            Resume(*p);
    }
}

void Runtime::StopRoutine(RoutineHandle handle) {
    if (!handle.Valid()) return;
    for (auto& r : _routines) {
        if (r->id == handle.id && !r->done) {
            r->stopRequested = true;
            // Suspended routines have wait set; a running one has WaitKind::None until it suspends.
            if (r->wait != WaitKind::None && r->handle) {
                r->handle.destroy();
                r->handle = {};
                r->done = true;
            }
            return;
        }
    }
}

void Runtime::StopRoutines(Component& owner) {
    for (auto& r : _routines) {
        if (r->owner != &owner || r->done) continue;
        r->stopRequested = true;
        if (r->wait != WaitKind::None && r->handle) {
            r->handle.destroy();
            r->handle = {};
            r->done = true;
        }
    }
}

std::size_t Runtime::ActiveRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : _routines)
        if (!r->done) ++n;
    return n;
}

void Runtime::RunRoutines() {
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineRecord& r = *_routines[i];
        if (r.done) continue;
        if (r.stopRequested) {
            if (r.wait != WaitKind::None && r.handle) {
                r.handle.destroy();
                r.handle = {};
                r.done = true;
            }
            continue;
        }
        if (r.setFrame >= _frameCount) continue; // a wait never completes in the frame it began
        bool due = false;
        switch (r.wait) {
        case WaitKind::Frame:
            due = true;
            break;
        case WaitKind::Seconds:
            due = _time + TimeEpsilon >= r.wakeTime;
            break;
        case WaitKind::RealSeconds:
            due = _unscaledTime + TimeEpsilon >= r.wakeTime;
            break;
        case WaitKind::Condition:
            due = r.check(r.checkContext);
            break;
        case WaitKind::Child: {
            due = true;
            for (const auto& c : _routines) {
                if (c->id == r.childId) {
                    due = c->done;
                    break;
                }
            }
            break;
        }
        case WaitKind::None:
            break;
        }
        if (!due) continue;
        // Deactivation and destruction stop an owner's routines at once; this is the last guard
        // before running one whose owner went away some other way.
        if (r.owner->_destroyed || !r.owner->_object->ActiveInHierarchy()) {
            r.handle.destroy();
            r.handle = {};
            r.done = true;
            continue;
        }
        Resume(r);
    }
    // Keep order; reuse finished records.
    bool anyDone = false;
    for (const auto& r : _routines)
        anyDone |= r->done;
    if (!anyDone) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->done)
            _freeRecords.push_back(std::move(_routines[i]));
        else
            _routines[w++] = std::move(_routines[i]);
    }
    _routines.resize(w);
}

// --- delayed calls ---------------------------------------------------------------------------

void Runtime::Invoke(Component& owner, std::string_view method, float delay, float period) {
    if (!owner.HasMethod(method)) {
        Log::Error("Invoke: the object '" + owner._object->Name() + "' has no method named '" +
                   std::string(method) + "'.");
        return;
    }
    Invocation inv{_nextInvokeSeq++,    Weak<Component>(&owner),       &owner,
                   std::string(method), _time + std::max(0.0f, delay), period};
    _invokes.push_back(std::move(inv));
}

void Runtime::CancelInvoke(Component& owner, std::string_view method) {
    for (auto& i : _invokes)
        if (i.ownerKey == &owner && (method.empty() || i.method == method)) i.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    for (const auto& i : _invokes)
        if (!i.cancelled && i.ownerKey == &owner && (method.empty() || i.method == method)) return true;
    return false;
}

void Runtime::RunInvokes() {
    if (_invokes.empty()) return;
    _dueInvokes.clear();
    for (std::size_t i = 0; i < _invokes.size(); ++i)
        if (!_invokes[i].cancelled && _time + TimeEpsilon >= _invokes[i].due) _dueInvokes.push_back(i);
    if (_dueInvokes.empty()) return;
    std::sort(_dueInvokes.begin(), _dueInvokes.end(), [this](std::size_t a, std::size_t b) {
        if (_invokes[a].due != _invokes[b].due) return _invokes[a].due < _invokes[b].due;
        return _invokes[a].seq < _invokes[b].seq;
    });
    for (std::size_t idx : _dueInvokes) {
        // New calls may be added while running these; indices stay valid, references may not.
        if (_invokes[idx].cancelled) continue;
        Component* c = _invokes[idx].owner.Get();
        if (!c || c->_destroyed) {
            _invokes[idx].cancelled = true;
            continue;
        }
        if (_invokes[idx].period > 0)
            _invokes[idx].due += _invokes[idx].period;
        else
            _invokes[idx].cancelled = true;
        std::string method = _invokes[idx].method;
        c->CallMethod(method);
    }
    std::erase_if(_invokes, [](const Invocation& i) { return i.cancelled; });
}

// --- host events -----------------------------------------------------------------------------

Runtime::Event& Runtime::Queue(Event::Kind kind) {
    Event& e = _events.emplace_back();
    e.kind = kind;
    return e;
}

void Runtime::PointerDown(int pointerId, bool isTouch, Vec2 position, std::uint32_t node) {
    Event& e = Queue(Event::Down);
    e.pointer = isTouch ? pointerId : -1;
    e.isTouch = isTouch;
    e.position = position;
    e.node = node;
}
void Runtime::PointerMove(int pointerId, Vec2 position, std::uint32_t node) {
    Event& e = Queue(Event::Move);
    e.pointer = pointerId;
    e.position = position;
    e.node = node;
}
void Runtime::PointerUp(int pointerId, Vec2 position) {
    Event& e = Queue(Event::Up);
    e.pointer = pointerId;
    e.position = position;
}
void Runtime::PointerCancel(int pointerId) {
    Queue(Event::Cancel).pointer = pointerId;
}
void Runtime::KeyDown(std::string_view key) {
    Queue(Event::Key).text = key;
}
void Runtime::Click(std::uint32_t node) {
    Queue(Event::ClickNode).node = node;
}
void Runtime::InputValue(std::uint32_t node, std::string_view value) {
    Event& e = Queue(Event::Value);
    e.node = node;
    e.text = value;
}
void Runtime::InputEndEdit(std::uint32_t node) {
    Queue(Event::EndEdit).node = node;
}
void Runtime::InputFocus(std::uint32_t node, bool focused) {
    Event& e = Queue(Event::Focus);
    e.node = node;
    e.flag = focused;
}

bool Runtime::KeyDownThisFrame(std::string_view key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

bool Runtime::IsPointerOverUI(int pointerId) const {
    auto it = _pointerNodes.find(pointerId);
    if (it == _pointerNodes.end() || it->second == 0) return false;
    GameObject* o = FindById(it->second);
    return o && !o->_destroyed && o->ActiveInHierarchy() && o->_hitTest;
}

std::vector<std::uint32_t> Runtime::DrawKey(const GameObject& object) const {
    std::vector<std::uint32_t> key;
    for (const GameObject* o = &object; o; o = o->_parent)
        key.push_back(static_cast<std::uint32_t>(o->SiblingIndex()));
    std::uint32_t sceneIndex = 0;
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i].get() == object._scene) sceneIndex = static_cast<std::uint32_t>(i);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

bool Runtime::IsBlocked(const GameObject& object) const {
    if (_blockers.empty()) return false;
    auto target = DrawKey(object);
    for (const GameObject* b : _blockers) {
        if (b == &object || object.IsDescendantOf(*b) || !b->ActiveInHierarchy()) continue;
        if (DrawKey(*b) > target) return true;
    }
    return false;
}

void Runtime::ApplyEvents() {
    // Touches live one frame in Ended or Canceled, then go.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : _touches)
        t.phase = TouchPhase::Stationary;
    for (int id : _touchesEndingNextFrame)
        for (auto& t : _touches)
            if (t.fingerId == id) t.phase = TouchPhase::Ended;
    _touchesEndingNextFrame.clear();
    _mouseDownThisFrame = false;
    _keysDown.clear();

    std::swap(_events, _eventScratch);
    _events.clear();
    for (auto& e : _eventScratch) {
        switch (e.kind) {
        case Event::Down:
            _pointerNodes[e.pointer] = e.node;
            if (e.isTouch) {
                _touches.push_back({e.pointer, e.position, TouchPhase::Began, e.node});
            } else {
                _mouseDownThisFrame = true;
                _mouseHeld = true;
                _mousePosition = e.position;
            }
            break;
        case Event::Move:
            if (e.pointer < 0) {
                _mousePosition = e.position;
                break;
            }
            for (auto& t : _touches) {
                if (t.fingerId != e.pointer) continue;
                t.position = e.position;
                t.node = e.node;
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            }
            _pointerNodes[e.pointer] = e.node;
            break;
        case Event::Up:
        case Event::Cancel: {
            if (e.pointer < 0) {
                _mouseHeld = false;
                break;
            }
            for (auto& t : _touches) {
                if (t.fingerId != e.pointer) continue;
                if (t.phase == TouchPhase::Began)
                    _touchesEndingNextFrame.push_back(t.fingerId); // keep its first frame
                else
                    t.phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        }
        case Event::Key:
            _keysDown.push_back(e.text);
            break;
        case Event::ClickNode: {
            GameObject* o = FindById(e.node);
            if (!o || o->_destroyed || !o->ActiveInHierarchy() || IsBlocked(*o)) break;
            // A click on a picture or label inside a button is the button's click: the nearest
            // clickable object from the node up takes it, and only if it can.
            for (GameObject* at = o; at; at = at->_parent) {
                Clickable* c = nullptr;
                for (std::size_t i = 0; i < at->_components.size() && !c; ++i)
                    c = dynamic_cast<Clickable*>(at->_components[i].get());
                if (!c) continue;
                if (c->IsActiveAndEnabled() && c->Interactable()) c->HostClick();
                break;
            }
            break;
        }
        case Event::Value:
        case Event::EndEdit:
        case Event::Focus: {
            if (e.kind == Event::Focus) {
                if (e.flag)
                    _focusedInput = e.node;
                else if (_focusedInput == e.node)
                    _focusedInput = 0;
            }
            GameObject* o = FindById(e.node);
            if (!o || o->_destroyed || !o->ActiveInHierarchy()) break;
            auto* f = o->GetComponent<InputField>();
            if (!f || !f->IsActiveAndEnabled() || !f->Interactable()) break;
            if (e.kind == Event::Value)
                f->HostSetValue(e.text);
            else if (e.kind == Event::EndEdit)
                f->HostEndEdit();
            else
                f->HostFocus(e.flag);
            break;
        }
        }
    }
    _eventScratch.clear();
}

void Runtime::BroadcastApplication(int which, bool value) {
    std::vector<Component*> live;
    CollectLive(live);
    for (Component* c : live) {
        if (!c->_live || c->_destroyed) continue;
        if (which == 0)
            c->OnApplicationPause(value);
        else if (which == 1)
            c->OnApplicationFocus(value);
        else
            c->OnApplicationQuit();
    }
}

void Runtime::SendPause(bool paused) {
    BroadcastApplication(0, paused);
}
void Runtime::SendFocus(bool hasFocus) {
    BroadcastApplication(1, hasFocus);
}
void Runtime::Quit() {
    if (_quitting) return;
    BroadcastApplication(2, false);
    _quitting = true;
    Utils::Singleton<>::quitting = true;
}

// --- static helpers --------------------------------------------------------------------------

namespace Time {
float DeltaTime() {
    return Runtime::Current().DeltaTime();
}
float UnscaledDeltaTime() {
    return Runtime::Current().UnscaledDeltaTime();
}
double Now() {
    return Runtime::Current().Time();
}
double UnscaledNow() {
    return Runtime::Current().UnscaledTime();
}
float TimeScale() {
    return Runtime::Current().TimeScale();
}
void SetTimeScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}
float FixedDeltaTime() {
    return Runtime::Current().FixedDeltaTime();
}
std::uint64_t FrameCount() {
    return Runtime::Current().FrameCount();
}
} // namespace Time

namespace Input {
int TouchCount() {
    return static_cast<int>(Runtime::Current().Touches().size());
}
const Touch& GetTouch(int index) {
    return Runtime::Current().Touches()[static_cast<std::size_t>(index)];
}
bool GetMouseButtonDown(int button) {
    return Runtime::Current().MouseDown(button);
}
bool GetMouseButton(int button) {
    return Runtime::Current().MouseHeld(button);
}
Vec2 MousePosition() {
    return Runtime::Current().MousePosition();
}
bool GetKeyDown(std::string_view key) {
    return Runtime::Current().KeyDownThisFrame(key);
}
bool IsPointerOverUI(int pointerId) {
    return Runtime::Current().IsPointerOverUI(pointerId);
}
bool IsTextInputFocused() {
    return Runtime::Current().IsTextInputFocused();
}
} // namespace Input

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->_destroyed || r->_name != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

} // namespace Engine
