#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace UI {

// A multicast list of parameterless handlers, called in the order they were added. Add returns a
// key that Remove takes, since std::function has no identity of its own.
class WindowEvent {
public:
    using Handler = std::function<void()>;

    int Add(Handler handler) {
        _handlers.emplace_back(++_lastKey, std::move(handler));
        return _lastKey;
    }
    void Remove(int key) {
        std::erase_if(_handlers, [key](const auto& h) { return h.first == key; });
    }
    std::size_t Count() const { return _handlers.size(); }

    // Runs over a copy: a handler may add or remove handlers without disturbing this call.
    void Invoke() const {
        auto handlers = _handlers;
        for (auto& h : handlers)
            h.second();
    }

private:
    std::vector<std::pair<int, Handler>> _handlers;
    int _lastKey = 0;
};

using WindowOpen = WindowEvent::Handler;
using WindowClose = WindowEvent::Handler;
using WindowKill = WindowEvent::Handler;

} // namespace UI
