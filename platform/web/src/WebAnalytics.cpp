#include "platform/web/src/WebAnalytics.hpp"

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebAnalytics::FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) {
    int request = _nextRequest++;
    _pending.emplace(request, std::move(done));
    tvjs_analytics_fetch(request);
}

void WebAnalytics::Answer(int request, bool ok, std::string urlOrError) {
    auto it = _pending.find(request);
    if (it == _pending.end()) {
        Engine::Log::Warning("Analytics: an answer to unknown request " + std::to_string(request));
        return;
    }
    auto done = std::move(it->second);
    _pending.erase(it);
    if (done) done(ok, std::move(urlOrError));
}

} // namespace Web
