/*
 * Notes on a routine's RoutineRecord what it waits for; the promise's record must be set before
 * the first wait.
 */
#include "engine/Routine.hpp"

#include "engine/Runtime.hpp"

namespace Engine {

// Release gives up the child's handle, so this Routine's destructor will not destroy it; a false
// result resumes the parent at once.
bool Routine::await_suspend(Handle parent) noexcept {
    RoutineRecord* rec = parent.promise().record;
    return rec->runtime->StartChild(*rec, Release());
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds) {
    RoutineRecord* r = h.promise().record;
    r->wait = kind;
    r->setFrame = r->runtime->FrameCount();
    // The deadline only has meaning on the clock it was taken from.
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

} // namespace Engine
