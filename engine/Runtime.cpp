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
    // Runtimes nest: the destructor puts _previous back, so the newest must be destroyed first.
    _previous = _current;
    _current = this;
    // This flag is shared by all runtimes, and an earlier Quit leaves it true.
    Utils::Singleton<>::quitting = false;
    auto main = std::unique_ptr<Scene>(new Scene(_nextSceneHandle++, _options.mainSceneName));
    main->_loaded = true;
    _activeScene = main.get();
    _scenes.push_back(std::move(main));
}

// The order matters: objects are destroyed before the routines, shutdown callbacks run while the
// scenes still exist, and _current is restored last, so code called from here can still use
// Current().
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
    // Only _live is cached against _structureVersion; another vector is always filled afresh.
    // Whatever changes the hierarchy must change that version, or the old list is used.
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
    // Start may queue more components, so the loop indexes and rereads size(); those additions are
    // handled in this same pass.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i];
        c->_startQueued = false;
        if (c->_destroyed || c->_started) continue;
        // A component that is not live leaves the queue unstarted, with its flag cleared so it can
        // be queued again.
        if (c->_live) {
            c->_started = true;
            c->Start();
        }
    }
    _startQueue.clear();
}

double Runtime::ScaledDelta(double realDeltaSeconds) const {
    // Capped before scaling: with a maximum of 0.1 and a time scale of 2, a 0.5 s frame gives 0.2,
    // not 0.1.
    double capped = std::min(realDeltaSeconds, static_cast<double>(_maximumDeltaTime));
    return capped * _timeScale;
}

bool Runtime::TakeFixedStep() {
    // The tolerance lets a sum that rounding left just short of a step still count, which can
    // leave the accumulator slightly negative; callers reset it to 0. With a step of 0.02, 0.05
    // runs two steps and keeps about 0.01.
    if (_fixedAccumulator + Time::Epsilon < _fixedDeltaTime) return false;
    _fixedAccumulator -= _fixedDeltaTime;
    return true;
}

// Narrows _live to components that still have an Update or FixedUpdate. While the hierarchy is
// unchanged the old list is kept, and pruned only after _busyShrank reports a change.
void Runtime::CollectBusy() {
    CollectLive(_live);
    if (_busyVersion == _liveVersion) {
        // A component stops having per-frame work at most once, when its base hook first runs in
        // a frame.
        if (_busyShrank)
            std::erase_if(_busy, [](const Component* c) { return c->_noUpdate && c->_noFixedUpdate; });
        _busyShrank = false;
        return;
    }
    _busyShrank = false;
    _busy.clear();
    for (Component* c : _live)
        if (!c->_noUpdate || !c->_noFixedUpdate) _busy.push_back(c);
    _busyVersion = _liveVersion;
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

    // Loads finish before input is applied, and both come before RunStarts, so components they
    // queue can get Start before this frame's first Update.
    FinishPendingLoads();
    _input.Apply();
    RunStarts();

    // Only components with per-frame work, in hierarchy order. Update may change the hierarchy;
    // iterate a stable copy (capacity is kept between frames).
    CollectBusy();
    _liveScratch.assign(_busy.begin(), _busy.end());
    for (Component* c : _liveScratch)
        if (c->_live && !c->_destroyed && !c->_noUpdate) {
            c->Update();
            // Destroyed components stay allocated until the frame ends.
            if (c->_noUpdate && c->_noFixedUpdate) _busyShrank = true;
        }

    _scheduler.RunRoutines();
    _scheduler.RunInvokes();

    _fixedAccumulator += scaled;
    while (TakeFixedStep()) {
        // Collected again for each step, since routines, invokes or the previous step may have
        // changed the hierarchy.
        CollectBusy();
        _liveScratch.assign(_busy.begin(), _busy.end());
        for (Component* c : _liveScratch)
            if (c->_live && !c->_destroyed && !c->_noFixedUpdate) {
                c->FixedUpdate();
                if (c->_noUpdate && c->_noFixedUpdate) _busyShrank = true;
            }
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
    if (!_input.Idle() || !_pendingLoads.empty() || !_pendingUnloads.empty() || !_startQueue.empty() ||
        !_destroyQueue.empty() || !_destroyComponents.empty())
        return 0;
    if (frameSeconds < 0) frameSeconds = 0;
    const double scaled = ScaledDelta(frameSeconds);
    const float delta = static_cast<float>(scaled);
    int n = limit;
    CollectBusy();
    for (Component* c : _busy) {
        if (!c->_live || c->_destroyed) continue;
        // A live component with a fixed step blocks skipping altogether, even if no step would
        // fall due.
        if (!c->_noFixedUpdate) return 0;
        if (c->_noUpdate) continue;
        n = std::min(n, c->QuietFrames(delta, n));
        if (n <= 0) return 0;
    }
    _skipTimes.clear();
    // Adds frame by frame, as Frame does, so the clock values given to the scheduler match it to
    // the last bit; multiplying by the frame count could round differently.
    double time = _time, unscaled = _unscaledTime;
    for (int i = 0; i < n; ++i) {
        time += scaled;
        unscaled += frameSeconds;
        _skipTimes.emplace_back(time, unscaled);
    }
    return _scheduler.QuietFrames(_skipTimes);
}

// Call with the frameSeconds given to QuietFrames and no more frames than it returned, as nothing
// is checked again here.
void Runtime::SkipFrames(double frameSeconds, int frames) {
    if (frames <= 0 || _inFrame) return;
    if (frameSeconds < 0) frameSeconds = 0;
    const double scaled = ScaledDelta(frameSeconds);
    for (int i = 0; i < frames; ++i) {
        _time += scaled;
        _unscaledTime += frameSeconds;
        _fixedAccumulator += scaled;
        // Steps are used up without running, so the accumulator ends where real frames would have
        // left it.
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

// --- application events ----------------------------------------------------------------------

void Runtime::BroadcastApplication(int which, bool value) {
    // A local list, because a handler may cause _live to be refilled while this loop runs.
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
    // Set after the broadcast, so OnApplicationQuit handlers still run with both flags as they
    // were; a later Quit returns early.
    _quitting = true;
    Utils::Singleton<>::quitting = true;
}

} // namespace Engine
