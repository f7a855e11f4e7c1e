/*
 * Runs components' coroutines and their delayed method calls. A routine runs up to its first wait
 * as soon as it is started; after that RunRoutines resumes it once its record says it is due, and
 * a child that ends hands control straight back to its waiting parent. Delayed calls sit in a list
 * from which RunInvokes takes the due ones in order of time. Stops and cancels leave the entries
 * in place, marked, and later passes remove them. QuietFrames reads both lists to tell how many
 * coming frames have no work.
 */
#include "engine/Scheduler.hpp"

#include <algorithm>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

// --- routines --------------------------------------------------------------------------------

RoutineRecord* Scheduler::NewRecord() {
    std::unique_ptr<RoutineRecord> rec;
    if (!_freeRecords.empty()) {
        rec = std::move(_freeRecords.back());
        _freeRecords.pop_back();
        *rec = RoutineRecord{};
    } else {
        rec = std::make_unique<RoutineRecord>();
    }
    RoutineRecord* raw = rec.get();
    // The list owns records by pointer, so references to a record hold when the list grows.
    _routines.push_back(std::move(rec));
    return raw;
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner.IsDestroyed() || !owner.Object().ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + owner.Object().Name() +
                   "' is inactive!");
        return {};
    }
    // From here the record owns the coroutine, and the scheduler must destroy it.
    auto h = routine.Release();
    RoutineRecord* rec = NewRecord();
    rec->id = _nextRoutineId++;
    rec->owner = &owner;
    rec->runtime = &_runtime;
    rec->handle = h;
    h.promise().record = rec;
    std::uint64_t id = rec->id;
    // The body runs up to its first wait before the caller gets the handle, so the routine may
    // already be over by then.
    Resume(*rec);
    return {id};
}

bool Scheduler::StartChild(RoutineRecord& parent, Routine::Handle child) {
    RoutineRecord* rec = NewRecord();
    rec->id = _nextRoutineId++;
    // A child shares its parent's owner, so StopRoutines on that owner ends both.
    rec->owner = parent.owner;
    rec->runtime = &_runtime;
    rec->handle = child;
    rec->parent = &parent;
    rec->parentId = parent.id;
    child.promise().record = rec;
    std::uint64_t id = rec->id;
    // The parent still has WaitKind::None here, so a child that ends at once does not resume it
    // from inside Resume; the false returned below lets it go on.
    Resume(*rec);
    if (rec->done) return false; // ended at once: the parent goes on without waiting
    parent.wait = WaitKind::Child;
    parent.childId = id;
    // Keeps RunRoutines from resuming the parent in this frame; the child's own end may still do
    // so through Resume.
    parent.setFrame = _runtime.FrameCount();
    return true;
}

void Scheduler::Resume(RoutineRecord& r) {
    // WaitKind::None marks it running: a stop from inside only takes effect when it suspends.
    r.wait = WaitKind::None;
    r.check = nullptr;
    r.handle.resume();
    // A routine asked to stop while it ran is destroyed here, once it has suspended.
    if (r.handle.done() || r.stopRequested) {
        r.handle.destroy();
        r.handle = {};
        r.done = true;
        // A parent waiting for this routine goes on in the same frame.
        RoutineRecord* p = r.parent;
        // Records are reused, so the pointer may by now lead to another routine's record. The ids
        // are not reused and prove that it is still the parent and still waits for this child.
        if (p && p->id == r.parentId && !p->done && p->wait == WaitKind::Child && p->childId == r.id &&
            !p->stopRequested)
            Resume(*p);
    }
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    if (!handle.Valid()) return;
    for (auto& r : _routines) {
        if (r->id == handle.id && !r->done) {
            r->stopRequested = true;
            // Suspended routines have wait set; a running one has WaitKind::None until it suspends.
            if (r->wait != WaitKind::None && r->handle) {
                // Destroying a suspended coroutine runs the destructors of its locals; none of its
                // remaining code runs.
                r->handle.destroy();
                r->handle = {};
                r->done = true;
            }
            return;
        }
    }
}

// Finished records stay in the list until RunRoutines collects them, so this may be called from a
// routine or hook while the list is being walked.
void Scheduler::StopRoutines(Component& owner) {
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

std::size_t Scheduler::ActiveRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : _routines)
        if (!r->done) ++n;
    return n;
}

void Scheduler::RunRoutines() {
    // Frame and time stay the same while routines run.
    const std::uint64_t frame = _runtime.FrameCount();
    const double time = _runtime.Time(), unscaledTime = _runtime.UnscaledTime();
    // Routines started during the loop are added at the end and reached in this same pass, hence
    // the index and the fresh size check.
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
        if (r.setFrame >= frame) continue; // a wait never completes in the frame it began
        bool due = false;
        switch (r.wait) {
        case WaitKind::Frame:
            due = true;
            break;
        case WaitKind::Seconds:
            due = time + Time::Epsilon >= r.wakeTime;
            break;
        case WaitKind::RealSeconds:
            due = unscaledTime + Time::Epsilon >= r.wakeTime;
            break;
        case WaitKind::Condition:
            due = r.check(r.checkContext);
            break;
        case WaitKind::Child: {
            // Stays true when the child's record has been recycled; otherwise the parent would
            // wait for ever.
            due = true;
            for (const auto& c : _routines) {
                if (c->id == r.childId) {
                    due = c->done;
                    break;
                }
            }
            break;
        }
        // Still running, further up the call stack: it must not be resumed a second time.
        case WaitKind::None:
            break;
        }
        if (!due) continue;
        // Deactivation and destruction stop an owner's routines at once; this is the last guard
        // before running one whose owner went away some other way.
        if (r.owner->IsDestroyed() || !r.owner->Object().ActiveInHierarchy()) {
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
    // Unfinished records move forward in order and finished ones go to the free list: of A (done),
    // B, C (done), D the list keeps B, D.
    std::size_t w = 0;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->done)
            _freeRecords.push_back(std::move(_routines[i]));
        else
            _routines[w++] = std::move(_routines[i]);
    }
    _routines.resize(w);
}

void Scheduler::DestroyRoutines() {
    for (auto& r : _routines)
        if (r->handle) r->handle.destroy();
    _routines.clear();
}

// Gives the number of leading frames in which nothing is due. Each wait can only lower n, as later
// searches look at the first n frames alone. With frames ending at 0.1, 0.2 and 0.3, a wake time
// of 0.25 gives 2: the third frame has to run.
int Scheduler::QuietFrames(const std::vector<std::pair<double, double>>& times) const {
    int n = static_cast<int>(times.size());
    // The first of the frames whose time reaches t.
    auto before = [&](double t, bool unscaled) {
        for (int i = 0; i < n; ++i) {
            const auto& at = times[static_cast<std::size_t>(i)];
            if ((unscaled ? at.second : at.first) + Time::Epsilon >= t) return i;
        }
        return n;
    };
    for (const auto& r : _routines) {
        if (r->done) continue;
        // The stop still has to be carried out, so the next frame counts as busy.
        if (r->stopRequested) return 0;
        switch (r->wait) {
        case WaitKind::Seconds:
        case WaitKind::RealSeconds:
            n = before(r->wakeTime, r->wait == WaitKind::RealSeconds);
            break;
        case WaitKind::Child: {
            // Resumed by its child when that ends; a child that is gone makes it due.
            bool waiting = false;
            for (const auto& c : _routines)
                if (c->id == r->childId) waiting = !c->done;
            if (!waiting) return 0;
            break;
        }
        default:
            // The next frame, a condition checked every frame, or still running.
            return 0;
        }
        if (n <= 0) return 0;
    }
    for (const auto& inv : _invokes) {
        if (inv.cancelled) continue;
        n = before(inv.due, false);
        if (n <= 0) return 0;
    }
    return n;
}

// --- delayed calls ---------------------------------------------------------------------------

void Scheduler::Invoke(Component& owner, std::string_view method, float delay, float period) {
    // An unknown name is reported now, at the call that got it wrong, rather than when the delay
    // is over.
    if (!owner.HasMethod(method)) {
        Log::Error("Invoke: the object '" + owner.Object().Name() + "' has no method named '" +
                   std::string(method) + "'.");
        return;
    }
    // A negative delay counts as 0. The weak reference tells whether the owner still lives, while
    // the plain pointer is only compared.
    Invocation inv{_nextInvokeSeq++,
                   Weak<Component>(&owner),
                   &owner,
                   std::string(method),
                   _runtime.Time() + std::max(0.0f, delay),
                   period};
    _invokes.push_back(std::move(inv));
}

void Scheduler::CancelInvoke(Component& owner, std::string_view method) {
    // An empty name matches all of the owner's calls. They are only marked, because RunInvokes may
    // be holding indices into this list.
    for (auto& i : _invokes)
        if (i.ownerKey == &owner && (method.empty() || i.method == method)) i.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    for (const auto& i : _invokes)
        if (!i.cancelled && i.ownerKey == &owner && (method.empty() || i.method == method)) return true;
    return false;
}

void Scheduler::RunInvokes() {
    if (_invokes.empty()) return;
    const double time = _runtime.Time();
    _dueInvokes.clear();
    // The due calls are fixed before any runs, so one added by a running method waits for a later
    // pass, even with no delay.
    for (std::size_t i = 0; i < _invokes.size(); ++i)
        if (!_invokes[i].cancelled && time + Time::Epsilon >= _invokes[i].due) _dueInvokes.push_back(i);
    if (_dueInvokes.empty()) return;
    // Earliest due time first; calls due at the same time run in the order they were made.
    std::sort(_dueInvokes.begin(), _dueInvokes.end(), [this](std::size_t a, std::size_t b) {
        if (_invokes[a].due != _invokes[b].due) return _invokes[a].due < _invokes[b].due;
        return _invokes[a].seq < _invokes[b].seq;
    });
    for (std::size_t idx : _dueInvokes) {
        // New calls may be added while running these; indices stay valid, references may not.
        if (_invokes[idx].cancelled) continue;
        Component* c = _invokes[idx].owner.Get();
        if (!c || c->IsDestroyed()) {
            _invokes[idx].cancelled = true;
            continue;
        }
        // The next time counts from the due time, not from now, so repeats do not drift. A call
        // due at 1.0 with period 0.5, reached at 2.2, runs once and is then due at 1.5; it catches
        // up one call per pass. Doing this before the call lets the method cancel its own repeat.
        if (_invokes[idx].period > 0)
            _invokes[idx].due += _invokes[idx].period;
        else
            _invokes[idx].cancelled = true;
        // The name is copied because the method may add calls and so move the list's entries while
        // it is in use.
        std::string method = _invokes[idx].method;
        c->CallMethod(method);
    }
    DropCancelledInvokes();
}

void Scheduler::DropCancelledInvokes() {
    std::erase_if(_invokes, [](const Invocation& i) { return i.cancelled; });
}

} // namespace Engine
