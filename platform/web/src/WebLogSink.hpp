#pragma once
#include "engine/Log.hpp"

namespace Web {

// Engine log lines go to the browser console at their level (info, warn, error).
class WebLogSink final : public Engine::ILogSink {
public:
    void Write(Engine::LogLevel level, std::string_view message) override;
};

} // namespace Web
