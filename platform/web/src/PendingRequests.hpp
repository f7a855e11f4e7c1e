#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.hpp"

namespace Web {

// The callbacks of calls the page answers later, by the request number sent with each call. An
// answer takes its callback out before it is called, so the callback may make a new request, and a
// second answer to the same request finds nothing: a reward is never paid twice.
template <typename Callback> class PendingRequests {
public:
    explicit PendingRequests(std::string_view service) : _service(service) {}

    // The number to send to the page with the call.
    int Add(Callback done) {
        int request = _next++;
        _waiting.emplace(request, std::move(done));
        return request;
    }

    // The callback waiting for this request, no longer waiting; empty (and logged) when none is.
    Callback Take(int request) {
        auto it = _waiting.find(request);
        if (it == _waiting.end()) {
            Engine::Log::Warning(_service + ": an answer to unknown request " + std::to_string(request));
            return {};
        }
        Callback done = std::move(it->second);
        _waiting.erase(it);
        return done;
    }

    std::size_t Waiting() const { return _waiting.size(); }

private:
    std::string _service;
    std::map<int, Callback> _waiting;
    int _next = 1;
};

} // namespace Web
