/*
 * Keeps each callback under the request number sent to the page; an answer whose number is not
 * waiting calls nothing.
 */
#include "platform/web/src/WebAnalytics.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebAnalytics::FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) {
    tvjs_analytics_fetch(_pending.Add(std::move(done)));
}

void WebAnalytics::Answer(int request, bool ok, std::string urlOrError) {
    if (auto done = _pending.Take(request)) done(ok, std::move(urlOrError));
}

} // namespace Web
