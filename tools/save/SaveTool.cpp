// thornvale save: reads and writes stored saves for players and support.
#include "game/player/Cryptor.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "platform/native/OpenSslCrypto.hpp"
#include "tools/Command.hpp"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: thornvale save decode --device-id ID [--raw] < stored.txt > record.json\n"
    "       thornvale save encode --device-id ID [--verbatim] < record.json > stored.txt\n"
    "       thornvale save check  --device-id ID < stored.txt\n"
    "  decode   the record's JSON as the game loads it (--raw: the decrypted text as stored)\n"
    "  encode   a stored text with a fresh IV (--verbatim: encrypt the text as given once it loads)\n"
    "  check    whether the text loads and which repairs loading makes\n";

struct Options {
    std::string command;
    std::optional<std::string> deviceId;
    bool raw = false;
    bool verbatim = false;
};

std::optional<Options> ParseArguments(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--device-id" && i + 1 < args.size()) {
            o.deviceId = args[++i];
        } else if (a == "--raw") {
            o.raw = true;
        } else if (a == "--verbatim") {
            o.verbatim = true;
        } else if (o.command.empty() && (a == "decode" || a == "encode" || a == "check")) {
            o.command = a;
        } else {
            return std::nullopt;
        }
    }
    if (o.command.empty() || !o.deviceId) return std::nullopt;
    if (o.raw && o.command != "decode") return std::nullopt;
    if (o.verbatim && o.command != "encode") return std::nullopt;
    return o;
}

std::string ReadInput() {
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

int Fail(const std::string& command, const std::string& reason) {
    std::string line = reason;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "save %s: %s\n", command.c_str(), line.c_str());
    return 1;
}

int Run(const std::vector<std::string>& args) {
    const auto options = ParseArguments(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const Options& o = *options;
    Native::OpenSslCrypto crypto;
    const std::string input = ReadInput();

    if (o.command == "encode") {
        auto read = PlayerDataJson::Read(input);
        if (!read.data) return Fail(o.command, "not a record: " + read.error);
        Cryptor cryptor(crypto, *o.deviceId);
        std::cout << cryptor.Encrypt(o.verbatim ? input : PlayerDataJson::Write(*read.data)) << '\n';
        return 0;
    }
    if (o.raw) {
        std::string error;
        auto text = SaveCodec::DecryptText(input, crypto, *o.deviceId, &error);
        if (!text) return Fail(o.command, error);
        std::cout << *text << '\n';
        return 0;
    }
    auto decoded = SaveCodec::Decode(input, crypto, *o.deviceId);
    if (!decoded.data) return Fail(o.command, decoded.error);
    if (o.command == "decode") {
        std::cout << PlayerDataJson::Write(*decoded.data) << '\n';
        return 0;
    }
    std::cout << "loads";
    std::cout << (decoded.repairs.empty() ? " as it is\n" : ", with these repairs:\n");
    for (const auto& repair : decoded.repairs)
        std::cout << "  " << repair << '\n';
    return 0;
}

Tools::RegisterCommand reg{{"save", "decode, encode or check a stored save (--device-id ID)", Run}};

} // namespace
