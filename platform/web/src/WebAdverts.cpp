/*
 * Forwards advert calls to the page and keeps each Show callback under a request number until
 * Finished brings its result.
 */
#include "platform/web/src/WebAdverts.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebAdverts::Initialize() {
    tvjs_adverts_initialize();
}

void WebAdverts::Load() {
    tvjs_adverts_load();
}

bool WebAdverts::IsReady() {
    return tvjs_adverts_ready() != 0;
}

void WebAdverts::Show(std::function<void(Result)> done) {
    tvjs_adverts_show(_showing.Add(std::move(done)));
}

void WebAdverts::SetConsent(bool granted) {
    tvjs_adverts_consent(granted ? 1 : 0);
}

void WebAdverts::Finished(int request, int result) {
    auto done = _showing.Take(request);
    // Codes other than 0 and 1, such as 2 or -1, become Failed, so an unexpected one never counts
    // as completed.
    Result r = result == 0 ? Result::Completed : result == 1 ? Result::Skipped : Result::Failed;
    if (done) done(r);
}

} // namespace Web
