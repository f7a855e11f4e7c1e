/*
 * Keeps string keys and values in one checksummed file that several processes can share. Reads go
 * through Refresh, which loads the file again when its stamp has changed. Writes go through
 * Change, which takes a lock on a separate file, refreshes, applies the change in memory and has
 * WriteFile replace the store by renaming a finished temporary file over it. A failed write
 * restores the old values. When the file could not be read, or was damaged and could not be moved
 * aside, _readable is false and nothing is written over it.
 */
#include "platform/native/FilePreferences.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Native {
namespace {

// The first line of every store. Decode refuses a text without it, so changing it makes existing
// files count as damaged.
constexpr std::string_view Magic = "THORNVALE-PREFERENCES 1\n";

// The 64-bit FNV-1a hash: xor first, then multiply. Existing files only pass Decode while the
// constants and this order stay the same.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Zero-padded to 16 digits, plus the terminator. Decode relies on the fixed width to cut the sum
// off the end.
std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Reads a decimal count followed by the separator; advances pos.
std::optional<std::size_t> ReadCount(std::string_view text, std::size_t& pos, char separator) {
    std::size_t value = 0;
    std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // At most 12 digits, which keeps the value far below the limit of a 64-bit size; a
        // thirteenth makes the count invalid.
        if (pos - start >= 12) return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(text[pos] - '0');
        ++pos;
    }
    // At least one digit and the exact separator are required. From position 0, "12 5" with a
    // space as separator gives 12 and leaves pos at 3, on the 5.
    if (pos == start || pos >= text.size() || text[pos] != separator) return std::nullopt;
    ++pos;
    return value;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened as
// a directory name.
std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string Describe(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

} // namespace

const char* FileOpName(FileOp op) {
    switch (op) {
    case FileOp::Open:
        return "open";
    case FileOp::Write:
        return "write";
    case FileOp::Fsync:
        return "fsync";
    case FileOp::Close:
        return "close";
    case FileOp::Rename:
        return "rename";
    case FileOp::OpenDirectory:
        return "open directory";
    case FileOp::FsyncDirectory:
        return "fsync directory";
    }
    return "?";
}

FilePreferences::FilePreferences(std::string path, FaultHook hook)
    : _path(std::move(path)), _hook(std::move(hook)) {
    // The lock has a file of its own because each write replaces the store with a new file, and a
    // lock on the old one would no longer keep others out. If this open fails, reading still works
    // but Change refuses to write.
    _lockFd = ::open((_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    Load();
}

FilePreferences::~FilePreferences() {
    if (_lockFd >= 0) ::close(_lockFd);
}

// Lengths come before the text, so keys and values may hold spaces, line breaks or any other byte.
// One entry "a" with value "xy" becomes the lines "1", "1 2" and "axy" between the first line and
// the checksum.
std::string FilePreferences::Encode(const std::map<std::string, std::string, std::less<>>& values) {
    std::size_t size = Magic.size() + 32;
    for (const auto& [k, v] : values)
        size += k.size() + v.size() + 32;
    std::string out;
    out.reserve(size);
    out += Magic;
    out += std::to_string(values.size());
    out += '\n';
    for (const auto& [k, v] : values) {
        out += std::to_string(k.size());
        out += ' ';
        out += std::to_string(v.size());
        out += '\n';
        out += k;
        out += v;
        out += '\n';
    }
    // A checksum so that a file damaged on disk is recognised instead of read as other values.
    out += Hex(Fnv1a(out));
    out += '\n';
    return out;
}

// All or nothing: a single mismatch gives nullopt, never a part of the values.
std::optional<std::map<std::string, std::string, std::less<>>>
FilePreferences::Decode(std::string_view text) {
    // 16 hex digits and the line break that Encode puts after them.
    constexpr std::size_t SumLength = 17;
    if (text.size() < Magic.size() + SumLength || text.substr(0, Magic.size()) != Magic) return std::nullopt;
    std::string_view body = text.substr(0, text.size() - SumLength);
    if (text.substr(body.size()) != Hex(Fnv1a(body)) + "\n") return std::nullopt;
    std::size_t pos = Magic.size();
    auto count = ReadCount(body, pos, '\n');
    if (!count) return std::nullopt;
    std::map<std::string, std::string, std::less<>> values;
    for (std::size_t i = 0; i < *count; ++i) {
        auto keyLength = ReadCount(body, pos, ' ');
        if (!keyLength) return std::nullopt;
        auto valueLength = ReadCount(body, pos, '\n');
        if (!valueLength) return std::nullopt;
        // The key is checked first so that the second subtraction cannot wrap below zero. The
        // extra 1 is the line break after the value, which also keeps body[pos] below in range.
        // With 5 bytes left and a key of 2, the value may have 2 at most.
        if (*keyLength > body.size() - pos || *valueLength + 1 > body.size() - pos - *keyLength)
            return std::nullopt;
        std::string key(body.substr(pos, *keyLength));
        pos += *keyLength;
        std::string value(body.substr(pos, *valueLength));
        pos += *valueLength;
        if (body[pos] != '\n') return std::nullopt;
        ++pos;
        // Encode writes each key once, so a repeated key means the text is not one of its own.
        if (!values.emplace(std::move(key), std::move(value)).second) return std::nullopt;
    }
    // Bytes left over after the last entry also make the text invalid.
    if (pos != body.size()) return std::nullopt;
    return values;
}

// Identifies a state of the file without reading it. The inode helps to notice a replacement of
// the same size and time. If stat fails, the stamp stays as it was default-built.
FilePreferences::Stamp FilePreferences::StampOf(const std::string& path) {
    struct stat st;
    Stamp stamp;
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<unsigned long long>(st.st_size);
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec);
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_nsec);
    return stamp;
}

namespace {

// The whole file, or the errno that stopped reading it (ENOENT: there is none).
int ReadWhole(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

} // namespace

void FilePreferences::Load() {
    // Under the lock, so that two processes never both move a damaged file aside.
    const bool locked = Lock();
    // Taken before reading: if the file is replaced in between, the older stamp no longer matches
    // and the next Refresh reads again. Taken afterwards, it would hide the new content.
    const Stamp stamp = StampOf(_path);
    std::string text;
    if (int error = ReadWhole(_path, text)) {
        // No file yet is a normal first start: the store is empty and may be written. Any other
        // error blocks writing, so that a file which exists but cannot be read is not replaced.
        if (error != ENOENT) {
            _readable = false;
            Engine::Log::Error(Describe("Preferences: cannot read " + _path, error));
        }
        _loaded = stamp;
        if (locked) Unlock();
        return;
    }
    if (auto values = Decode(text)) {
        _values = std::move(*values);
        _loaded = stamp;
        if (locked) Unlock();
        return;
    }
    // Damaged on disk: move it aside (never over an earlier copy) and start empty.
    bool moved = false;
    // Nothing is moved without the lock. The names tried are ".unreadable", then ".unreadable.2"
    // up to ".unreadable.16"; a taken name is passed over, and a failed rename ends the search.
    for (int n = 1; locked && n <= 16 && !moved; ++n) {
        std::string aside = _path + ".unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        struct stat st;
        if (::stat(aside.c_str(), &st) == 0) continue;
        moved = ::rename(_path.c_str(), aside.c_str()) == 0;
        if (moved)
            Engine::Log::Error("Preferences: " + _path + " is damaged; kept as " + aside);
        else
            break;
    }
    if (!moved) {
        _readable = false;
        Engine::Log::Error("Preferences: " + _path +
                           " is damaged and could not be moved aside; it is left as it is");
    }
    _loaded = StampOf(_path);
    if (locked) Unlock();
}

// Called before every read and, under the lock, before every change. When nothing has changed it
// costs one stat.
void FilePreferences::Refresh() {
    const Stamp stamp = StampOf(_path);
    if (stamp == _loaded) return;
    std::string text;
    const int error = ReadWhole(_path, text);
    // The file has been removed since, so the values known here go too.
    if (error == ENOENT) {
        _values.clear();
        _loaded = stamp;
        return;
    }
    if (error != 0) return; // keeps what was read before; the next call tries again
    if (auto values = Decode(text)) {
        _values = std::move(*values);
        _loaded = stamp;
    }
    // A file another process left damaged is not read: the values known here stay, and the next
    // write replaces it.
}

// Waits until no other process holds the lock; a signal only restarts the wait.
bool FilePreferences::Lock() {
    if (_lockFd < 0) return false;
    while (::flock(_lockFd, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

void FilePreferences::Unlock() {
    if (_lockFd >= 0) ::flock(_lockFd, LOCK_UN);
}

void FilePreferences::Fail(const std::string& why) {
    _lastError = why;
    Engine::Log::Error("Preferences: " + why + " (" + _path + ")");
}

// The change function edits _values and returns whether there is something to write. If it returns
// false, the file is left alone and the call still counts as a success.
bool FilePreferences::Change(const std::function<bool()>& change) {
    if (!_readable) {
        Fail("the store file could not be read, so it is not written over");
        return false;
    }
    if (!Lock()) {
        Fail(Describe("cannot lock " + _path + ".lock", errno));
        return false;
    }
    // Must come after Lock: the whole file is rewritten from _values, so a stale copy would undo
    // what another process has just written.
    Refresh();
    auto before = _values;
    bool ok = true;
    if (change()) {
        ok = WriteFile();
        if (ok)
            _loaded = StampOf(_path);
        else
            _values = std::move(before);
    }
    Unlock();
    return ok;
}

bool FilePreferences::HasKey(std::string_view key) {
    Refresh();
    return _values.find(key) != _values.end();
}

std::optional<std::string> FilePreferences::Get(std::string_view key) {
    Refresh();
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool FilePreferences::Set(std::string_view key, std::string_view value) {
    return Change([&] {
        _values.insert_or_assign(std::string(key), std::string(value));
        return true;
    });
}

// Deleting a key that is not there succeeds without a write.
bool FilePreferences::Delete(std::string_view key) {
    return Change([&] {
        auto it = _values.find(key);
        if (it == _values.end()) return false;
        _values.erase(it);
        return true;
    });
}

// The values themselves were written by Change; all that can be left over is the directory sync,
// which is tried again here. With nothing pending it returns true at once.
bool FilePreferences::Persist() {
    if (!_readable) {
        _lastError = "the store file could not be read, so it is not written over";
        return false;
    }
    if (_directoryPending) _directoryPending = !SyncDirectory();
    if (_directoryPending) _lastError = "the save folder could not be made durable";
    return !_directoryPending;
}

// Asked before each file operation. A hook that returns false makes the step fail with EIO without
// the system call being made.
bool FilePreferences::Step(FileOp op) {
    if (_hook && !_hook(op)) {
        errno = EIO;
        return false;
    }
    return true;
}

namespace {

// What a failed write means to a player.
std::string Reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EROFS:
    case EACCES:
    case EPERM:
        return "the save folder cannot be written to";
    default:
        return std::string("writing the save file failed (") + std::strerror(error) + ")";
    }
}

} // namespace

// Writes a temporary file, syncs and closes it, then renames it over the store. A reader therefore
// finds the old file or the new one, not half of one. The sync must come before the rename, or a
// power cut could leave the new name on incomplete data.
bool FilePreferences::WriteFile() {
    const std::string text = Encode(_values);
    std::string temp;
    bool created = false;
    // Reads errno before close and unlink can change it. The descriptor is -1 when there is none
    // left to close.
    auto fail = [&](const char* what, int fd) {
        int error = errno;
        if (fd >= 0) ::close(fd);
        // Only the file this process made: another process's temporary file is its own business.
        if (created) ::unlink(temp.c_str());
        Engine::Log::Error(Describe(std::string("Preferences: ") + what + " failed for " + temp, error));
        _lastError = Reason(error);
        return false;
    };

    if (!Step(FileOp::Open)) return fail("open", -1);
    int fd = -1;
    // A name of this process's own; one left by a process that died with the same id is passed over.
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = _path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++_tempCount);
        // O_EXCL makes an existing name fail with EEXIST, and the next count is tried. Any other
        // error would only repeat, so it ends the loop.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("open", -1);
    created = true;
    std::size_t done = 0;
    // write may take only part of the text, so the loop goes on from what is done.
    while (done < text.size()) {
        if (!Step(FileOp::Write)) return fail("write", fd);
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so one is chosen here for the message.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return fail("write", fd);
        done += static_cast<std::size_t>(n);
    }
    if (!Step(FileOp::Fsync) || ::fsync(fd) != 0) return fail("fsync", fd);
    // Here the descriptor is still open and fail must close it. After a real close has failed, on
    // the next line, it must not be closed again, hence -1.
    if (!Step(FileOp::Close)) return fail("close", fd);
    if (::close(fd) != 0) return fail("close", -1);
    if (!Step(FileOp::Rename) || ::rename(temp.c_str(), _path.c_str()) != 0) return fail("rename", -1);
    created = false;
    // The new file is in place and readable; only its durability across a power cut waits for the
    // directory, so a failure here is repeated by Persist rather than reported as a lost write.
    _directoryPending = !SyncDirectory();
    return true;
}

// A rename changes the directory, so the directory needs an fsync of its own before the new name
// is sure to survive a power cut.
bool FilePreferences::SyncDirectory() {
    const std::string dir = DirectoryOf(_path);
    int fd = Step(FileOp::OpenDirectory) ? ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fd < 0) {
        int error = errno;
        Engine::Log::Error(Describe("Preferences: cannot open directory " + dir, error));
        return false;
    }
    bool ok = Step(FileOp::FsyncDirectory) && ::fsync(fd) == 0;
    // Kept before logging and closing, which may change errno.
    int error = errno;
    if (!ok) Engine::Log::Error(Describe("Preferences: fsync of directory " + dir + " failed", error));
    ::close(fd);
    return ok;
}

} // namespace Native
