// thornvale plot: turns the JSON lines of `thornvale play` runs into one SVG chart with gnuplot:
// gold and production over time on a log scale, one line per run, the first purchase of each
// building marked with its number.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/Command.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* Usage =
    "usage: thornvale plot --out docs/balance/NAME.svg [--title TEXT] RUN.jsonl...\n"
    "  One line per run, named after its faction and strategy; the first purchase of each building\n"
    "  is marked with the building's number. Needs gnuplot (tools/thornvale installs gnuplot-nox).\n";

// One input file as the chart needs it. ReadRun fills it and hands it back only with at least one
// entry in minutes and a label; firsts may be empty.
struct Run {
    std::string label;
    // hours on the clock, gold, production per second
    std::vector<std::array<double, 3>> minutes;
    // hours, production after it, building number
    std::vector<std::array<double, 3>> firsts;
};

// Gives the run, or nullopt with the reason in error. One bad line rejects the whole file, so a
// chart is never drawn from part of a run; lines of a type not handled below are passed over.
std::optional<Run> ReadRun(const fs::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    Run run;
    std::set<int> seen;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        // The false turns exceptions off: malformed text comes back as a discarded value, which
        // the next test catches together with non-objects.
        const Json j = Json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("type")) {
            error = path.string() + ":" + std::to_string(number) + ": not a line of thornvale play";
            return std::nullopt;
        }
        const std::string type = j["type"];
        if (type == "minute") {
            // t is in seconds and the chart is in hours: 5400 becomes 1.5.
            run.minutes.push_back(
                {j["t"].get<double>() / 3600, j["gold"].get<double>(), j["production"].get<double>()});
        } else if (type == "purchase" && j["kind"] == "building" && seen.insert(j["id"].get<int>()).second) {
            // insert reports true only for an id not yet in seen, so a second purchase of the same
            // building adds nothing. The kind is tested before the insert, which keeps the ids of
            // other purchases out of the set.
            run.firsts.push_back(
                {j["t"].get<double>() / 3600, j["production"].get<double>(), j["id"].get<double>()});
        } else if (type == "summary") {
            run.label = j["faction"].get<std::string>() + " " + j["strategy"].get<std::string>();
        }
    }
    if (run.minutes.empty()) {
        error = path.string() + " has no minute lines";
        return std::nullopt;
    }
    // Without a summary line the legend uses the file name less its extension: runs/a.jsonl
    // becomes "a".
    if (run.label.empty()) run.label = path.stem().string();
    return run;
}

constexpr std::size_t MaxPoints = 1500;
// The spacing expected between two minute lines, in hours; the gap test in RunPlot measures
// against it.
constexpr double MinuteHours = 1.0 / 60;

// Gnuplot's log scale has no zero: a value below one is drawn at one.
double Positive(double v) {
    return v < 1 ? 1 : v;
}

// Reads each run before writing anything, then writes the data files and a script, runs gnuplot on
// them and removes them. Returns 2 for wrong arguments and 1 for a failure to read, to make the
// work folder or to draw.
int RunPlot(const std::vector<std::string>& args) {
    std::optional<fs::path> out;
    std::string title = "Gold and production";
    std::vector<fs::path> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--title" && i + 1 < args.size()) {
            title = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            // An --out or --title that comes last, with no value after it, also ends here.
            std::fprintf(stderr, "thornvale plot: '%s' is not an option\n%s", args[i].c_str(), Usage);
            return 2;
        } else {
            inputs.emplace_back(args[i]);
        }
    }
    if (!out || inputs.empty()) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    std::vector<Run> runs;
    for (const auto& path : inputs) {
        std::string error;
        auto run = ReadRun(path, error);
        if (!run) {
            std::fprintf(stderr, "thornvale plot: %s\n", error.c_str());
            return 1;
        }
        runs.push_back(std::move(*run));
    }

    // The data and the script go to a folder of their own, removed afterwards.
    std::error_code ec;
    // The process id keeps two charts drawn at the same time out of each other's files.
    const fs::path work = fs::temp_directory_path() / ("thornvale-plot-" + std::to_string(::getpid()));
    fs::create_directories(work, ec);
    if (ec) {
        std::fprintf(stderr, "thornvale plot: cannot make %s\n", work.string().c_str());
        return 1;
    }
    // The index r names the data files here and again in series below, so both places must build
    // the same names. Both streams close at the end of each pass, which puts the data on disk
    // before gnuplot reads it.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::ofstream minutes(work / ("minutes" + std::to_string(r) + ".tsv"));
        const auto& all = runs[r].minutes;
        // Long runs keep about MaxPoints points a line; an absence leaves a gap in it.
        const std::size_t stride = all.size() / MaxPoints + 1;
        // 3000 samples give a stride of 3 and 1000 points; up to 1499 samples are all kept.
        for (std::size_t i = 0; i < all.size(); i += stride) {
            // Kept points normally lie stride minutes apart, and one minute more is tolerated.
            // With stride 1 a step of over 2 minutes writes an empty line, at which gnuplot breaks
            // the curve instead of joining the points across the absence.
            if (i > 0 && all[i][0] - all[i - stride][0] > (stride + 1) * MinuteHours) minutes << '\n';
            minutes << all[i][0] << '\t' << Positive(all[i][1]) << '\t' << Positive(all[i][2]) << '\n';
        }
        // First purchases are not thinned, since each one carries a mark.
        std::ofstream firsts(work / ("firsts" + std::to_string(r) + ".tsv"));
        for (const auto& f : runs[r].firsts)
            firsts << f[0] << '\t' << Positive(f[1]) << '\t' << static_cast<int>(f[2]) << '\n';
    }
    // Makes a double-quoted gnuplot string, in which a backslash starts an escape: a"b becomes
    // "a\"b".
    auto quoted = [](const std::string& s) {
        std::string q = "\"";
        for (char c : s)
            q += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        return q + "\"";
    };
    std::ostringstream gp;
    // The settings hold for both panels; multiplot stacks them in one picture until it is unset.
    // On the y axis %L is the power of ten, so 1000 reads 1e3.
    gp << "set terminal svg size 960,720 font 'sans,13' background rgb 'white'\n"
       << "set output " << quoted(out->string()) << "\n"
       << "set datafile separator '\\t'\n"
       << "set logscale y\nset format y '1e%L'\nset grid ytics xtics lc rgb '#dddddd'\n"
       << "set key bottom right opaque\nset multiplot layout 2,1 title " << quoted(title) << "\n"
       << "set ylabel 'gold held'\nset xlabel ''\n";
    // Adds one plot command with a curve for every run, taking the given column of the minutes
    // file: 2 is gold, 3 is production. All curves must be in one command, because under multiplot
    // a second plot would start the next panel.
    auto series = [&](int column, bool marks) {
        gp << "plot ";
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::string m = (work / ("minutes" + std::to_string(r) + ".tsv")).string();
            // The colour number r + 1 is the same for a run's curve, points and labels and in both
            // panels, so the legend fits throughout.
            gp << (r ? ", " : "") << quoted(m) << " using 1:" << column << " with lines lw " << (marks ? 2 : 1)
               << " lc " << r + 1 << " title " << quoted(runs[r].label);
            if (marks) {
                const std::string f = (work / ("firsts" + std::to_string(r) + ".tsv")).string();
                // The firsts file is drawn twice: as points at hours and production, then with its
                // third column, the building number, as text slightly above each point.
                gp << ", " << quoted(f) << " using 1:2 with points pt 7 ps 0.6 lc " << r + 1 << " notitle"
                   << ", " << quoted(f) << " using 1:2:3 with labels offset 0,0.8 font 'sans,9' tc lt "
                   << r + 1 << " notitle";
            }
        }
        gp << "\n";
    };
    series(2, false);
    // gnuplot keeps labels until they are set again, so they change between the two panels.
    gp << "set ylabel 'production per second'\nset xlabel 'hours on the clock'\n";
    series(3, true);
    gp << "unset multiplot\n";
    const fs::path script = work / "chart.gp";
    // The unnamed stream is destroyed at the end of this statement, so the script is complete
    // before gnuplot opens it.
    std::ofstream(script) << gp.str();

    const std::string command = "gnuplot " + quoted(script.string()) + " 2>&1";
    const int status = std::system(command.c_str());
    // Removed before the status is looked at, so a failed chart leaves no folder behind either.
    fs::remove_all(work, ec);
    if (status != 0) {
        std::fprintf(stderr,
                     "thornvale plot: gnuplot failed (is gnuplot installed? apt-get install gnuplot-nox)\n");
        return 1;
    }
    std::fprintf(stderr, "wrote %s\n", out->string().c_str());
    return 0;
}

Tools::RegisterCommand reg{
    {"plot", "draws the gold and production of play runs as an SVG chart (gnuplot)", RunPlot}};

} // namespace
