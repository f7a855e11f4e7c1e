/*
 * Checks where the device identifier comes from: a string given to the constructor wins, otherwise
 * the first line of /etc/machine-id is used.
 */
#include "platform/native/NativeDevice.hpp"
#include "game/player/Cryptor.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

namespace {

TEST(NativeDevice, ASettingWinsOverTheMachineId) {
    Native::NativeDevice device(std::string("support-device"));
    EXPECT_EQ(device.UniqueIdentifier(), "support-device");
    // The two clock readings happen at slightly different moments, so a gap of up to 2 seconds is
    // accepted.
    EXPECT_LE(std::abs(device.UnixTime() - static_cast<std::int64_t>(std::time(nullptr))), 2);
}

TEST(NativeDevice, TheMachineIdIsReadWithoutItsLineBreak) {
    std::ifstream in("/etc/machine-id");
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) GTEST_SKIP() << "no /etc/machine-id here";
    Native::NativeDevice device;
    EXPECT_EQ(device.UniqueIdentifier(), line);
    // The usual machine id is 32 hex digits: exactly a whole key, nothing padded.
    if (line.size() == 32) {
        EXPECT_EQ(Cryptor::DeriveKey(device.UniqueIdentifier()), line);
    }
}

} // namespace
