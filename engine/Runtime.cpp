// The runtime's life and its frame; objects and scenes are in RuntimeObjects.cpp and RuntimeScenes.cpp.
#include "engine/Runtime.hpp"

#include <algorithm>
#include <cassert>

#include "engine/Utils/Singleton.hpp"

namespace Engine {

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
    _scheduler.DestroyRoutines();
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

void Runtime::Frame(double realDeltaSeconds) {
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    _inFrame = true;
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    double capped = std::min(realDeltaSeconds, static_cast<double>(_maximumDeltaTime));
    double scaled = capped * _timeScale;
    _deltaTime = static_cast<float>(scaled);
    _time += scaled;
    _unscaledTime += realDeltaSeconds;

    FinishPendingLoads();
    _input.Apply();
    RunStarts();

    CollectLive(_live);
    // Update may change the hierarchy; iterate a stable copy (capacity is kept between frames).
    _liveScratch.assign(_live.begin(), _live.end());
    for (Component* c : _liveScratch)
        if (c->_live && !c->_destroyed && !c->_noUpdate) c->Update();

    _scheduler.RunRoutines();
    _scheduler.RunInvokes();

    _fixedAccumulator += scaled;
    while (_fixedAccumulator + Time::Epsilon >= _fixedDeltaTime) {
        _fixedAccumulator -= _fixedDeltaTime;
        CollectLive(_live);
        _liveScratch.assign(_live.begin(), _live.end());
        for (Component* c : _liveScratch)
            if (c->_live && !c->_destroyed && !c->_noFixedUpdate) c->FixedUpdate();
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    FinishUnloads();
    FlushDestroyed();
    _inFrame = false;
}

// --- application events ----------------------------------------------------------------------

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

} // namespace Engine
