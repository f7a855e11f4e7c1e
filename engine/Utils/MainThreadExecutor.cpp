#include "engine/Utils/MainThreadExecutor.hpp"

namespace Engine::Utils {

std::mutex& MainThreadExecutor::QueueLock() {
    static std::mutex m;
    return m;
}

// Static, so that a callback can queue before the executor is made (and from any thread, where
// making it is not allowed).
std::vector<Routine>& MainThreadExecutor::Queue() {
    static std::vector<Routine> q;
    return q;
}

void MainThreadExecutor::Enqueue(Routine action) {
    std::lock_guard guard(QueueLock());
    Queue().push_back(std::move(action));
}

namespace {
Routine InvokeOnce(std::function<void()> action) {
    action();
    co_await NextFrame{};
}
} // namespace

void MainThreadExecutor::Enqueue(std::function<void()> action) {
    Enqueue(InvokeOnce(std::move(action)));
}

std::size_t MainThreadExecutor::PendingCount() {
    std::lock_guard guard(QueueLock());
    return Queue().size();
}

void MainThreadExecutor::OnAwake() {
    // Work for a game that has ended must not run in the next one (tests make many).
    GetRuntime().OnShutdown([] {
        std::vector<Routine> dropped;
        std::lock_guard guard(QueueLock());
        dropped.swap(Queue());
    });
}

void MainThreadExecutor::Update() {
    // Take the whole queue under the lock, run it outside: an action may queue another.
    {
        std::lock_guard guard(QueueLock());
        if (Queue().empty()) return;
        _running.swap(Queue());
    }
    for (auto& action : _running)
        StartRoutine(std::move(action));
    _running.clear();
}

} // namespace Engine::Utils
