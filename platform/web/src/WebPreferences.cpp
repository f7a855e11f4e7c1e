#include "platform/web/src/WebPreferences.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

bool WebPreferences::HasKey(std::string_view key) {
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

} // namespace Web
