// thornvale play: plays the real game headless with a strategy and writes what happened as JSON
// lines.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <malloc.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/FactionManager.hpp"
#include "tools/Command.hpp"
#include "tools/play/Driver.hpp"
#include "tools/play/Strategy.hpp"

namespace {

// The defaults in parentheses are only text. The values themselves are set elsewhere, such as the
// strategy in CommandLine and the seed in Session::Options, so a change there needs one here too.
constexpr const char* Usage =
    "usage: thornvale play --faction human|elf|undead|orc [options] > run.jsonl\n"
    "  --hours H              length of the run on the clock, absences included (4)\n"
    "  --seed N               the game's random seed (1)\n"
    "  --strategy NAME        greedy, idle or active (greedy)\n"
    "  --taps-per-second R    taps while tapping, at most 25 (5)\n"
    "  --tap-minutes M        minutes of tapping from the start (greedy 60, idle 10, active all)\n"
    "  --away SCHEDULE        absences, repeated: 16h-play,8h-away (none)\n"
    "  --load FILE            start from this stored save text (needs --device-id)\n"
    "  --save FILE            write the stored save text at the end (needs --device-id)\n"
    "  --device-id ID         the device the save belongs to\n"
    "  --every-frame          run every frame instead of skipping the quiet ones\n"
    "Writes one JSON line per minute of play, one per event and a summary; speed goes to stderr.\n";

// The session's device id has a default of its own, so its value can't tell whether the user gave
// one; deviceGiven records that for the check at the end of Parse.
struct CommandLine {
    Play::RunOptions run;
    std::string strategy = "greedy";
    std::optional<std::string> load, save;
    bool deviceGiven = false;
};

// Compares against the game's own faction names in lower case, so the argument must be lower case
// as well. The search starts at 1, and text that matches no name gives nullopt.
std::optional<FactionType> ParseFaction(const std::string& text) {
    for (int i = 1; i < static_cast<int>(FactionType::Max); ++i) {
        std::string name(FactionManager::GetFactionName(static_cast<FactionType>(i)));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == text) return static_cast<FactionType>(i);
    }
    return std::nullopt;
}

std::optional<double> ParseNumber(const std::string& text) {
    std::istringstream in(text);
    double value = 0;
    // Reading must succeed and also stop at the end of the text, so "4" and "1.5" pass while "4h",
    // "4 " and an empty argument are refused.
    if (!(in >> value) || !in.eof()) return std::nullopt;
    return value;
}

// Returns false so that Parse can report and give up in one statement. The text goes to stderr
// because stdout carries the JSON lines.
bool Fail(const std::string& message) {
    std::fprintf(stderr, "thornvale play: %s\n%s", message.c_str(), Usage);
    return false;
}

// Fills c from left to right, so a repeated option keeps its last value. On false the message has
// been printed already and c may be half filled.
bool Parse(const std::vector<std::string>& args, CommandLine& c) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The one option without a value; it is handled before the check that a further argument
        // follows.
        if (a == "--every-frame") {
            c.run.session.skip = false;
            continue;
        }
        // The last argument lands here whether it is unknown or merely lacks its value, so the
        // message names both cases.
        if (i + 1 >= args.size()) return Fail("'" + a + "' is not an option, or it lacks its value");
        const std::string& v = args[++i];
        if (a == "--faction") {
            auto f = ParseFaction(v);
            if (!f) return Fail("no faction '" + v + "'");
            c.run.faction = *f;
        } else if (a == "--hours" || a == "--seed" || a == "--taps-per-second" || a == "--tap-minutes") {
            auto n = ParseNumber(v);
            if (!n || *n < 0) return Fail(a + " needs a number of 0 or more, not '" + v + "'");
            if (a == "--hours") c.run.hours = *n;
            // The cast drops a fraction: 7.9 gives the seed 7.
            if (a == "--seed") c.run.session.seed = static_cast<std::uint64_t>(*n);
            if (a == "--taps-per-second") c.run.tapsPerSecond = *n;
            if (a == "--tap-minutes") c.run.tapMinutes = *n;
        } else if (a == "--strategy") {
            c.strategy = v;
        } else if (a == "--away") {
            std::string error;
            auto schedule = Play::ParseSchedule(v, error);
            if (!schedule) return Fail(error);
            c.run.away = *schedule;
        } else if (a == "--load") {
            c.load = v;
        } else if (a == "--save") {
            c.save = v;
        } else if (a == "--device-id") {
            c.run.session.deviceId = v;
            c.deviceGiven = true;
        } else {
            return Fail("'" + a + "' is not an option");
        }
    }
    // Checked after the loop so that --device-id may stand before or after --load and --save.
    if ((c.load || c.save) && !c.deviceGiven) return Fail("a save belongs to a device: give --device-id");
    return true;
}

// The game writes its record (a few hundred kilobytes once encoded) every 30 s of play; the heap keeps
// those blocks instead of handing them back to the system and faulting them in again each time.
void KeepHeap() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // The shift by 20 counts in mebibytes: free memory at the top of the heap is kept until it
    // exceeds 256 MiB.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

// For arguments that parse but can't be used. The exit code 2 marks a refused command line, while
// 1 marks a run or a final write that failed.
int Refuse(const std::string& message) {
    Fail(message);
    return 2;
}

// Everything that can be refused is checked before the driver exists, so a bad command line leaves
// stdout empty. The strategy is declared before the driver that uses it and is therefore destroyed
// after it.
int RunPlay(const std::vector<std::string>& args) {
    CommandLine c;
    if (!Parse(args, c)) return 2;
    auto strategy = Play::MakeStrategy(c.strategy);
    if (!strategy) return Refuse("no strategy '" + c.strategy + "'");
    if (c.load) {
        std::ifstream in(*c.load, std::ios::binary);
        if (!in) return Refuse("cannot read " + *c.load);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The --save branch below ends its file with a newline that is not part of the save text.
        // Stripping line ends lets such a file be loaded again with exactly the text that was
        // stored.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // A run from a save needs no --faction; only a new game does.
        c.run.session.save = std::move(text);
    } else if (c.run.faction == FactionType::None) {
        return Refuse("a new game needs --faction");
    }
    // Must come before the first output to std::cout. From here on it buffers apart from C stdio,
    // which suits a long run of JSON lines.
    std::ios::sync_with_stdio(false);
    KeepHeap();
    const auto started = std::chrono::steady_clock::now();
    Play::Driver driver(c.run, *strategy, std::cout);
    const bool ok = driver.Run();
    // Pushes out the JSON written so far, also when the run failed, before any closing message
    // appears on stderr.
    std::cout.flush();
    if (!ok) {
        std::fprintf(stderr, "thornvale play: %s\n", driver.Error().c_str());
        return 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Play::Session& s = driver.GetSession();
    // Clock includes absences and Played does not. A clock of 24 h run in 10 s of real time is
    // reported as 86400 / 10 = 8640 game seconds per second.
    std::fprintf(stderr,
                 "played %.2f h (%.2f h of play) in %.2f s: %.0f game seconds per second; %llu frames run, "
                 "%llu skipped\n",
                 s.Clock() / 3600, s.Played() / 3600, wall, s.Clock() / wall,
                 static_cast<unsigned long long>(s.FramesRun()),
                 static_cast<unsigned long long>(s.FramesSkipped()));
    if (c.save) {
        if (!driver.FinalSave()) {
            std::fprintf(stderr, "thornvale play: the game stored no save\n");
            return 1;
        }
        std::ofstream out(*c.save, std::ios::binary | std::ios::trunc);
        out << *driver.FinalSave() << '\n';
        // The flush forces buffered text out before the state is tested, so a full disk is
        // noticed. A file that failed to open ends here too, because the stream stays failed.
        if (!out.flush()) {
            std::fprintf(stderr, "thornvale play: cannot write %s\n", c.save->c_str());
            return 1;
        }
    }
    return 0;
}

// Nothing here calls RunPlay or uses reg by name; defining this object is what ties the word
// "play" to the function.
Tools::RegisterCommand reg{
    {"play", "plays the game headless with a strategy and prints JSON lines", RunPlay}};

} // namespace
