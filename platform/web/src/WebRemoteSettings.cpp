/*
 * Reads settings from the page by key and tells one listener when a fetch has ended. Values are
 * not kept here, only the result of a fetch that nobody was listening for.
 */
#include "platform/web/src/WebRemoteSettings.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

std::string WebRemoteSettings::GetString(std::string_view key, std::string_view fallback) {
    auto value = Js::TakeBlock(tvjs_remote_get(key.data(), Js::Length(key)));
    return value ? std::move(*value) : std::string(fallback);
}

bool WebRemoteSettings::HasKey(std::string_view key) {
    return Js::TakeBlock(tvjs_remote_get(key.data(), Js::Length(key))).has_value();
}

void WebRemoteSettings::Refresh() {
    tvjs_remote_refresh();
}

void WebRemoteSettings::SetUpdatedListener(std::function<void(bool fromServer)> updated) {
    _listener = std::move(updated);
    if (_listener && _unreported) {
        // Cleared before the call, so a listener that sets another does not cause a second report.
        _unreported = false;
        auto listener = _listener; // it may set another listener while it runs
        listener(_unreportedFromServer);
    }
}

void WebRemoteSettings::FetchDone(bool fromServer) {
    if (!_listener) {
        // Only the latest result is kept: false and then true before anyone listens is reported
        // once, as true.
        _unreported = true;
        _unreportedFromServer = fromServer;
        return;
    }
    auto listener = _listener; // it may set another listener while it runs
    listener(fromServer);
}

} // namespace Web
