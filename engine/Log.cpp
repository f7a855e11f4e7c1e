/*
 * Sends each log line to the one installed sink, standard error by default, under a mutex shared
 * with SetSink. CaptureLog swaps itself in as the sink for its lifetime, stores what arrives and
 * counts it on request.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

class StderrSink : public ILogSink {
public:
    void Write(LogLevel level, std::string_view message) override {
        // The precision bounds the print, as a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
};

StderrSink g_stderr;
ILogSink* g_sink = &g_stderr;
// Package callbacks may log from other threads.
std::mutex g_mutex;

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

namespace Log {
void Write(LogLevel level, std::string_view message) {
    // Held while the sink runs, so a sink must not log from its own Write: that would lock the
    // mutex twice.
    std::lock_guard lock(g_mutex);
    g_sink->Write(level, message);
}
void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
ILogSink* SetSink(ILogSink* sink) {
    std::lock_guard lock(g_mutex);
    ILogSink* previous = g_sink;
    // g_sink is never null, so Write needs no check.
    g_sink = sink ? sink : &g_stderr;
    return previous;
}
} // namespace Log

// Captures nest like a stack: each puts back the sink it found, so destroy them in reverse order.
CaptureLog::CaptureLog() : _previous(Log::SetSink(this)) {}
CaptureLog::~CaptureLog() {
    Log::SetSink(_previous);
}

void CaptureLog::Write(LogLevel level, std::string_view message) {
    _entries.push_back({level, std::string(message)});
}

int CaptureLog::Count(LogLevel level, std::string_view message) const {
    int n = 0;
    for (const auto& e : _entries)
        if (e.level == level && e.message == message) ++n;
    return n;
}

int CaptureLog::CountContaining(std::string_view fragment) const {
    int n = 0;
    for (const auto& e : _entries)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

int CaptureLog::CountLevel(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries)
        if (e.level == level) ++n;
    return n;
}

} // namespace Engine
