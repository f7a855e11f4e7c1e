/*
 * Checks how saves are encrypted and encoded, using vectors from a JSON file and inputs written
 * here. The vector tests build a Cryptor from each entry's device id and compare results as hex or
 * base64, so a mismatch prints legibly. Stored text is base64 over the IV followed by the
 * ciphertext. A given IV makes encryption repeatable; where the IV is drawn afresh, only
 * decrypting can show that the text survived.
 */
#include "game/player/Cryptor.hpp"
#include "game/player/SaveCodec.hpp"
#include "platform/native/OpenSslCrypto.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

nlohmann::json Vectors() {
    std::ifstream in(THORNVALE_VECTORS_DIR "/cryptor.json");
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns bad JSON into a discarded value, and a file that did not
    // open gives empty text, which ends the same way.
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "tests/vectors/cryptor.json";
    return j;
}

// Reads two digits per byte, so "0aff" gives the bytes 10 and 255. An odd last digit is dropped,
// and the i + 1 form keeps an empty string from underflowing the bound.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The bytes must be unsigned: a negative char would index before the digit table. 0xAF splits
    // into 10 and 15, giving "af".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(Cryptor, MatchesTheSharedVectors) {
    Native::OpenSslCrypto crypto;
    const auto vectors = Vectors();
    // A loop over an empty list would pass without checking anything, so a minimum count is
    // required first.
    ASSERT_GE(vectors["cases"].size(), 10u);
    for (const auto& c : vectors["cases"]) {
        const auto id = c["deviceId"].get<std::string>();
        const auto plain = c["plaintext"].get<std::string>();
        SCOPED_TRACE("id \"" + id + "\", text \"" + plain + "\"");
        Cryptor cryptor(crypto, id);
        EXPECT_EQ(Hex(cryptor.Key()), c["keyHex"].get<std::string>());
        const std::string bytes = cryptor.EncryptBytes(plain, FromHex(c["ivHex"].get<std::string>()));
        // The IV leads the output and is skipped here; the base64 comparison below covers it
        // together with the ciphertext.
        EXPECT_EQ(Hex(std::string_view(bytes).substr(Cryptor::IvBytes)), c["cipherHex"].get<std::string>());
        EXPECT_EQ(crypto.Base64Encode(bytes), c["stored"].get<std::string>());
        EXPECT_EQ(cryptor.Decrypt(c["stored"].get<std::string>()), plain);
    }
}

TEST(Cryptor, RefusesWhatCannotBeRead) {
    Native::OpenSslCrypto crypto;
    const auto vectors = Vectors();
    ASSERT_GE(vectors["failures"].size(), 5u);
    for (const auto& f : vectors["failures"]) {
        const auto stored = f["stored"].get<std::string>();
        SCOPED_TRACE(stored);
        Cryptor cryptor(crypto, f["deviceId"].get<std::string>());
        // Starts at None, so the reason compared below has to come from Decrypt.
        Cryptor::Error error = Cryptor::Error::None;
        EXPECT_EQ(cryptor.Decrypt(stored, &error), std::nullopt);
        EXPECT_STREQ(Cryptor::ErrorText(error), f["reason"].get<std::string>().c_str());
    }
}

TEST(Cryptor, ReadsTheSavesEveryHostWrote) {
    Native::OpenSslCrypto crypto;
    const auto vectors = Vectors();
    std::vector<std::string> writers;
    // A file without this list gives an empty loop rather than an exception, and the check of the
    // writers at the end then fails.
    for (const auto& s : vectors.value("crossSaves", nlohmann::json::array())) {
        writers.push_back(s["writer"].get<std::string>());
        Cryptor cryptor(crypto, s["deviceId"].get<std::string>());
        EXPECT_EQ(cryptor.Decrypt(s["stored"].get<std::string>()), s["json"].get<std::string>())
            << writers.back();
        // And the game loads it as a record.
        const auto decoded =
            SaveCodec::Decode(s["stored"].get<std::string>(), crypto, s["deviceId"].get<std::string>());
        EXPECT_TRUE(decoded.data) << writers.back() << ": " << decoded.error;
    }
    std::sort(writers.begin(), writers.end());
    // Sorting makes file order irrelevant, but a missing, extra or repeated writer still fails.
    EXPECT_EQ(writers, (std::vector<std::string>{"native", "web"}));
}

TEST(Cryptor, EveryWriteDrawsAFreshIv) {
    Native::OpenSslCrypto crypto;
    Cryptor cryptor(crypto, "device-7");
    const std::string json = R"({"Faction":3})";
    const auto a = cryptor.Encrypt(json);
    const auto b = cryptor.Encrypt(json);
    EXPECT_NE(a, b);
    EXPECT_EQ(cryptor.Decrypt(a), json);
    EXPECT_EQ(cryptor.Decrypt(b), json);
    // The key depends on the device id, so text written under one id must not open under another.
    EXPECT_EQ(Cryptor(crypto, "device-8").Decrypt(a), std::nullopt);
}

TEST(Base64, RoundTripsEveryLengthAndRefusesNonCanonicalText) {
    Native::OpenSslCrypto crypto;
    std::string bytes;
    for (int n = 0; n < 70; ++n) {
        const auto text = crypto.Base64Encode(bytes);
        // Each started group of three bytes takes four characters: 3 bytes give 4, 4 bytes give 8,
        // none give 0.
        EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        EXPECT_EQ(crypto.Base64Decode(text), bytes);
        bytes += static_cast<char>(n * 37 + 11);
    }
    EXPECT_EQ(crypto.Base64Encode("Thornvale"), "VGhvcm52YWxl");
    // Besides bad lengths, padding and characters, "QR==" is refused because R leaves non-zero
    // bits (0001) behind the single byte; the canonical form is "QQ==".
    for (const char* bad :
         {"A", "AB=", "A===", "=AAA", "AA=A", "QR==", "QUI=x", "QUJ ", "QUJD\n", "QUJDRA", "QUJ\xC3"})
        EXPECT_EQ(crypto.Base64Decode(bad), std::nullopt) << bad;
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The second string is split because a hex escape takes in following hex digits, and the "e"
    // would join \x9F. The overlong pair would spell "/" (0x2F) in two bytes, the surrogate is
    // U+D800, and the entries ending early lack continuation bytes.
    const Case cases[] = {
        {"plain", true},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         true},
        {"\xE8\xAE\xBE", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xFF", false},
        {"\xE8\xAE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
}

} // namespace
