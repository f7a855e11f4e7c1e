#pragma once
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/Compat/Coroutine.hpp"

namespace Engine {

class Component;
class Runtime;
struct RoutineRecord;

// A routine: a coroutine owned by a component that waits with co_await and resumes on the main
// thread. Start it with Component::StartRoutine. Take parameters by value: the routine outlives the
// call that made it.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }
    bool Valid() const { return static_cast<bool>(_h); }
    Handle Release() { return std::exchange(_h, {}); }

    // co_await on a routine starts it under the same owner and resumes when it has ended.
    bool await_ready() const noexcept { return !_h; }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _h;
};

// Names a started routine, for StopRoutine. Stays safe after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
};

enum class WaitKind : std::uint8_t { None, Frame, Seconds, RealSeconds, Condition, Child };

struct RoutineRecord {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Runtime* runtime = nullptr;
    co::coroutine_handle<> handle;
    WaitKind wait = WaitKind::None;
    double wakeTime = 0;
    std::uint64_t setFrame = 0;
    bool (*check)(void*) = nullptr;
    void* checkContext = nullptr;
    std::uint64_t childId = 0;
    // The routine waiting for this one (co_await), resumed as soon as this one ends.
    RoutineRecord* parent = nullptr;
    std::uint64_t parentId = 0;
    bool stopRequested = false;
    bool done = false;
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds);
void SetCondition(Routine::Handle h, bool (*check)(void*), void* context);
} // namespace detail

// Waits that many seconds of game time (scaled). Never completes in the frame it started.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::SetWait(h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// Waits that many seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        detail::SetWait(h, WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::SetWait(h, WaitKind::Frame, 0); }
    void await_resume() const noexcept {}
};

// Waits until pred() is true, checked once per frame from the next frame on.
// g++ 12 destroys the temporary awaitable of a co_await expression twice, so a predicate that owns
// something (a captured shared_ptr, string or vector) would be freed twice. Capture pointers or
// references to state that outlives the wait instead; the compiler enforces it.
template <class F> struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<F>,
                  "WaitUntil predicates must not own anything: capture pointers or references");
    F pred;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        detail::SetCondition(
            h, [](void* c) { return static_cast<bool>((*static_cast<F*>(c))()); }, &pred);
    }
    void await_resume() const noexcept {}
};
template <class F> WaitUntil(F) -> WaitUntil<F>;

} // namespace Engine
