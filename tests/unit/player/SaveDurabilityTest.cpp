// The save over the native file store when a write fails or the process dies during it.
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "platform/native/FilePreferences.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/unit/player/TempDirectory.hpp"
#include "tests/unit/player/WriteSteps.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Native::FileOp;
using Native::FilePreferences;

// Runs a game whose player keeps its save in the given store.
void WithPlayer(FilePreferences& store, const std::function<void(Player&)>& play) {
    Testing::HeadlessHost host;
    host.Runtime().GetServices().preferences = &store;
    play(*Player::Instance());
}

// The gold of the record in the file, or -1 when there is no readable record.
int StoredGold(const std::string& file) {
    FilePreferences store(file);
    auto text = store.Get(Player::GameKey);
    if (!text) return -1;
    Native::OpenSslCrypto crypto;
    auto decoded = SaveCodec::Decode(*text, crypto, Testing::FixedDevice().identifier);
    if (!decoded.data) return -1;
    return BigNumber::GetInt(decoded.data->Currencies[0].Value);
}

class SaveAtEveryStep : public ::testing::TestWithParam<Testing::WriteStep> {
protected:
    void SetUp() override {
        FilePreferences store(_file);
        WithPlayer(store, [](Player& p) {
            p.AddCurrency(BigNumber{100}, CurrencyType::NormalCoin);
            ASSERT_TRUE(p.Save());
        });
        ASSERT_EQ(StoredGold(_file), 100);
    }

    TempDirectory _dir;
    std::string _file = _dir.File("preferences");
};

TEST_P(SaveAtEveryStep, FailingThereLeavesTheOldOrTheNewRecord) {
    const auto [op, newInPlace] = GetParam();
    FilePreferences store(_file, [op = op](FileOp step) { return step != op; });
    WithPlayer(store, [&](Player& p) {
        ASSERT_EQ(BigNumber::GetInt(p.GetCurrencyValue(CurrencyType::NormalCoin)), 100);
        p.AddCurrency(BigNumber{100}, CurrencyType::NormalCoin);
        // Reported as failed either way: before the rename nothing changed, after it the
        // directory is not yet durable.
        EXPECT_FALSE(p.Save());
    });
    EXPECT_EQ(StoredGold(_file), newInPlace ? 200 : 100);
}

TEST_P(SaveAtEveryStep, KilledThereLeavesTheOldOrTheNewRecord) {
    const auto [op, newInPlace] = GetParam();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FilePreferences store(_file, [op = op](FileOp step) {
            if (step == op) ::raise(SIGKILL);
            return true;
        });
        WithPlayer(store, [](Player& p) {
            p.AddCurrency(BigNumber{100}, CurrencyType::NormalCoin);
            p.Save();
        });
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_EQ(StoredGold(_file), newInPlace ? 200 : 100);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveAtEveryStep, Testing::EveryWriteStep(), Testing::WriteStepName);

// A child saves as fast as it can while the parent kills it at moments drawn from a fixed seed.
// Every save left behind must load, and the gold never goes back.
TEST(SaveUnderSigkill, NeverLeavesAnUnreadableSave) {
    TempDirectory dir;
    const std::string file = dir.File("preferences");
    {
        FilePreferences store(file);
        WithPlayer(store, [](Player& p) { ASSERT_TRUE(p.Save()); });
    }
    std::mt19937 random(20240611);
    const int rounds = 24;
    int last = 0;
    int progressed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            FilePreferences store(file);
            WithPlayer(store, [&](Player& p) {
                // Loaded: from here on the parent may kill at any moment.
                const char byte = 1;
                if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
                for (;;) {
                    p.AddCurrency(BigNumber{1}, CurrencyType::NormalCoin);
                    p.Save();
                }
            });
            ::_exit(3);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const int gold = StoredGold(file);
        ASSERT_GE(gold, last) << "round " << round << ": unreadable or older save";
        if (gold > last) ++progressed;
        last = gold;
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(120)) << "bounded in time";
    }
    // The kills landed while saves were being made, not only before the first one.
    EXPECT_GE(progressed, 2);
}

} // namespace
