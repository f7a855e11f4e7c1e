#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.hpp"
#include "engine/Trackable.hpp"

namespace Engine {

class Component;
class Runtime;

// The components' timed work: routines that wait and resume, and delayed calls by method name.
// The runtime runs what is due once a frame, after Update; times are the runtime's game time.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : _runtime(runtime) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- routines ----------------------------------------------------------------------------
    // Runs the routine at once up to its first wait.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    // Starts a routine as the child of a running one (co_await on a routine).
    bool StartChild(RoutineRecord& parent, Routine::Handle child);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Component& owner);
    std::size_t ActiveRoutineCount() const;
    // Resumes every routine whose wait is over.
    void RunRoutines();
    // How many of the coming frames (their game and unscaled times at their ends, in order) pass
    // before a routine or a delayed call is due; 0 for a wait on the next frame or a condition.
    int QuietFrames(const std::vector<std::pair<double, double>>& times) const;
    // Frees every routine's frame without resuming it: the runtime is going away.
    void DestroyRoutines();

    // --- delayed calls -----------------------------------------------------------------------
    void Invoke(Component& owner, std::string_view method, float delay, float period);
    // An empty method cancels all of the owner's calls.
    void CancelInvoke(Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    // Calls every delayed call that is due, earliest first, in the order they were made.
    void RunInvokes();
    // Forgets cancelled calls, so that none refers to a component about to be freed.
    void DropCancelledInvokes();

private:
    struct Invocation {
        std::uint64_t seq;
        Weak<Component> owner;
        const Component* ownerKey;
        std::string method;
        double due;
        float period;
        bool cancelled = false;
    };

    RoutineRecord* NewRecord();
    void Resume(RoutineRecord& r);

    Runtime& _runtime;
    std::vector<std::unique_ptr<RoutineRecord>> _routines;
    std::vector<std::unique_ptr<RoutineRecord>> _freeRecords;
    std::uint64_t _nextRoutineId = 1;
    std::vector<Invocation> _invokes;
    std::vector<std::size_t> _dueInvokes;
    std::uint64_t _nextInvokeSeq = 1;
};

} // namespace Engine
