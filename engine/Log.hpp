#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// Receives every log line. The default sink writes to standard error.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// Installs a sink (nullptr restores the default) and returns the previous one.
ILogSink* SetSink(ILogSink* sink);
} // namespace Log

// Collects log lines while it lives; tests use it to check exact messages.
class CaptureLog : public ILogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    CaptureLog();
    ~CaptureLog() override;
    CaptureLog(const CaptureLog&) = delete;
    CaptureLog& operator=(const CaptureLog&) = delete;

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    // Number of lines at that level equal to the text.
    int Count(LogLevel level, std::string_view message) const;
    // Number of lines at any level containing the fragment.
    int CountContaining(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    ILogSink* _previous;
};

} // namespace Engine
