/*
 * Forwards each store operation to the page and turns its answer into a bool or an optional
 * string. No value is cached here, so every read asks the page. Persist returns at once with a
 * first answer, and the end of the commit reaches the single listener through Committed.
 */
#include "platform/web/src/WebPreferences.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

bool WebPreferences::HasKey(std::string_view key) {
    // This fetches the whole value, so HasKey followed by Get reads it twice.
    return Get(key).has_value();
}

std::optional<std::string> WebPreferences::Get(std::string_view key) {
    return Js::TakeBlock(tvjs_prefs_get(key.data(), Js::Length(key)));
}

bool WebPreferences::Set(std::string_view key, std::string_view value) {
    return tvjs_prefs_set(key.data(), Js::Length(key), value.data(), Js::Length(value)) != 0;
}

bool WebPreferences::Delete(std::string_view key) {
    return tvjs_prefs_delete(key.data(), Js::Length(key)) != 0;
}

bool WebPreferences::Persist() {
    return tvjs_prefs_persist() != 0;
}

std::string WebPreferences::LastError() {
    return Js::TakeBlock(tvjs_prefs_last_error()).value_or(std::string());
}

bool WebPreferences::SetCommitListener(
    std::function<void(bool durable, const std::string& reason)> listener) {
    _listener = std::move(listener);
    return true;
}

void WebPreferences::Committed(bool durable, const std::string& reason) {
    // Taken out while it runs: the listener may set another.
    if (auto listener = _listener) listener(durable, reason);
}

} // namespace Web
