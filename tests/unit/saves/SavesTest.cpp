// What the player sees and does about the save, through the main scene in the headless host: the
// export text carries a game to another device, a damaged save is told and its backup restores, and
// saves that fail are shown until one succeeds.
#include <gtest/gtest.h>

#include <memory>

#include "game/consent/PrivacyConsent.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/GameKey.hpp"
#include "game/player/SaveBackups.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/player/SaveExport.hpp"
#include "game/saves/SaveNotices.hpp"
#include "game/scene/MainScene.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Testing;

namespace {

// Paths of nodes in the scene, as Visible, Click and TextAt take them. Renaming or moving a node
// there means changing it here too.
constexpr const char* Settings = "UI/Windows/SettingsWindow";
constexpr const char* Export = "UI/Windows/ExportWindow";
constexpr const char* Import = "UI/Windows/ImportWindow";
constexpr const char* Backups = "UI/Windows/BackupsWindow";
constexpr const char* Ask = "UI/Windows/AskWindow";
constexpr const char* Notices = "UI/saveNotices";
constexpr const char* Failure = "UI/saveFailureNotice";
constexpr const char* LessonOk = "UI/TutorialPanel/buttonBar/nextButton";

std::string Path(const char* root, const std::string& rest) {
    return std::string(root) + "/" + rest;
}

// Runs the whole game on a made-up device. StartOn fills the store and loads the main scene, the
// tests then click and read through the host, and Restart carries the durable store into a new
// game. Scene, host and consent state are replaced together on each start, so nothing but the
// passed values reaches the next one.
class SavesTest : public ::testing::Test {
protected:
    void SetUp() override { PrivacyConsent::Reset(); }
    void TearDown() override {
        // The scene was built on the host's runtime, so it goes first. The consent state is static
        // and would otherwise reach the next test.
        scene = {};
        host.reset();
        PrivacyConsent::Reset();
    }

    // A game on a device: what its store holds when it starts, its own identifier, its clock.
    void StartOn(MemoryPreferences::Values stored, std::string deviceId = FixedDevice().identifier,
                 std::size_t spare = 0, std::int64_t now = FixedDevice().now) {
        // A test may start several devices in turn, so the game before is taken down here in the
        // same order as in TearDown.
        scene = {};
        host.reset();
        PrivacyConsent::Reset();
        HeadlessHost::Options o;
        // A power of two adds up without rounding: half a second is exactly 16 frames.
        o.frameTime = 1.0 / 32;
        o.unixTime = now;
        host = std::make_unique<HeadlessHost>(o);
        host->device.identifier = std::move(deviceId);
        for (const auto& [key, value] : stored)
            host->preferences.Put(key, value);
        // Without a stored answer the consent question would come up as on a first start, so one
        // is put in. A test that passes its own answer keeps it. This comes before the quota is
        // set, so the answer counts as used space and does not eat into the spare room.
        if (!stored.count(PrivacyConsent::PolicyPrefsKey()))
            host->preferences.Put(PrivacyConsent::PolicyPrefsKey(),
                                  R"({"advertising":2,"wasConsentShown":true})");
        // A store nearly full: this much room beside what it holds.
        if (spare) host->preferences.SetQuota(host->preferences.Used() + spare);
        // The store, identifier and quota must be in place by now, because loading reads the save
        // and may write.
        scene = Game::BuildMainScene(host->Runtime());
        // A failed ASSERT leaves only the function it stands in and needs that function to return
        // void, which is why these helpers return nothing.
        ASSERT_TRUE(host->StepUntil([&] { return scene.loadManager->isGameLoaded; }, 10))
            << "loading never ended";
    }
    // The same device starts again, on its clock, from what its store made durable. StartOn
    // destroys the host, so everything taken from it is copied first.
    void Restart() {
        // Durable values, not current ones: a write that had not yet reached the disk is lost
        // here, as it would be when a process dies. A quota is not carried over, since spare is
        // passed as 0.
        MemoryPreferences::Values stored = host->preferences.Durable();
        std::string deviceId = host->device.identifier;
        const std::int64_t now = host->device.now;
        StartOn(std::move(stored), std::move(deviceId), 0, now);
    }
    // A store with nothing but the main save, encoded for the given device. Decoding takes the
    // identifier too, so it must match the one passed to StartOn.
    static MemoryPreferences::Values Record(const PlayerData& data, const std::string& deviceId) {
        Native::OpenSslCrypto crypto;
        return {{GameKey::Value(), SaveCodec::Encode(data, crypto, deviceId)}};
    }
    static PlayerData ElfWithGold() {
        PlayerData d;
        d.Faction = FactionType::Elf;
        d.FirstPlay = false;
        // The groups of three digits run from the lowest up: 500, 234 and 1 make 1,234,500, which
        // the windows show as 1.23 M gold.
        d.Currencies[0].Value = BigNumber{500, 234, 1};
        d.BuildingsCount[0].data = BigNumber{12};
        d.Soul = BigNumber{3};
        return d;
    }
    // Goes through the top bar as a player would, so it needs a screen that no lesson is holding.
    // The half seconds give the windows time to open.
    void OpenFromSettings(const char* button) {
        ASSERT_TRUE(host->Click("UI/TopBar/settingsButton"));
        host->Advance(0.5);
        ASSERT_TRUE(host->Visible(Settings));
        ASSERT_TRUE(host->Click(Path(Settings, std::string("saves/buttons/") + button)));
        host->Advance(0.5);
    }
    bool LessonHoldsTheScreen() { return scene.tutorial.panel->clickBlocker->ActiveInHierarchy(); }
    // A new game begins with the faction lesson, whose welcome holds the screen until its OK.
    void ReadTheWelcome() {
        ASSERT_TRUE(host->StepUntil([&] { return host->Visible(LessonOk); }, 10)) << "no welcome";
        ASSERT_TRUE(host->Click(LessonOk));
        // The click alone does not end the wait: the blocker has to be gone before a caller can
        // press the settings button.
        ASSERT_TRUE(host->StepUntil([&] { return !LessonHoldsTheScreen(); }, 10))
            << "the lesson still holds the screen";
    }
    // Importing and restoring a backup both ask through this one window, so tests read its
    // description before they accept.
    void Accept() {
        ASSERT_TRUE(host->Visible(Ask));
        ASSERT_TRUE(host->Click(Path(Ask, "acceptButton")));
        host->Advance(0.5);
    }
    // The reference belongs to the present scene. StartOn and Restart replace that scene, so call
    // this again after them instead of keeping the result.
    Player& player() { return *scene.player; }

    // Members are destroyed in reverse order, so declaring the host first lets the scene go before
    // it.
    std::unique_ptr<HeadlessHost> host;
    Game::MainScene scene;
};

TEST_F(SavesTest, AnExportedSaveImportsOnAnotherDeviceWithTheSameGoldAndLevels) {
    // The stored save is tied to the first device's identifier, while the exported text is made
    // without one. That is what lets the text be read on a device with another identifier.
    StartOn(Record(ElfWithGold(), FixedDevice().identifier));
    OpenFromSettings("exportButton");
    ASSERT_TRUE(host->Visible(Export));
    const std::string text = host->TextAt(Path(Export, "exportText"));
    ASSERT_EQ(text.rfind("VFZTV", 0), 0u) << text;
    ASSERT_TRUE(host->Click(Path(Export, "actions/copyButton")));
    // Comparing the whole list also proves that one click copied the text once.
    ASSERT_EQ(host->textTransfer.copied, std::vector<std::string>{text});
    EXPECT_EQ(host->TextAt(Path(Export, "statusText")).rfind("Copied.", 0), 0u);
    ASSERT_TRUE(host->Click(Path(Export, "actions/downloadButton")));
    ASSERT_EQ(host->textTransfer.saved.size(), 1u);
    EXPECT_EQ(host->textTransfer.saved[0].name, "thornvale-save-2023-11-14.txt");
    EXPECT_EQ(host->textTransfer.saved[0].text, text);

    // A fresh device: a new game at the faction choice, then the import.
    StartOn({}, "another-device-with-its-own-identifier");
    ASSERT_EQ(player().Data.Faction, FactionType::None);
    ReadTheWelcome();
    OpenFromSettings("importButton");
    ASSERT_TRUE(host->Visible(Import));
    // The line breaks around the text stand for a careless paste and must not matter.
    ASSERT_TRUE(host->Type(Path(Import, "importInput"), "\n" + text + "\n"));
    ASSERT_TRUE(host->Click(Path(Import, "actions/importButton")));
    host->Advance(0.5);
    EXPECT_EQ(
        host->TextAt(Path(Ask, "description")),
        "Replace your progress with this save (Elf, 1.23 M gold, soul level 3)? Your current save is kept "
        "under Backups.");
    Accept();
    // The headless device counts the request and lets the old game run on, so the notice can be
    // checked before the test restarts it.
    EXPECT_EQ(host->device.restarts, 1);
    EXPECT_TRUE(host->Visible(Path(Notices, "restartNotice")));

    Restart();
    // The restart keeps the second device's identifier, so a readable record here means that the
    // import stored the save encoded for this device and not for the one it came from.
    EXPECT_EQ(player().Data.Faction, FactionType::Elf);
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{500, 234, 1}));
    EXPECT_EQ(player().Data.BuildingsCount[0].data, BigNumber{12});
    EXPECT_FALSE(player().IsNewRecord());
    // The game it replaced is a backup.
    const auto backups = player().Backups();
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(backups[0].faction, FactionType::None);
}

// The status is the reason from SaveExport put into a sentence: "the text is empty" turns into
// "This text cannot be imported: the text is empty."
struct BadImport {
    const char* name;
    std::string text;
    const char* status;
};
// SavesTest is already a gtest Test, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second Test base.
class SavesImportRefuses : public SavesTest, public ::testing::WithParamInterface<BadImport> {};

TEST_P(SavesImportRefuses, WithItsReasonAndChangesNothing) {
    StartOn(Record(ElfWithGold(), FixedDevice().identifier));
    // Kept as raw text, so the comparison at the end covers the stored bytes and not just what
    // they decode to.
    const std::string stored = host->preferences.Current().at(GameKey::Value());
    OpenFromSettings("importButton");
    ASSERT_TRUE(host->Type(Path(Import, "importInput"), GetParam().text));
    ASSERT_TRUE(host->Click(Path(Import, "actions/importButton")));
    host->Advance(0.5);
    EXPECT_EQ(host->TextAt(Path(Import, "statusText")), GetParam().status);
    EXPECT_FALSE(host->Visible(Ask));
    EXPECT_EQ(host->preferences.Current().at(GameKey::Value()), stored);
    EXPECT_EQ(host->device.restarts, 0);
}

// The ten characters of CutShort carry 60 bits, which is 7 whole bytes. The tag, format, length
// and checksum in front of the packed data take 4 + 1 + 4 + 4 = 13, so this text ends inside its
// own header.
INSTANTIATE_TEST_SUITE_P(
    Pastes, SavesImportRefuses,
    ::testing::Values(BadImport{"Nothing", "", "This text cannot be imported: the text is empty."},
                      BadImport{"NotASave", "my gold was 5 K",
                                "This text cannot be imported: this is not a Thornvale save."},
                      BadImport{
                          "CutShort", "VFZTVgEAAQ",
                          "This text cannot be imported: the text is damaged or cut short: copy the whole "
                          "text again."}),
    [](const auto& paste) { return std::string(paste.param.name); });

TEST_F(SavesTest, AFileOpenedForImportIsAskedAboutLikeAPaste) {
    StartOn(Record(ElfWithGold(), FixedDevice().identifier));
    Native::OpenSslCrypto crypto;
    // The faction differs from the stored Elf, so the question shows which of the two records it
    // is about.
    PlayerData orc = ElfWithGold();
    orc.Faction = FactionType::Orc;
    OpenFromSettings("importButton");
    ASSERT_TRUE(host->Click(Path(Import, "actions/openFileButton")));
    // No value stands for a file picker closed without a choice. The window must report that and
    // still let the player open a file afterwards.
    ASSERT_TRUE(host->textTransfer.Pick(std::nullopt));
    host->Step();
    EXPECT_EQ(host->TextAt(Path(Import, "statusText")), "No file was opened.");
    ASSERT_TRUE(host->Click(Path(Import, "actions/openFileButton")));
    ASSERT_TRUE(host->textTransfer.Pick(SaveExport::Encode(orc, crypto)));
    host->Advance(0.5);
    EXPECT_EQ(host->TextAt(Path(Ask, "description")).rfind("Replace your progress with this save (Orc,", 0),
              0u);
}

TEST_F(SavesTest, ADamagedSaveIsToldAndAKeptGoodSaveRestoresAfterTheRestart) {
    StartOn(Record(ElfWithGold(), FixedDevice().identifier));
    ASSERT_TRUE(player().Save()); // the first save of a game is kept as a good backup
    // Copies the store with its backup, then spoils the main save alone, so the next start has a
    // good copy to offer.
    MemoryPreferences::Values stored = host->preferences.Durable();
    stored[GameKey::Value()] = "damaged on the way to the disk";
    StartOn(stored);
    ASSERT_TRUE(player().IsNewRecord());
    ASSERT_TRUE(host->Visible(Path(Notices, "damagedNotice")));
    // The new game's first lesson holds the screen; the kept save restores through it all the same.
    ASSERT_TRUE(host->StepUntil([&] { return host->Visible(LessonOk); }, 10));
    ASSERT_TRUE(LessonHoldsTheScreen());
    EXPECT_EQ(host->TextAt(Path(Notices, "damagedNotice/text")),
              "Your saved game could not be read, so a new game has started. The damaged save is kept under "
              "Settings, Backups.");
    ASSERT_TRUE(host->Click(Path(Notices, "damagedNotice/actions/backupsButton")));
    host->Advance(0.5);
    ASSERT_TRUE(host->Visible(Backups));
    EXPECT_EQ(host->TextAt(Path(Backups, "list/BackupItem[0]/texts/title")), "Damaged save");
    // A save that cannot be read has nothing to restore, so it can only be downloaded. The good
    // backup comes second, and the check for a third entry shows that the list ends there.
    EXPECT_FALSE(host->Visible(Path(Backups, "list/BackupItem[0]/restoreButton")));
    EXPECT_TRUE(host->Visible(Path(Backups, "list/BackupItem[0]/downloadButton")));
    EXPECT_EQ(host->TextAt(Path(Backups, "list/BackupItem[1]/texts/title")), "Saved just now");
    EXPECT_EQ(host->TextAt(Path(Backups, "list/BackupItem[1]/texts/details")),
              "Elf, 1.23 M gold, soul level 3");
    EXPECT_FALSE(host->Visible(Path(Backups, "list/BackupItem[2]")));
    ASSERT_TRUE(host->Click(Path(Backups, "list/BackupItem[0]/downloadButton")));
    ASSERT_EQ(host->textTransfer.saved.size(), 1u);
    // The download hands out the stored text as it was found, not an export made from a record.
    EXPECT_EQ(host->textTransfer.saved[0].text, "damaged on the way to the disk");

    ASSERT_TRUE(host->Click(Path(Backups, "list/BackupItem[1]/restoreButton")));
    host->Advance(0.5);
    EXPECT_EQ(
        host->TextAt(Path(Ask, "description")),
        "Restore this backup (Elf, 1.23 M gold, soul level 3)? Your current save is kept under Backups.");
    // The question was reached and can be answered while the lesson is still blocking the rest of
    // the screen.
    EXPECT_TRUE(LessonHoldsTheScreen());
    Accept();
    ASSERT_EQ(host->device.restarts, 1);
    Restart();
    EXPECT_FALSE(player().IsNewRecord());
    EXPECT_EQ(player().Data.Faction, FactionType::Elf);
    EXPECT_EQ(player().GetCurrencyValue(CurrencyType::NormalCoin), (BigNumber{500, 234, 1}));
    // The restored save was read normally, so the new start has no damage to report.
    EXPECT_FALSE(host->Visible(Path(Notices, "damagedNotice")));
}

TEST_F(SavesTest, ADamagedSaveWithoutRoomForItsBackupIsOfferedForDownloadAndTheGameSaves) {
    MemoryPreferences::Values stored;
    // Replacing these 300,000 characters with a small record frees room, so 4,000 spare is enough
    // for the new save. A backup would need about another 300,000 beside the original and cannot
    // fit.
    stored[GameKey::Value()] = std::string(300'000, '#');
    // Room to replace the save and keep the device's few small keys, none to keep a copy of it.
    StartOn(stored, FixedDevice().identifier, 4000);
    ASSERT_TRUE(host->Visible(Path(Notices, "damagedNotice")));
    EXPECT_NE(
        host->TextAt(Path(Notices, "damagedNotice/text")).find("There is no room to keep the damaged save"),
        std::string::npos);
    // Pausing makes the game save, which here overwrites the damaged text under the main key.
    host->Pause(true);
    host->Pause(false);
    EXPECT_TRUE(SaveCodec::Decode(host->preferences.Current().at(GameKey::Value()), host->crypto,
                                  host->device.identifier)
                    .data)
        << "the new game's save went ahead";
    EXPECT_FALSE(host->Visible(std::string(Failure)));
    ASSERT_TRUE(host->Click(Path(Notices, "damagedNotice/actions/okButton")));
    host->Step();
    EXPECT_FALSE(host->Visible(Path(Notices, "damagedNotice")));
    ReadTheWelcome();
    OpenFromSettings("backupsButton");
    EXPECT_EQ(host->TextAt(Path(Backups, "list/BackupItem[0]/texts/title")),
              "Damaged save (not stored: download it now)");
    // The save above has already replaced this text in the store, so the full download shows that
    // the game still holds it in memory. Closing the notice did not discard it.
    ASSERT_TRUE(host->Click(Path(Backups, "list/BackupItem[0]/downloadButton")));
    ASSERT_EQ(host->textTransfer.saved.size(), 1u);
    EXPECT_EQ(host->textTransfer.saved[0].text, stored[GameKey::Value()]);
}

// A tab killed while playing gets no pause: the autosaves have taken the time, so the next start
// is away only since the last of them, not since the session began.
TEST_F(SavesTest, AGameKilledWithoutAPauseIsAwayOnlySinceItsLastAutosave) {
    PlayerData orc;
    orc.Faction = FactionType::Orc;
    orc.FirstPlay = false;
    orc.BuildingsCount[3].data = BigNumber{20}; // 1,000 gold a second, 100 while away
    orc.LastPlayedTime = FixedDevice().now;
    StartOn(Record(orc, FixedDevice().identifier));
    auto durableSave = [&] { return host->preferences.Durable().at(GameKey::Value()); };
    // The wall clock and the frame time are moved separately, and both are needed. The clock goes
    // first, so an autosave during this second carries the same time that the loop below reads.
    auto playSecond = [&] {
        host->AddWallClock(1);
        host->Advance(1.0);
    };
    // Three minutes of play; the clock of the last autosave.
    std::string lastSave = durableSave();
    std::int64_t savedAt = 0;
    int autosaves = 0;
    // An autosave is noticed by a change in the durable save, looked at once a second. Five in 180
    // s means one at least every 36 s on average.
    for (int s = 0; s < 180; ++s) {
        playSecond();
        if (durableSave() == lastSave) continue;
        lastSave = durableSave();
        savedAt = host->device.now;
        ++autosaves;
    }
    ASSERT_GE(autosaves, 5);
    // Plays on until exactly ten seconds lie between the last autosave and the kill. The next
    // check makes sure that no newer autosave slipped in, which would shorten the time away.
    while (host->device.now < savedAt + 10)
        playSecond();
    ASSERT_EQ(durableSave(), lastSave) << "no autosave in the last ten seconds";
    const auto killed = SaveCodec::Decode(lastSave, host->crypto, host->device.identifier);
    ASSERT_TRUE(killed.data);
    EXPECT_EQ(killed.data->LastPlayedTime, savedAt);

    // Killed now (no pause, no quit); back 1,000 s later.
    host->AddWallClock(1000);
    Restart();
    // The window comes up only after this delay, so the test waits slightly past it.
    host->Advance(GameManager::OfflineCheckDelay + 0.1);
    const std::string welcome = "UI/Windows/WelcomeAgainWindow";
    ASSERT_TRUE(host->Visible(welcome));
    EXPECT_EQ(host->TextAt(welcome + "/awayText"), "You were away for 16 m 50 s.");
    EXPECT_EQ(host->TextAt(welcome + "/earnMoneyText"), "+ 89.00 K  Gold\n");
}

TEST_F(SavesTest, FailingSavesAreShownUntilOneSucceedsAndTheNoticeOpensTheExport) {
    StartOn(Record(ElfWithGold(), FixedDevice().identifier));
    EXPECT_FALSE(host->Visible(std::string(Failure)));
    host->preferences.SetFailureReason("the browser's storage is full");
    // The history holds the operations done so far, so its size plus one is the next operation.
    // That one and those after it fail until ClearFaults.
    host->preferences.FailFrom(host->preferences.History().size() + 1);
    host->Pause(true);
    ASSERT_TRUE(host->Visible(std::string(Failure)));
    EXPECT_EQ(host->TextAt(Path(Failure, "text")),
              UI::SaveNotices::FailureText("the browser's storage is full"));
    host->Pause(false);
    // The export is made from the running game, so it still works while the store refuses to
    // write.
    ASSERT_TRUE(host->Click(Path(Failure, "exportButton")));
    host->Advance(0.5);
    EXPECT_TRUE(host->Visible(Export));
    EXPECT_EQ(host->TextAt(Path(Export, "exportText")).rfind("VFZTV", 0), 0u);
    host->Advance(5);
    EXPECT_TRUE(host->Visible(std::string(Failure))) << "it stays while saves fail";

    host->preferences.ClearFaults();
    // One save that succeeds takes the notice away at once, while the game is still paused.
    host->Pause(true);
    EXPECT_FALSE(host->Visible(std::string(Failure)));
}

} // namespace
