// A second, small module for the browser tests: it runs the web services of this folder against
// the page's services and answers what they returned, so a test can compare it with what it
// expects (crypto vectors, stored values, the clock). It is not part of the game's site.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/web/src/PendingRequests.hpp"
#include "platform/web/src/WebCrypto.hpp"
#include "platform/web/src/WebDevice.hpp"
#include "platform/web/src/WebLogSink.hpp"
#include "platform/web/src/WebPreferences.hpp"
#include "platform/web/src/WebRemoteSettings.hpp"

namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += Digits[b >> 4];
        out += Digits[b & 15];
    }
    return out;
}

std::string FromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

nlohmann::json Optional(const std::optional<std::string>& v, bool asHex = false) {
    if (!v) return nullptr;
    return asHex ? Hex(*v) : *v;
}

std::string g_answer;

} // namespace

extern "C" {

// input: {"cases": [{"keyHex", "ivHex", "plaintext", "cipherHex", "stored"}...], "text": "..."}
EMSCRIPTEN_KEEPALIVE const char* tv_check(const char* input, std::uint32_t length) {
    static Web::WebLogSink log;
    Engine::Log::SetSink(&log);
    auto in = nlohmann::json::parse(std::string_view(input, length), nullptr, false);
    if (in.is_discarded()) return "{\"error\": \"unreadable input\"}";

    Web::WebPreferences prefs;
    Web::WebCrypto crypto;
    nlohmann::json out;

    // Preferences: text with a line break, a NUL and characters beyond ASCII, kept exactly.
    std::string text = in.value("text", std::string{});
    text += std::string("\0end", 4);
    out["prefs"] = {
        {"set", prefs.Set("check.text", text)},
        {"get", Optional(prefs.Get("check.text"), true)},
        {"has", prefs.HasKey("check.text")},
        {"delete", prefs.Delete("check.text")},
        {"afterDelete", Optional(prefs.Get("check.text"))},
        {"persist", prefs.Persist()},
    };
    out["textHex"] = Hex(text);

    nlohmann::json cases = nlohmann::json::array();
    for (const auto& c : in["cases"]) {
        std::string key = FromHex(c.value("keyHex", std::string{}));
        std::string iv = FromHex(c.value("ivHex", std::string{}));
        std::string plain = c.value("plaintext", std::string{});
        std::string cipher = crypto.EncryptAes256Cbc(key, iv, plain);
        std::string wrongKey = key;
        wrongKey[0] = static_cast<char>(wrongKey[0] ^ 1);
        cases.push_back({
            {"cipherHex", Hex(cipher)},
            {"decrypted", Optional(crypto.DecryptAes256Cbc(key, iv, cipher))},
            {"stored", crypto.Base64Encode(iv + cipher)},
            {"decodedHex", Optional(crypto.Base64Decode(c.value("stored", std::string{})), true)},
            {"wrongKey", Optional(crypto.DecryptAes256Cbc(wrongKey, iv, cipher), true)},
        });
    }
    out["cases"] = cases;
    out["badBase64"] = {Optional(crypto.Base64Decode("abc")), Optional(crypto.Base64Decode("ab=c")),
                        Optional(crypto.Base64Decode("QQ=="), true)};
    std::string r1 = crypto.RandomBytes(40), r2 = crypto.RandomBytes(40);
    out["random"] = {r1.size(), r2.size(), r1 != r2};
    out["shortKey"] = Hex(crypto.EncryptAes256Cbc("short", std::string(16, 'i'), "x"));

    // The device identifier is made once and kept in the store; a new device object reads it back.
    Web::WebDevice device(prefs, crypto);
    std::string id = device.UniqueIdentifier();
    Web::WebDevice again(prefs, crypto);
    out["device"] = {
        {"id", id},
        {"same", device.UniqueIdentifier() == id},
        {"stored", Optional(prefs.Get(Web::WebDevice::IdentifierKey))},
        {"reread", again.UniqueIdentifier()},
        {"now", device.UnixTime()},
        {"development", device.IsDevelopmentBuild()},
    };

    Web::WebRemoteSettings remote;
    out["remote"] = {remote.GetString("UpgradeTierFormula", "default"),
                     remote.GetString("NoSuchKey", "default"), remote.HasKey("NoSuchKey")};

    // The page's answers to requests (adverts, analytics, the consent dialog): each reaches its own
    // callback once, in whatever order they come; a repeated or unknown answer reaches none, and a
    // callback may make the next request.
    Web::PendingRequests<std::function<void(int)>> pending("Pending check");
    std::vector<std::string> answered;
    const int first =
        pending.Add([&](int request) { answered.push_back("first " + std::to_string(request)); });
    const int second = pending.Add([&](int request) {
        answered.push_back("second " + std::to_string(request));
        const int third = pending.Add([&](int next) { answered.push_back("third " + std::to_string(next)); });
        if (auto done = pending.Take(third)) done(third);
    });
    for (int request : {second, first, first, 99})
        if (auto done = pending.Take(request)) done(request);
    out["pending"] = {{"answered", answered}, {"waiting", pending.Waiting()}};

    g_answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return g_answer.c_str();
}

} // extern "C"
