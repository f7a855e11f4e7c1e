/*
 * Checks that a player record survives the trip into pasteable text and back, and that damaged,
 * foreign or made-up text ends in an error message instead of a record. Encode turns the record
 * from Played into text, a damage function may rewrite that text, and Decode then answers with
 * data or with an error. One test assembles the bytes under the text by hand, to reach a refusal
 * that Encode would not normally lead to. The packing layer is also driven alone, with repeatable
 * noise and junk.
 */
#include "game/player/SaveExport.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "platform/native/OpenSslCrypto.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

// Builds an equal record on each call, so a test can encode one copy and compare the result with
// another.
PlayerData Played() {
    PlayerData d;
    d.Faction = FactionType::Undead;
    d.Currencies[0].Value = BigNumber{999, 412, 7};
    d.Upgrades[3].data[200].data = BigNumber{5};
    d.Flags = {{"tapCount", BigNumber{40}}, {"earnedMoney", BigNumber{1, 2, 3}}};
    d.Soul = BigNumber{12};
    // This is 2040-01-01 00:00 UTC, past the 2'147'483'647 that a signed 32-bit time can hold, so
    // a narrowed time would not come back equal.
    d.LastPlayedTime = 2'208'988'800;
    d.FirstPlay = false;
    return d;
}

TEST(SaveExport, ARecordComesBackExactlyAndTheTextIsShort) {
    Native::OpenSslCrypto crypto;
    const std::string text = SaveExport::Encode(Played(), crypto);
    EXPECT_EQ(text.rfind("VFZTV", 0), 0u);
    // A whole record is about 100 KB of JSON; the text stays short enough to paste anywhere.
    EXPECT_LT(text.size(), 4000u);
    auto decoded = SaveExport::Decode(text, crypto);
    ASSERT_TRUE(decoded.data) << decoded.error;
    EXPECT_TRUE(PlayerDataJson::Write(*decoded.data) == PlayerDataJson::Write(Played()));
    // Wrapped by a mail program or a chat: the same save.
    std::string wrapped;
    // Pieces of 60 characters get two spaces in front and CRLF behind, and substr shortens the
    // last one by itself. Decode therefore has to skip white space before, inside and after the
    // text.
    for (std::size_t i = 0; i < text.size(); i += 60)
        wrapped += "  " + text.substr(i, 60) + "\r\n";
    EXPECT_TRUE(SaveExport::Decode(wrapped, crypto).data);
}

// The damage functions are plain pointers, so the lambdas in the table must not capture anything.
// The name becomes part of the test's name and must be unique and made of letters and digits.
struct BadPaste {
    const char* name;
    std::string (*damage)(const std::string& text);
    const char* error;
};

class SaveExportRefuses : public ::testing::TestWithParam<BadPaste> {};

TEST_P(SaveExportRefuses, ADamagedPasteWithAClearMessage) {
    Native::OpenSslCrypto crypto;
    const std::string text = SaveExport::Encode(Played(), crypto);
    auto decoded = SaveExport::Decode(GetParam().damage(text), crypto);
    EXPECT_FALSE(decoded.data);
    EXPECT_EQ(decoded.error, GetParam().error);
}

// CutShort rounds half the length down to a multiple of 4: of 1004 characters it keeps 502 / 4 * 4
// = 500. Whole base64 groups remain, so the loss has to be noticed after the base64 step.
// CutMidCharacter drops three characters and so leaves a broken group.
INSTANTIATE_TEST_SUITE_P(
    Pastes, SaveExportRefuses,
    ::testing::Values(
        BadPaste{"Empty", [](const std::string&) { return std::string(" \n"); }, "the text is empty"},
        BadPaste{"NotASave", [](const std::string&) { return std::string("hello there"); },
                 "this is not a Thornvale save"},
        BadPaste{"AStoredSave", [](const std::string&) { return std::string("q83vEjRWeJq83vEjRWeJqw=="); },
                 "this is not a Thornvale save"},
        BadPaste{"CutShort",
                 [](const std::string& stored) { return stored.substr(0, stored.size() / 2 / 4 * 4); },
                 "the text is damaged or cut short: copy the whole text again"},
        BadPaste{"CutMidCharacter",
                 [](const std::string& stored) { return stored.substr(0, stored.size() - 3); },
                 "the text is damaged or cut short: copy the whole text again"},
        BadPaste{"OneCharacterChanged",
                 [](const std::string& stored) {
                     std::string d = stored;
                     // The replacement differs from what was there and is still a base64 letter,
                     // so the alphabet alone does not give the damage away.
                     d[d.size() / 2] = d[d.size() / 2] == 'A' ? 'B' : 'A';
                     return d;
                 },
                 "the text is damaged or cut short: copy the whole text again"},
        BadPaste{"NewerFormat",
                 [](const std::string& stored) {
                     Native::OpenSslCrypto c;
                     std::string bytes = *c.Base64Decode(stored);
                     // Byte 4 follows the four-byte tag and holds the format number, which is 1 in
                     // the hand-made save below.
                     bytes[4] = 2;
                     return c.Base64Encode(bytes);
                 },
                 "this save was made by another version of Thornvale (format 2); update the game and try "
                 "again"}),
    [](const auto& paste) { return std::string(paste.param.name); });

TEST(SaveExport, ARecordTheGameCannotReadIsRefusedWithItsReason) {
    Native::OpenSslCrypto crypto;
    const std::string json = R"({"Faction":9})";
    std::string bytes = "TVSV";
    bytes += '\x01';
    // The length comes first, then the checksum of the unpacked JSON, both with the highest byte
    // first. The 13 characters of this JSON give the bytes 0, 0, 0, 13. Both values are right, so
    // the refusal can come only from the record itself.
    for (std::uint32_t v : {static_cast<std::uint32_t>(json.size()), SaveExport::Crc32(json)})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xff);
    bytes += SaveExport::Pack(json);
    auto decoded = SaveExport::Decode(crypto.Base64Encode(bytes), crypto);
    EXPECT_FALSE(decoded.data);
    EXPECT_EQ(decoded.error, "the save inside cannot be read (Faction is 9, out of range)");
}

// The packing gives back every input exactly, and refuses (never overruns on) packed bytes that were
// damaged or made up.
TEST(SaveExport, PackingRoundTripsAndUnpackingNeverTrustsItsInput) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::string> inputs = {"", "a", "abcabcabcabcabcabc", std::string(100'000, '0'),
                                       PlayerDataJson::Write(Played())};
    // About one byte in seven is arbitrary and the others are a, b or c, which mixes repeats with
    // literal bytes. The longest input is more than 16 bits can count (65'535).
    for (int n : {10, 300, 70'000}) {
        std::string noise;
        for (int i = 0; i < n; ++i)
            noise += static_cast<char>(random() % 7 == 0 ? random() : 'a' + random() % 3);
        inputs.push_back(noise);
    }
    for (const std::string& input : inputs) {
        const std::string packed = SaveExport::Pack(input);
        ASSERT_EQ(SaveExport::Unpack(packed, input.size()), input) << "length " << input.size();
        // The empty input is left out because size() - 1 would wrap round to a huge length. For
        // the others, a length one too small or a missing last byte must give no answer, not a
        // partial one.
        if (!input.empty()) {
            EXPECT_EQ(SaveExport::Unpack(packed, input.size() - 1), std::nullopt);
            EXPECT_EQ(SaveExport::Unpack(packed.substr(0, packed.size() - 1), input.size()), std::nullopt);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        std::string junk(random() % 64, '\0');
        for (char& c : junk)
            c = static_cast<char>(random());
        const std::size_t length = random() % 5000;
        // Checked for overruns by the sanitizers; an answer is only ever exactly as long as asked.
        const auto out = SaveExport::Unpack(junk, length);
        EXPECT_TRUE(!out || out->size() == length);
    }
}

// The first two times are midnight UTC and the last is one second before it. A date taken in local
// time would be a day off for zones behind or ahead of UTC.
TEST(SaveExport, FileNameCarriesTheDate) {
    EXPECT_EQ(SaveExport::FileName(0), "thornvale-save-1970-01-01.txt");
    EXPECT_EQ(SaveExport::FileName(1'709'164'800), "thornvale-save-2024-02-29.txt");
    EXPECT_EQ(SaveExport::FileName(2'208'988'800 - 1), "thornvale-save-2039-12-31.txt");
}

} // namespace
