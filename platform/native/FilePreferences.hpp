#pragma once
#include "engine/Services/Preferences.hpp"

#include <functional>
#include <map>
#include <string>

namespace Native {

// The steps of one write of the store file, in order.
enum class FileOp { Open, Write, Fsync, Close, Rename, OpenDirectory, FsyncDirectory };
const char* FileOpName(FileOp op);

// The preferences store of a native process: every key lives in one file that each write replaces
// atomically (temporary file, fsync, rename, fsync of the directory). A write that fails leaves the
// file as it was, byte for byte, and the store's values with it.
class FilePreferences : public Engine::IPreferences {
public:
    // Called before each step of a write; returning false makes that step fail as an I/O error.
    // Tests use it to inject faults or to kill the process at a chosen step.
    using FaultHook = std::function<bool(FileOp)>;

    explicit FilePreferences(std::string path, FaultHook hook = {});

    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    // Repeats a directory fsync that failed after a rename; true once every write is durable.
    bool Persist() override;

    const std::string& Path() const { return _path; }
    // False when the file existed but could not be read; writes are then refused so that what could
    // not be read is not replaced.
    bool Readable() const { return _readable; }

    // The file form of a set of values, and back (nullopt when the text is damaged).
    static std::string Encode(const std::map<std::string, std::string, std::less<>>& values);
    static std::optional<std::map<std::string, std::string, std::less<>>> Decode(std::string_view text);

private:
    void Load();
    bool WriteFile();
    bool SyncDirectory();
    bool Step(FileOp op);

    std::string _path;
    FaultHook _hook;
    std::map<std::string, std::string, std::less<>> _values;
    bool _readable = true;
    bool _directoryPending = false;
};

} // namespace Native
