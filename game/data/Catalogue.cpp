/*
 * Finds the JSON data files embedded in the program and reads typed values from them. A Reader
 * parses one file, and its accessors check that a member exists and has the right kind and range.
 * Failures are not thrown but collected as problems naming file and entry, while the caller gets
 * an empty value, a fallback or nullopt. Reading can therefore go on and report many mistakes in
 * one pass, and the collected problems tell whether the results can be used.
 */
#include "game/data/Catalogue.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/EmbeddedFiles.hpp"

// Ends with an entry whose name is null, which is what stops the loop in Files.
extern const Engine::EmbeddedFile thornvale_data_files[];

namespace Data {

namespace {
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}
} // namespace

// Gives "file: entry: message", or "file: message" when the problem concerns no particular entry.
std::string Problem::Text() const {
    std::string s = file;
    if (!entry.empty()) s += ": " + entry;
    return s + ": " + message;
}

std::optional<std::string_view> File(std::string_view path) {
    bool found = false;
    auto text = Engine::FindEmbedded(thornvale_data_files, path, &found);
    if (!found) return std::nullopt;
    return text;
}

// Taking substr of a name shorter than the prefix just yields the whole name, so it fails to match
// without an error. An empty prefix matches every file. Sorting makes the result independent of
// the embedding order.
std::vector<std::string> Files(std::string_view prefix) {
    std::vector<std::string> out;
    for (const auto* f = thornvale_data_files; f->name; ++f) {
        std::string_view name = f->name;
        if (name.substr(0, prefix.size()) == prefix) out.emplace_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A missing file leaves the root null and one problem recorded. Otherwise the other constructor
// does the parsing; it gets a copy of the path, as this object is then overwritten by the result.
Reader::Reader(std::string path) : _path(std::move(path)) {
    auto text = File(_path);
    if (!text) {
        Fail({}, "no such catalogue file");
        return;
    }
    *this = Reader(_path, *text);
}

Reader::Reader(std::string path, std::string_view text) : _path(std::move(path)) {
    _root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (_root.is_discarded()) {
        // A plain null replaces the discarded value, so later lookups on the root report missing
        // members.
        _root = Json();
        Fail({}, "not valid JSON");
    }
}

void Reader::Fail(std::string_view entry, std::string message) {
    _problems.push_back({_path, std::string(entry), std::move(message)});
}

// The entry name only labels problems. The returned reference points into the given object, which
// must stay alive while the list is used.
const Json& Reader::Array(const Json& object, std::string_view key, std::string_view entry) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(entry, "missing \"" + std::string(key) + "\"");
        return EmptyArray();
    }
    // The contains check above is required: on a constant object this operator must not be used
    // with a key that is absent.
    const Json& v = object[std::string(key)];
    if (!v.is_array()) {
        Fail(entry, "\"" + std::string(key) + "\" must be a list");
        return EmptyArray();
    }
    return v;
}

const Json& Reader::Object(const Json& object, std::string_view key, std::string_view entry) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(entry, "missing \"" + std::string(key) + "\"");
        return EmptyObject();
    }
    const Json& v = object[std::string(key)];
    if (!v.is_object()) {
        Fail(entry, "\"" + std::string(key) + "\" must be an object");
        return EmptyObject();
    }
    return v;
}

// Failure and a genuinely empty text both return an empty string; only the recorded problem tells
// them apart.
std::string Reader::String(const Json& object, std::string_view key, std::string_view entry) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(entry, "missing \"" + std::string(key) + "\"");
        return {};
    }
    const Json& v = object[std::string(key)];
    if (!v.is_string()) {
        Fail(entry, "\"" + std::string(key) + "\" must be text");
        return {};
    }
    return v.get<std::string>();
}

// A missing member is no problem here, but one of the wrong kind is recorded, without an entry
// name, before the fallback is returned.
std::string Reader::OptionalString(const Json& object, std::string_view key, std::string_view fallback) {
    if (!object.is_object() || !object.contains(key)) return std::string(fallback);
    const Json& v = object[std::string(key)];
    if (!v.is_string()) {
        Fail({}, "\"" + std::string(key) + "\" must be text");
        return std::string(fallback);
    }
    return v.get<std::string>();
}

std::optional<std::int64_t> Reader::Int(const Json& object, std::string_view key, std::string_view entry,
                                        std::int64_t min, std::int64_t max) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(entry, "missing \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    const Json& v = object[std::string(key)];
    if (!v.is_number_integer()) {
        Fail(entry, "\"" + std::string(key) + "\" must be a whole number");
        return std::nullopt;
    }
    // A value above INT64_MAX would wrap when read as signed: 18446744073709551615 would become -1
    // and could pass a range that allows -1. It is therefore caught first, and the message prints
    // the number as written.
    bool tooBig = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
    std::int64_t n = tooBig ? 0 : v.get<std::int64_t>();
    if (tooBig || n < min || n > max) {
        Fail(entry, "\"" + std::string(key) + "\" is " + v.dump() + ", outside " + std::to_string(min) +
                        ".." + std::to_string(max));
        return std::nullopt;
    }
    return n;
}

std::optional<float> Reader::Float(const Json& object, std::string_view key, std::string_view entry,
                                   float min, float max) {
    if (!object.is_object() || !object.contains(key)) {
        Fail(entry, "missing \"" + std::string(key) + "\"");
        return std::nullopt;
    }
    const Json& v = object[std::string(key)];
    if (!v.is_number()) {
        Fail(entry, "\"" + std::string(key) + "\" must be a number");
        return std::nullopt;
    }
    double d = v.get<double>();
    // Compared as double, before narrowing. With a max of 1, 1.00000001 is refused here, whereas
    // as a float it would round to 1 and pass.
    if (!std::isfinite(d) || d < min || d > max) {
        Fail(entry, "\"" + std::string(key) + "\" is " + v.dump() + ", outside the allowed range");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

bool Reader::Bool(const Json& object, std::string_view key, std::string_view entry, bool fallback) {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const Json& v = object[std::string(key)];
    if (!v.is_boolean()) {
        Fail(entry, "\"" + std::string(key) + "\" must be true or false");
        return fallback;
    }
    return v.get<bool>();
}

std::optional<MoneyProto> Reader::Money(const Json& amount, std::string_view entry, float min, float max) {
    // The value and the postfix are both read before either is judged, so an amount with two
    // mistakes reports both. A missing postfix means "none".
    const auto value = Float(amount, "value", entry, min, max);
    const std::string postfix = OptionalString(amount, "postfix", "none");
    std::optional<BigNumberPostfix> group;
    // Tries each group up to E and compares names, so the spelling must match exactly, capitals
    // included.
    for (int g = 0; g <= static_cast<int>(BigNumberPostfix::E); ++g)
        if (BigNumberPostfixName(static_cast<BigNumberPostfix>(g)) == postfix)
            group = static_cast<BigNumberPostfix>(g);
    if (!group) Fail(entry, "\"postfix\" " + postfix + " is not a group name (none, K .. E)");
    if (!value || !group) return std::nullopt;
    return MoneyProto(*value, *group);
}

// The caller owns the list and must pass the same one for all entries to be compared. A repeat is
// reported but not added, so three equal values give two problems.
void Reader::Unique(std::vector<std::string>& seen, const std::string& value, std::string_view entry,
                    std::string_view what) {
    if (std::find(seen.begin(), seen.end(), value) != seen.end()) {
        Fail(entry, "duplicate " + std::string(what) + " " + value);
        return;
    }
    seen.push_back(value);
}

} // namespace Data
