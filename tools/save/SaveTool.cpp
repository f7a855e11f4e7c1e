// thornvale save: reads and writes stored saves and export texts for players and support.
#include "game/player/Cryptor.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "game/player/SaveExport.hpp"
#include "platform/native/OpenSslCrypto.hpp"
#include "tools/Command.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: thornvale save decode --device-id ID [--raw] < stored.txt > record.json\n"
    "       thornvale save encode --device-id ID [--verbatim] < record.json > stored.txt\n"
    "       thornvale save check  --device-id ID < stored.txt\n"
    "       thornvale save export --device-id ID < stored.txt > export.txt\n"
    "       thornvale save import --device-id ID < export.txt > stored.txt\n"
    "  decode   the record's JSON as the game loads it (--raw: the decrypted text as stored)\n"
    "  encode   a stored text with a fresh IV (--verbatim: encrypt the text as given once it loads)\n"
    "  check    whether the text loads and which repairs loading makes\n"
    "  export   the export text of a stored save, as the game's \"Export save\" gives it\n"
    "  import   a stored save for the device ID from an export text\n"
    "  --output FILE   write FILE (replaced whole, or left as it was) instead of standard output\n";

// Standard input is read whole; anything larger is not a save.
constexpr std::size_t MaxInput = 64u << 20;
// Error lines quote at most this much of what they were given.
constexpr std::size_t MaxQuote = 80;

// What ParseArguments accepted: command is then one of the five names and deviceId is set, so
// Produce reads both without checking. Without output the result goes to standard output.
struct Options {
    std::string command;
    std::optional<std::string> deviceId;
    std::optional<std::string> output;
    bool raw = false;
    bool verbatim = false;
};

// Options and the command may come in any order, and a repeated option keeps its last value.
// Anything unknown, or an option lacking its value, gives nullopt, which Run answers with the
// usage text.
std::optional<Options> ParseArguments(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--device-id" && i + 1 < args.size()) {
            o.deviceId = args[++i];
        } else if (a == "--output" && i + 1 < args.size() && !args[i + 1].empty()) {
            // An empty file name does not get this far: it falls to the last branch and is
            // refused.
            o.output = args[++i];
        } else if (a == "--raw") {
            o.raw = true;
        } else if (a == "--verbatim") {
            o.verbatim = true;
        } else if (o.command.empty() &&
                   (a == "decode" || a == "encode" || a == "check" || a == "export" || a == "import")) {
            // Taken only while no command is set, so a second command word is refused rather than
            // replacing the first.
            o.command = a;
        } else {
            return std::nullopt;
        }
    }
    if (o.command.empty() || !o.deviceId) return std::nullopt;
    // A flag that would have no effect on the chosen command is refused, not ignored.
    if (o.raw && o.command != "decode") return std::nullopt;
    if (o.verbatim && o.command != "encode") return std::nullopt;
    return o;
}

// One line on standard error, exit status 1. Nothing of the input longer than MaxQuote gets through.
int Fail(const std::string& command, const std::string& reason) {
    std::string line = reason;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "save %s: %s\n", command.c_str(), line.c_str());
    return 1;
}

// Counts bytes: 80 are quoted whole, while 81 give the first 80 and three dots.
std::string Quote(std::string_view text) {
    if (text.size() <= MaxQuote) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, MaxQuote)) + "...\"";
}

std::optional<std::string> ReadInput(std::string& error) {
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        // Tested before appending, so text never grows past the limit; input of exactly MaxInput
        // bytes still passes.
        if (text.size() + n > MaxInput) {
            error = "standard input is larger than 64 MB; a save is far smaller";
            return std::nullopt;
        }
        text.append(buffer, n);
        // fread returns less than asked only at the end or on an error, and ferror tells the two
        // apart after the loop. Input that is an exact multiple of the buffer takes one more read,
        // which returns 0.
        if (n < sizeof buffer) break;
    }
    if (std::ferror(stdin)) {
        error = std::string("cannot read standard input: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Produce ends its results with a newline, so this lets the output of one command be the input
    // of the next. It applies to every command, encode --verbatim included; input of nothing but
    // blanks goes on as an empty text.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

// write may take only part of the bytes, so done moves on by what was taken and the rest is
// offered again. Empty bytes succeed without a call.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing sets no errno; it is reported as a full disk and ends the
            // loop, which could otherwise go round forever.
            error = std::strerror(n == 0 ? ENOSPC : errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file is replaced whole or not at all: a temporary file beside it, fsync, close, rename.
bool WriteFile(const std::string& path, std::string_view bytes, std::string& error) {
    std::string temp;
    int fd = -1;
    // Only a name already in use moves on to the next number, up to 16 of them; any other error
    // would recur with each name and ends the search.
    for (int n = 0; n < 16 && fd < 0; ++n) {
        temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(n);
        // O_EXCL refuses a file that already exists, so another file is never overwritten. The
        // temporary file lies beside the target because rename cannot cross file systems.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string why;
    // From here each step runs only while ok holds, and why keeps the first failure.
    bool ok = WriteAll(fd, bytes, why);
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (ok && ::fsync(fd) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    // The descriptor is closed even after a failed write, but its error counts only if nothing
    // failed earlier.
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    // The only step that touches the target, so a failure before it leaves the old file as it was.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "cannot write " + path + ": " + why;
    }
    return ok;
}

// Standard output, checked to the end: a full disk or a closed pipe is a failure, never a short file
// reported as success.
bool WriteStandardOutput(std::string_view bytes, std::string& error) {
    std::string why;
    if (!WriteAll(STDOUT_FILENO, bytes, why)) {
        error = "cannot write standard output: " + why;
        return false;
    }
    // A file is made durable too; a pipe or a terminal cannot be.
    struct stat st;
    if (::fstat(STDOUT_FILENO, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(STDOUT_FILENO) != 0) {
        error = std::string("cannot write standard output: ") + std::strerror(errno);
        return false;
    }
    // Closing can still report a late write error. Nothing may be printed to standard output after
    // this.
    if (::close(STDOUT_FILENO) != 0) {
        error = std::string("cannot write standard output: ") + std::strerror(errno);
        return false;
    }
    return true;
}

// What the command prints, or the reason it cannot.
std::optional<std::string> Produce(const Options& o, const std::string& input, std::string& error) {
    Native::OpenSslCrypto crypto;
    if (o.command == "encode") {
        // The record is read even with --verbatim, so a text that does not load is never
        // encrypted. Without the flag the record is written out afresh and that text is encrypted.
        auto read = PlayerDataJson::Read(input);
        if (!read.data) {
            error = "not a record: " + read.error;
            return std::nullopt;
        }
        Cryptor cryptor(crypto, *o.deviceId);
        return cryptor.Encrypt(o.verbatim ? input : PlayerDataJson::Write(*read.data)) + "\n";
    }
    if (o.command == "import") {
        // An export text is decoded without the device ID; the ID is used only to encode the
        // stored save that comes out.
        auto decoded = SaveExport::Decode(input, crypto);
        if (!decoded.data) {
            error = decoded.error;
            // Compares the wording itself: if the message in SaveExport changes, this line must
            // follow or the quote is lost.
            if (error == "this is not a Thornvale save") error += ": it begins " + Quote(input);
            return std::nullopt;
        }
        return SaveCodec::Encode(*decoded.data, crypto, *o.deviceId) + "\n";
    }
    // ParseArguments lets raw through only with decode. It returns ahead of the shared Decode
    // below because it wants the decrypted text, not a record.
    if (o.raw) {
        auto text = SaveCodec::DecryptText(input, crypto, *o.deviceId, &error);
        if (!text) return std::nullopt;
        return *text + "\n";
    }
    // The decode, export and check commands all start from the loaded record.
    auto decoded = SaveCodec::Decode(input, crypto, *o.deviceId);
    if (!decoded.data) {
        error = decoded.error;
        return std::nullopt;
    }
    if (o.command == "decode") return PlayerDataJson::Write(*decoded.data) + "\n";
    if (o.command == "export") return SaveExport::Encode(*decoded.data, crypto) + "\n";
    // Only check is left here. A command added to ParseArguments needs its own branch above, or it
    // would print this report.
    std::string out = "loads";
    out += decoded.repairs.empty() ? " as it is\n" : ", with these repairs:\n";
    for (const auto& repair : decoded.repairs)
        out += "  " + repair + "\n";
    return out;
}

// The result is complete in memory before any output is opened or written, so bad input leaves an
// existing output file alone. Returns 2 for wrong arguments and 1, through Fail, for everything
// else that goes wrong.
int Run(const std::vector<std::string>& args) {
    const auto options = ParseArguments(args);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const Options& o = *options;
    // Checked before anything opens a file, which would otherwise get the closed descriptor and
    // take the output.
    if (!o.output && ::fcntl(STDOUT_FILENO, F_GETFD) < 0) return Fail(o.command, "standard output is closed");
    std::string error;
    const auto input = ReadInput(error);
    if (!input) return Fail(o.command, error);
    const auto output = Produce(o, *input, error);
    if (!output) return Fail(o.command, error);
    const bool written =
        o.output ? WriteFile(*o.output, *output, error) : WriteStandardOutput(*output, error);
    if (!written) return Fail(o.command, error);
    return 0;
}

Tools::RegisterCommand reg{{"save", "decode, encode, check, export or import a save (--device-id ID)", Run}};

} // namespace
