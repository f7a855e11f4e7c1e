/*
 * Checks how the formula manager follows remote settings, using a headless host whose settings,
 * device flag and clock the tests control. A test usually obtains the manager, changes a setting,
 * then either delivers the settings by hand or advances the clock so that the manager asks for
 * them. The results are read from the parsed formula, the refresh counter and the captured log.
 */
#include "game/numbers/FormulaManager.hpp"
#include "engine/Log.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gtest/gtest.h>

namespace {

using Code::Mechanics::FormulaManager;
using Engine::LogLevel;

class FormulaManagerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host outlives the log
    // capture.
    Testing::HeadlessHost host;
    Engine::CaptureLog log;

    FormulaManager& Manager() {
        FormulaManager* m = FormulaManager::Instance();
        EXPECT_NE(m, nullptr);
        return *m;
    }
};

TEST_F(FormulaManagerTest, TakesTheFormulaWhenSettingsArrive) {
    FormulaManager& manager = Manager();
    EXPECT_FALSE(manager.upgradeTierFormula.has_value()) << "absent until settings arrive";

    host.remoteSettings.values["UpgradeTierFormula"] = "2x^3+4x+10";
    host.remoteSettings.Deliver(true);
    ASSERT_TRUE(manager.upgradeTierFormula.has_value());
    EXPECT_EQ(manager.upgradeTierFormula->ToString(), "2x^3+4x+10");
    // 2·8 + 4·2 + 10 = 34.
    EXPECT_FLOAT_EQ(manager.upgradeTierFormula->Solve(2.0f), 34.0f);
    EXPECT_EQ(log.Count(LogLevel::Info, "Remote settings got updated."), 1);
}

// The default x^9999 has no coefficient, and a term without a readable one adds nothing, so the
// result is exactly 0 and not a huge power.
TEST_F(FormulaManagerTest, MissingSettingGivesTheDefaultThatIsZeroEverywhere) {
    FormulaManager& manager = Manager();
    host.remoteSettings.Deliver(false);
    ASSERT_TRUE(manager.upgradeTierFormula.has_value());
    EXPECT_EQ(manager.upgradeTierFormula->ToString(), "x^9999");
    EXPECT_EQ(manager.upgradeTierFormula->Solve(3.0f), 0.0f);
}

TEST_F(FormulaManagerTest, DevelopmentBuildsAskForSettingsEverySecond) {
    // Set before the manager is first requested, so that it sees the build type from the start.
    host.device.development = true;
    FormulaManager& manager = Manager();
    host.remoteSettings.values["UpgradeTierFormula"] = "7";
    // The clock reads 0.9, 1.1, 2.1 and then 5.1 s, staying clear of whole seconds so that
    // rounding cannot change the counts of 0, 1, 2 and 5.
    host.Advance(0.9);
    EXPECT_EQ(host.remoteSettings.refreshCount, 0);
    host.Advance(0.2);
    EXPECT_EQ(host.remoteSettings.refreshCount, 1);
    EXPECT_FLOAT_EQ(manager.upgradeTierFormula->Solve(1.0f), 7.0f);

    // An edited formula is picked up within the next second.
    host.remoteSettings.values["UpgradeTierFormula"] = "1x^2";
    host.Advance(1.0);
    EXPECT_EQ(host.remoteSettings.refreshCount, 2);
    EXPECT_FLOAT_EQ(manager.upgradeTierFormula->Solve(3.0f), 9.0f);
    host.Advance(3.0);
    EXPECT_EQ(host.remoteSettings.refreshCount, 5);
}

TEST_F(FormulaManagerTest, ReleaseBuildsNeverAskAgain) {
    host.device.development = false;
    Manager();
    host.Advance(5.0);
    EXPECT_EQ(host.remoteSettings.refreshCount, 0);
}

TEST_F(FormulaManagerTest, StopsListeningWhenDestroyed) {
    FormulaManager& manager = Manager();
    host.Runtime().Destroy(manager.Object());
    host.Step();
    // Existing is used here because the fixture expects Instance to return a manager, which would
    // hide whether the old one is gone.
    EXPECT_EQ(FormulaManager::Existing(), nullptr);
    host.remoteSettings.Deliver(true); // must not reach the destroyed manager
    // The first test shows that a delivery logs this line once, so a count of zero proves that the
    // manager did not react.
    EXPECT_EQ(log.Count(LogLevel::Info, "Remote settings got updated."), 0);
}

} // namespace
