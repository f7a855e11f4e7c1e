#include "engine/Utils/MainThreadExecutor.hpp"

namespace Engine::Utils {

std::mutex& MainThreadExecutor::QueueLock() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& MainThreadExecutor::Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}

void MainThreadExecutor::Enqueue(Routine action) {
    // std::function needs a copyable callable; the routine travels in a shared holder.
    auto holder = std::make_shared<Routine>(std::move(action));
    std::lock_guard guard(QueueLock());
    Queue().emplace_back([holder] {
        if (auto* self = Existing()) self->StartRoutine(std::move(*holder));
    });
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

void MainThreadExecutor::Update() {
    // Take the whole queue under the lock, run it outside: an action may queue another.
    {
        std::lock_guard guard(QueueLock());
        if (Queue().empty()) return;
        _running.swap(Queue());
    }
    for (auto& action : _running)
        action();
    _running.clear();
}

} // namespace Engine::Utils
