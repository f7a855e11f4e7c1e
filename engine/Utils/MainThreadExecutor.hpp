#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Routine.hpp"
#include "engine/Utils/Singleton.hpp"

namespace Engine::Utils {

// Runs work handed over by package callbacks, which may arrive on any thread, on the main thread
// in the order it was queued.
class MainThreadExecutor : public Singleton<MainThreadExecutor> {
public:
    // Queues a routine to be started on the executor.
    static void Enqueue(Routine action);
    // Queues a function, invoked once on the main thread (inside a routine that ends one frame later).
    static void Enqueue(std::function<void()> action);
    static std::size_t PendingCount();

protected:
    void Update() override;
    int QuietFrames(float, int limit) const override { return PendingCount() == 0 ? limit : 0; }

private:
    static std::mutex& QueueLock();
    static std::vector<std::function<void()>>& Queue();
    std::vector<std::function<void()>> _running;
};

} // namespace Engine::Utils
