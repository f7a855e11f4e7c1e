/*
 * Holds the callbacks given to Init and runs them when the page reports back. They are stored
 * before the page is called, so an immediate answer finds them.
 */
#include "platform/web/src/WebSocialSdk.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebSocialSdk::Init(std::function<void()> initCallback,
                        std::function<void(bool isGameShown)> onVisibility) {
    _initCallback = std::move(initCallback);
    _onVisibility = std::move(onVisibility);
    tvjs_social_init();
}

void WebSocialSdk::ActivateApp() {
    tvjs_social_activate();
}

void WebSocialSdk::InitDone() {
    _initialized = true;
    // Emptied before it runs, so a repeated InitDone calls nothing.
    auto callback = std::move(_initCallback);
    _initCallback = nullptr;
    if (callback) callback();
}

void WebSocialSdk::VisibilityChanged(bool isGameShown) {
    auto callback = _onVisibility; // it may call Init again while it runs
    if (callback) callback(isGameShown);
}

} // namespace Web
