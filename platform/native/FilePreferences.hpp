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
//
// Several processes may share one file: each write takes an exclusive lock (flock on file.lock),
// reads the file again and changes only its own key, so no process loses another's key. Every
// process writes its own temporary file (file.tmp.<pid>.<n>) and never removes one it did not make.
class FilePreferences : public Engine::IPreferences {
public:
    // Called before each step of a write; returning false makes that step fail as an I/O error.
    // Tests use it to inject faults or to kill the process at a chosen step.
    using FaultHook = std::function<bool(FileOp)>;

    explicit FilePreferences(std::string path, FaultHook hook = {});
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    // Repeats a directory fsync that failed after a rename; true once every write is durable.
    bool Persist() override;
    std::string LastError() override { return _lastError; }

    const std::string& Path() const { return _path; }
    // False when the file existed but could not be read; writes are then refused so that what could
    // not be read is not replaced.
    bool Readable() const { return _readable; }

    // The file form of a set of values, and back (nullopt when the text is damaged).
    static std::string Encode(const std::map<std::string, std::string, std::less<>>& values);
    static std::optional<std::map<std::string, std::string, std::less<>>> Decode(std::string_view text);

private:
    struct Stamp {
        bool exists = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modified = 0, modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& path);
    // Reads the file when it is not the one last read (another process replaced it).
    void Refresh();
    void Load();
    // Runs change (which edits _values and returns false to leave the file alone) under the lock, on
    // the values the file holds now; writes the file when it changed them.
    bool Change(const std::function<bool()>& change);
    bool WriteFile();
    bool SyncDirectory();
    bool Step(FileOp op);
    bool Lock();
    void Unlock();
    void Fail(const std::string& why);

    std::string _path;
    FaultHook _hook;
    std::map<std::string, std::string, std::less<>> _values;
    Stamp _loaded;
    int _lockFd = -1;
    unsigned _tempCount = 0;
    bool _readable = true;
    bool _directoryPending = false;
    std::string _lastError;
};

} // namespace Native
