#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/numbers/MoneyProto.hpp"

namespace Data {

using Json = nlohmann::ordered_json;

// One thing a catalogue file got wrong, named by file and entry so a designer can find it.
struct Problem {
    std::string file;
    std::string entry;
    std::string message;
    std::string Text() const;
};

// The catalogue files compiled into the game (everything under data/), by path relative to data/.
std::optional<std::string_view> File(std::string_view path);
std::vector<std::string> Files(std::string_view prefix = {});

// Reads one catalogue file. Every accessor checks presence, type and range and records a Problem
// instead of failing, so one pass reports everything wrong with a file. A loader uses what it read
// only when Ok() is true.
class Reader {
public:
    // Parses the named embedded file; a missing file or bad JSON is a problem of its own.
    explicit Reader(std::string path);
    // Parses text given directly (tests, tools).
    Reader(std::string path, std::string_view text);

    bool Ok() const { return _problems.empty(); }
    const std::string& Path() const { return _path; }
    const std::vector<Problem>& Problems() const { return _problems; }
    const Json& Root() const { return _root; }

    void Fail(std::string_view entry, std::string message);

    // The array at key of an object; empty (and a problem) when absent or not an array.
    const Json& Array(const Json& object, std::string_view key, std::string_view entry);
    const Json& Object(const Json& object, std::string_view key, std::string_view entry);
    std::string String(const Json& object, std::string_view key, std::string_view entry);
    std::string OptionalString(const Json& object, std::string_view key, std::string_view fallback);
    // nullopt (and a problem) when absent, of another type or outside min..max.
    std::optional<std::int64_t> Int(const Json& object, std::string_view key, std::string_view entry,
                                    std::int64_t min, std::int64_t max);
    std::optional<float> Float(const Json& object, std::string_view key, std::string_view entry, float min,
                               float max);
    bool Bool(const Json& object, std::string_view key, std::string_view entry, bool fallback);
    // An amount written {"value": 3.5, "postfix": "K"} (no postfix: none): nullopt (and a problem)
    // when the value is absent or outside min..max, or the postfix is not a group name.
    std::optional<MoneyProto> Money(const Json& amount, std::string_view entry, float min, float max);
    // Fails when a value is seen twice (ids, names).
    void Unique(std::vector<std::string>& seen, const std::string& value, std::string_view entry,
                std::string_view what);

private:
    std::string _path;
    Json _root;
    std::vector<Problem> _problems;
};

} // namespace Data
