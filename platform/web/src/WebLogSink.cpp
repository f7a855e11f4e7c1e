/*
 * Passes each engine log line to the page, its level as a number.
 */
#include "platform/web/src/WebLogSink.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebLogSink::Write(Engine::LogLevel level, std::string_view message) {
    tvjs_log(static_cast<int>(level), message.data(), Js::Length(message));
}

} // namespace Web
