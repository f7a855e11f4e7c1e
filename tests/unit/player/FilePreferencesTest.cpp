/*
 * Tests the key-value store kept in one file: its format, its handling of damage, and what is left
 * on disk when a write fails, the process dies or two processes write at once. Writes go through a
 * temporary file that is renamed over the store, so the tests look both at reloaded values and at
 * leftover temporary files. A hook passed to the constructor is called before the steps of a write
 * and can make one fail or kill the process there. Checks of stored data open a new instance,
 * which shares only the path with the writer.
 */
#include "platform/native/FilePreferences.hpp"
#include "tests/unit/player/TempDirectory.hpp"
#include "tests/unit/player/WriteSteps.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Native::FileOp;
using Native::FilePreferences;

// The temporary files beside the store file, by name.
std::vector<std::string> TempFiles(const std::string& file) {
    std::vector<std::string> found;
    const auto path = std::filesystem::path(file);
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        // A match at position 0 means the name starts with the prefix, so both a bare ".tmp" and
        // longer names such as ".tmp.99999999.1" are found.
        if (name.rfind(path.filename().string() + ".tmp", 0) == 0) found.push_back(name);
    }
    return found;
}

TEST(FilePreferences, KeepsValuesAcrossInstances) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    {
        FilePreferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("save"));
        // The length is given because a plain C string would end at the zero byte, after 15 of the
        // 21 characters.
        EXPECT_TRUE(prefs.Set("save", std::string("line\nbreak and \0 zero", 21)));
        EXPECT_TRUE(prefs.Set("save_Privacy", ""));
        EXPECT_TRUE(prefs.Set("gone", "x"));
        EXPECT_TRUE(prefs.Delete("gone"));
        EXPECT_TRUE(prefs.Persist());
    }
    FilePreferences again(file);
    EXPECT_EQ(again.Get("save"), std::string("line\nbreak and \0 zero", 21));
    EXPECT_EQ(again.Get("save_Privacy"), "");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_TRUE(TempFiles(file).empty());
}

TEST(FilePreferences, FileFormatRefusesEveryDamagedByte) {
    const std::map<std::string, std::string, std::less<>> values{{"a", "1"}, {"key", "some value"}};
    const std::string text = FilePreferences::Encode(values);
    ASSERT_EQ(FilePreferences::Decode(text), values);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string damaged = text;
        // Flips a single bit, turning "a" into "A" for instance, so the damaged text can still
        // look plausible and has to be caught at each position.
        damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
        EXPECT_EQ(FilePreferences::Decode(damaged), std::nullopt) << "byte " << i;
    }
    // One byte short and one byte too many are refused as well, so the format has to know where it
    // ends.
    EXPECT_EQ(FilePreferences::Decode(text.substr(0, text.size() - 1)), std::nullopt);
    EXPECT_EQ(FilePreferences::Decode(text + "x"), std::nullopt);
}

TEST(FilePreferences, MovesADamagedFileAsideWithoutOverwritingAnEarlierCopy) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    TempDirectory::Write(file, "first damage");
    {
        FilePreferences prefs(file);
        // A damaged file does not make the store unusable: it starts empty and accepts new values.
        EXPECT_TRUE(prefs.Readable());
        EXPECT_FALSE(prefs.HasKey("save"));
        EXPECT_TRUE(prefs.Set("save", "fresh"));
    }
    TempDirectory::Write(file, "second damage");
    // Opening the store is enough to move the damaged file. The first copy already holds the plain
    // ".unreadable" name, so this one gets ".2".
    FilePreferences prefs(file);
    EXPECT_EQ(TempDirectory::Read(file + ".unreadable"), "first damage");
    EXPECT_EQ(TempDirectory::Read(file + ".unreadable.2"), "second damage");
}

// One step of a write failing, or the process dying just before it: the file holds exactly the old
// values until the rename, exactly the new ones after it.
class FilePreferencesStep : public ::testing::TestWithParam<Testing::WriteStep> {
protected:
    // Writes the starting state without a hook. The second key is never changed by the tests, so
    // losing it would show that a write dropped unrelated values.
    void SetUp() override {
        FilePreferences prefs(_file);
        ASSERT_TRUE(prefs.Set("save", "old value"));
        ASSERT_TRUE(prefs.Set("other", "untouched"));
        _oldBytes = TempDirectory::Read(_file);
    }
    void ExpectOnDisk(const std::string& value) {
        FilePreferences reloaded(_file);
        EXPECT_EQ(reloaded.Get("save"), value);
        EXPECT_EQ(reloaded.Get("other"), "untouched");
        // Comparing bytes is stricter than comparing values: a file rewritten with the same
        // contents in another form would fail.
        if (value == "old value") {
            EXPECT_EQ(TempDirectory::Read(_file), _oldBytes);
        }
    }

    // Must be declared before _file, whose initializer uses it; members are initialized in
    // declaration order.
    TempDirectory _dir;
    std::string _file = _dir.File("prefs");
    std::string _oldBytes;
};

TEST_P(FilePreferencesStep, FailureIsReportedAndLeavesOldOrNew) {
    // The parameter pairs the step to break with whether the new value is already in the file when
    // that step is reached.
    const auto [op, newInPlace] = GetParam();
    bool failing = true;
    // Returning false makes the step fail. The flag is captured by reference so the test can end
    // the fault later, and op is copied by an init-capture because C++17 lambdas cannot capture a
    // structured binding directly.
    FilePreferences prefs(_file, [&failing, op = op](FileOp step) { return !(failing && step == op); });
    const bool stored = prefs.Set("save", "new value");
    EXPECT_EQ(stored, newInPlace);
    // The value in memory must agree with the file, so a write that failed before the rename
    // leaves the old value readable here too.
    EXPECT_EQ(prefs.Get("save"), newInPlace ? "new value" : "old value");
    if (newInPlace) {
        // Only the directory's fsync is missing: Persist reports it until it succeeds.
        EXPECT_FALSE(prefs.Persist());
        failing = false;
        EXPECT_TRUE(prefs.Persist());
    } else {
        // The failed write was reported by Set and left nothing pending, so there is nothing for
        // Persist to report.
        EXPECT_TRUE(prefs.Persist());
    }
    ExpectOnDisk(newInPlace ? "new value" : "old value");
    // A failed write removes its own temporary file.
    EXPECT_TRUE(TempFiles(_file).empty());
}

TEST_P(FilePreferencesStep, KilledThereLeavesOldOrNew) {
    const auto [op, newInPlace] = GetParam();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FilePreferences prefs(_file, [op = op](FileOp step) {
            // SIGKILL cannot be caught, so no cleanup runs in the child. That is why this test,
            // unlike the one above, does not require temporary files to be gone.
            if (step == op) ::raise(SIGKILL);
            return true;
        });
        prefs.Set("save", "new value");
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the hook never met its step, the child would exit with 3 and fail here instead of passing
    // as a killed write.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
    ExpectOnDisk(newInPlace ? "new value" : "old value");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FilePreferencesStep, Testing::EveryWriteStep(), Testing::WriteStepName);

TEST(FilePreferences, NeverRemovesATemporaryFileItDidNotMake) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    // What a writer that is still busy, or one that died mid-write, has on disk.
    const std::string theirs = file + ".tmp.99999999.1";
    // Both names match the pattern of temporary files, one with a suffix and one without, and
    // neither may be deleted or reused by the write below.
    TempDirectory::Write(theirs, "another process's write");
    TempDirectory::Write(file + ".tmp", "an older version's write");
    FilePreferences prefs(file);
    ASSERT_TRUE(prefs.Set("save", "mine"));
    EXPECT_EQ(TempDirectory::Read(theirs), "another process's write");
    EXPECT_EQ(TempDirectory::Read(file + ".tmp"), "an older version's write");
    EXPECT_EQ(FilePreferences(file).Get("save"), "mine");
}

// Two processes write their own keys into one store as fast as they can for a bounded time; every
// key either of them wrote is in the file at the end, and each one saw the other's keys.
TEST(FilePreferences, TwoProcessesWritingOneStoreLoseNoKey) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    // Fixed before the forks, so both children stop at the same moment and overlap for most of the
    // run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    // Each path ends in _exit, so a child never returns into the parent's loop or runs the test's
    // destructors. The exit code tells a refused Set (4) from a failed report (5).
    auto writer = [&](char name, int out) {
        FilePreferences prefs(file);
        int written = 0;
        while (std::chrono::steady_clock::now() < until) {
            // Keys are numbered from 0, as in a0, a1, a2, so the parent can rebuild the full list
            // from the count alone.
            if (!prefs.Set(std::string(1, name) + std::to_string(written), "value")) ::_exit(4);
            ++written;
        }
        if (::write(out, &written, sizeof written) != sizeof written) ::_exit(5);
        ::_exit(0);
    };
    int counts[2] = {0, 0};
    pid_t children[2];
    int pipes[2][2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(::pipe(pipes[i]), 0);
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) writer(i == 0 ? 'a' : 'b', pipes[i][1]);
        ::close(pipes[i][1]);
    }
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        // Waiting before reading cannot deadlock: a single int fits in the pipe's buffer and stays
        // there after the child has gone.
        ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << i << " status " << status;
        ASSERT_EQ(::read(pipes[i][0], &counts[i], sizeof counts[i]), static_cast<ssize_t>(sizeof counts[i]));
        ::close(pipes[i][0]);
    }
    // With hardly any writes the loss check below would pass without a real contest between the
    // two.
    ASSERT_GT(counts[0], 10);
    ASSERT_GT(counts[1], 10);
    FilePreferences after(file);
    int lost = 0;
    // A writer that saved only its own view of the store would erase the other's latest keys, and
    // they would be counted here.
    for (int i = 0; i < 2; ++i)
        for (int n = 0; n < counts[i]; ++n)
            if (!after.HasKey(std::string(1, i == 0 ? 'a' : 'b') + std::to_string(n))) ++lost;
    EXPECT_EQ(lost, 0) << "of " << counts[0] << " + " << counts[1] << " keys";
    EXPECT_TRUE(TempFiles(file).empty());
}

} // namespace
