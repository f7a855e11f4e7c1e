#include "platform/native/FilePreferences.hpp"
#include "tests/unit/player/TempDirectory.hpp"
#include "tests/unit/player/WriteSteps.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Native::FileOp;
using Native::FilePreferences;

TEST(FilePreferences, KeepsValuesAcrossInstances) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    {
        FilePreferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("save"));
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
    EXPECT_FALSE(TempDirectory::Exists(file + ".tmp"));
}

TEST(FilePreferences, FileFormatRefusesEveryDamagedByte) {
    const std::map<std::string, std::string, std::less<>> values{{"a", "1"}, {"key", "some value"}};
    const std::string text = FilePreferences::Encode(values);
    ASSERT_EQ(FilePreferences::Decode(text), values);
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string damaged = text;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
        EXPECT_EQ(FilePreferences::Decode(damaged), std::nullopt) << "byte " << i;
    }
    EXPECT_EQ(FilePreferences::Decode(text.substr(0, text.size() - 1)), std::nullopt);
    EXPECT_EQ(FilePreferences::Decode(text + "x"), std::nullopt);
}

TEST(FilePreferences, MovesADamagedFileAsideWithoutOverwritingAnEarlierCopy) {
    TempDirectory dir;
    const auto file = dir.File("prefs");
    TempDirectory::Write(file, "first damage");
    {
        FilePreferences prefs(file);
        EXPECT_TRUE(prefs.Readable());
        EXPECT_FALSE(prefs.HasKey("save"));
        EXPECT_TRUE(prefs.Set("save", "fresh"));
    }
    TempDirectory::Write(file, "second damage");
    FilePreferences prefs(file);
    EXPECT_EQ(TempDirectory::Read(file + ".unreadable"), "first damage");
    EXPECT_EQ(TempDirectory::Read(file + ".unreadable.2"), "second damage");
}

// One step of a write failing, or the process dying just before it: the file holds exactly the old
// values until the rename, exactly the new ones after it.
class FilePreferencesStep : public ::testing::TestWithParam<Testing::WriteStep> {
protected:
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
        if (value == "old value") {
            EXPECT_EQ(TempDirectory::Read(_file), _oldBytes);
        }
        EXPECT_FALSE(TempDirectory::Exists(_file + ".tmp"));
    }

    TempDirectory _dir;
    std::string _file = _dir.File("prefs");
    std::string _oldBytes;
};

TEST_P(FilePreferencesStep, FailureIsReportedAndLeavesOldOrNew) {
    const auto [op, newInPlace] = GetParam();
    bool failing = true;
    FilePreferences prefs(_file, [&failing, op = op](FileOp step) { return !(failing && step == op); });
    const bool stored = prefs.Set("save", "new value");
    EXPECT_EQ(stored, newInPlace);
    EXPECT_EQ(prefs.Get("save"), newInPlace ? "new value" : "old value");
    if (newInPlace) {
        // Only the directory's fsync is missing: Persist reports it until it succeeds.
        EXPECT_FALSE(prefs.Persist());
        failing = false;
        EXPECT_TRUE(prefs.Persist());
    } else {
        EXPECT_TRUE(prefs.Persist());
    }
    ExpectOnDisk(newInPlace ? "new value" : "old value");
}

TEST_P(FilePreferencesStep, KilledThereLeavesOldOrNew) {
    const auto [op, newInPlace] = GetParam();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FilePreferences prefs(_file, [op = op](FileOp step) {
            if (step == op) ::raise(SIGKILL);
            return true;
        });
        prefs.Set("save", "new value");
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended with status " << status;
    ExpectOnDisk(newInPlace ? "new value" : "old value");
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FilePreferencesStep, Testing::EveryWriteStep(), Testing::WriteStepName);

} // namespace
