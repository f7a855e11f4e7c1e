#include "platform/web/src/WebAdverts.hpp"

#include "engine/Log.hpp"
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
    int request = _nextRequest++;
    _showing.emplace(request, std::move(done));
    tvjs_adverts_show(request);
}

void WebAdverts::SetConsent(bool granted) {
    tvjs_adverts_consent(granted ? 1 : 0);
}

void WebAdverts::Finished(int request, int result) {
    auto it = _showing.find(request);
    if (it == _showing.end()) {
        Engine::Log::Warning("Adverts: an end of unknown advert " + std::to_string(request));
        return;
    }
    auto done = std::move(it->second);
    _showing.erase(it);
    Result r = result == 0 ? Result::Completed : result == 1 ? Result::Skipped : Result::Failed;
    if (done) done(r);
}

} // namespace Web
