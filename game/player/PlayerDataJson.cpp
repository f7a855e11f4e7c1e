#include "game/player/PlayerDataJson.hpp"

#include "engine/Utf8.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

namespace {

using Json = nlohmann::json;

// ---------------------------------------------------------------------------------------------------
// Writing. A hand-made writer: the record holds more than 30,000 numbers and is written every 30
// seconds, and building a generic JSON tree for it costs several times the encryption. Its output
// is exactly what the JSON library would print for the same values (tests check that).

struct Digits {
    char text[3];
    std::uint8_t length;
};

// The texts of 0..999, the range of a group in normal form.
const std::array<Digits, 1000>& SmallNumbers() {
    static const std::array<Digits, 1000> table = [] {
        std::array<Digits, 1000> t{};
        for (int i = 0; i < 1000; ++i) {
            const std::string text = std::to_string(i);
            t[static_cast<std::size_t>(i)].length = static_cast<std::uint8_t>(text.size());
            std::memcpy(t[static_cast<std::size_t>(i)].text, text.data(), text.size());
        }
        return t;
    }();
    return table;
}

class Writer {
public:
    explicit Writer(std::string& out) : _out(out) {}

    void Raw(std::string_view text) { _out.append(text); }
    void Key(std::string_view key) {
        _out += '"';
        _out.append(key);
        _out += "\":";
    }
    void Int(std::int64_t v) {
        char buffer[24];
        char* end = buffer + sizeof buffer;
        char* p = end;
        const bool negative = v < 0;
        std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (negative) *--p = '-';
        _out.append(p, static_cast<std::size_t>(end - p));
    }
    void Bool(bool v) { _out.append(v ? "true" : "false"); }
    // The hot path of the whole save: 13 small integers per number, written into a local buffer
    // and appended once.
    void Groups(const BigNumber& n) {
        char buffer[BigNumber::GroupCount * 7 + 2];
        char* p = buffer;
        *p++ = '[';
        for (std::int16_t g : n.Array()) {
            if (g >= 0 && g < 1000) {
                const Digits& d = SmallNumbers()[static_cast<std::size_t>(g)];
                std::memcpy(p, d.text, 3);
                p += d.length;
            } else {
                char digits[8];
                char* end = digits + sizeof digits;
                char* q = end;
                int v = g;
                const bool negative = v < 0;
                if (negative) v = -v;
                do {
                    *--q = static_cast<char>('0' + v % 10);
                    v /= 10;
                } while (v != 0);
                if (negative) *--q = '-';
                std::memcpy(p, q, static_cast<std::size_t>(end - q));
                p += end - q;
            }
            *p++ = ',';
        }
        p[-1] = ']';
        _out.append(buffer, static_cast<std::size_t>(p - buffer));
    }
    void Float(float v) {
        // Never produced by the game; a value JSON cannot hold is written as the new-record value.
        if (!std::isfinite(v)) v = 1.0f;
        if (v == std::trunc(v) && std::fabs(v) < 1e15f) {
            Int(static_cast<std::int64_t>(v));
            return;
        }
        char buffer[40];
        for (int precision = 1; precision <= 9; ++precision) {
            std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(v));
            if (std::strtof(buffer, nullptr) == v) break;
        }
        _out.append(buffer);
    }
    // JSON string with the escapes the JSON library uses; bytes that are not UTF-8 become U+FFFD so
    // the save always stays readable.
    void String(std::string_view s) {
        _out += '"';
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const std::size_t n = s.size();
        for (std::size_t i = 0; i < n;) {
            unsigned char c = p[i];
            if (c >= 0x80) {
                std::size_t length = Engine::Utf8SequenceLength(p + i, n - i);
                if (length == 0) {
                    _out.append("\xEF\xBF\xBD");
                    ++i;
                } else {
                    _out.append(s.substr(i, length));
                    i += length;
                }
                continue;
            }
            switch (c) {
            case '"':
                _out.append("\\\"");
                break;
            case '\\':
                _out.append("\\\\");
                break;
            case '\b':
                _out.append("\\b");
                break;
            case '\f':
                _out.append("\\f");
                break;
            case '\n':
                _out.append("\\n");
                break;
            case '\r':
                _out.append("\\r");
                break;
            case '\t':
                _out.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    _out.append(buffer);
                } else {
                    _out += static_cast<char>(c);
                }
            }
            ++i;
        }
        _out += '"';
    }

private:
    std::string& _out;
};

void WriteLevels(Writer& w, const std::vector<LevelWrapper>& levels) {
    w.Raw("[");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        w.Raw(i ? ",{\"data\":" : "{\"data\":");
        w.Groups(levels[i].data);
        w.Raw("}");
    }
    w.Raw("]");
}

void WritePerFaction(Writer& w, const std::vector<UpgradesWrapper>& lists) {
    w.Raw("[");
    for (std::size_t i = 0; i < lists.size(); ++i) {
        w.Raw(i ? ",{\"data\":" : "{\"data\":");
        WriteLevels(w, lists[i].data);
        w.Raw("}");
    }
    w.Raw("]");
}

// ---------------------------------------------------------------------------------------------------
// Reading.

// Where in the record a value sits, kept on the stack and only spelled out for an error.
struct Path {
    const Path* parent;
    const char* key;
    std::size_t index;

    std::string Text() const {
        if (!parent && !key) return {};
        std::string parentText = parent ? parent->Text() : std::string();
        if (key) return parentText.empty() ? std::string(key) : parentText + "." + key;
        return parentText + "[" + std::to_string(index) + "]";
    }
    Path Field(const char* name) const { return Path{this, name, 0}; }
    Path Item(std::size_t i) const { return Path{this, nullptr, i}; }
};

const char* TypeName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a fractional number";
    default:
        return "something else";
    }
}

class Reader {
public:
    std::string error;
    std::vector<std::string> repairs;

    bool Fail(const Path& path, const std::string& what) {
        if (error.empty()) error = path.Text() + " " + what;
        return false;
    }

    bool Integer(const Json& j, const Path& path, std::int64_t low, std::int64_t high, std::int64_t& out) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(high))
                return Fail(path, "is " + std::to_string(u) + ", out of range");
            out = static_cast<std::int64_t>(u);
            return true;
        }
        if (!j.is_number_integer())
            return Fail(path, std::string("is ") + TypeName(j) + ", expected an integer");
        const auto v = j.get<std::int64_t>();
        if (v < low || v > high) return Fail(path, "is " + std::to_string(v) + ", out of range");
        out = v;
        return true;
    }

    template <class T> bool Int(const Json& j, const Path& path, T& out) {
        std::int64_t v = 0;
        if (!Integer(j, path, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) return false;
        out = static_cast<T>(v);
        return true;
    }

    template <class E> bool Enum(const Json& j, const Path& path, E& out) {
        std::int64_t v = 0;
        if (!Integer(j, path, 0, static_cast<std::int64_t>(E::Max) - 1, v)) return false;
        out = static_cast<E>(v);
        return true;
    }

    bool Bool(const Json& j, const Path& path, bool& out) {
        if (!j.is_boolean()) return Fail(path, std::string("is ") + TypeName(j) + ", expected true or false");
        out = j.get<bool>();
        return true;
    }

    bool Float(const Json& j, const Path& path, float& out) {
        if (!j.is_number()) return Fail(path, std::string("is ") + TypeName(j) + ", expected a number");
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX))
            return Fail(path, "is out of range");
        out = static_cast<float>(d);
        return true;
    }

    bool String(const Json& j, const Path& path, std::string& out) {
        if (!j.is_string()) return Fail(path, std::string("is ") + TypeName(j) + ", expected a string");
        out = j.get_ref<const std::string&>();
        return true;
    }

    // A number's groups: at most 13 integers of 16 bits, lowest first; missing high groups are 0.
    bool Groups(const Json& j, const Path& path, BigNumber& out) {
        if (!j.is_array())
            return Fail(path, std::string("is ") + TypeName(j) + ", expected an array of groups");
        if (j.size() > static_cast<std::size_t>(BigNumber::GroupCount))
            return Fail(path, "has " + std::to_string(j.size()) + " groups, at most 13 fit");
        BigNumber::Table groups{};
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!Int(j[i], path.Item(i), groups[i])) return false;
        out = BigNumber(std::span<const std::int16_t>(groups));
        return true;
    }

    // The member of an object, or nullptr when it is absent or null (the default then stays).
    static const Json* Member(const Json& object, const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        return &*it;
    }

    bool Object(const Json& j, const Path& path) {
        if (!j.is_object()) return Fail(path, std::string("is ") + TypeName(j) + ", expected an object");
        return true;
    }

    bool Array(const Json& j, const Path& path, std::size_t exact) {
        if (!j.is_array()) return Fail(path, std::string("is ") + TypeName(j) + ", expected an array");
        if (exact != 0 && j.size() != exact)
            return Fail(path,
                        "has " + std::to_string(j.size()) + " entries, expected " + std::to_string(exact));
        return true;
    }

    bool Level(const Json& j, const Path& path, LevelWrapper& out) {
        if (!Object(j, path)) return false;
        if (const Json* d = Member(j, "data")) return Groups(*d, path.Field("data"), out.data);
        return true;
    }

    bool Levels(const Json& j, const Path& path, std::vector<LevelWrapper>& out) {
        if (!Array(j, path, out.size())) return false;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!Level(j[i], path.Item(i), out[i])) return false;
        return true;
    }

    // Five lists, one per faction, each of exactly the new record's length.
    bool PerFaction(const Json& j, const Path& path, std::vector<UpgradesWrapper>& out) {
        if (!Array(j, path, out.size())) return false;
        for (std::size_t f = 0; f < out.size(); ++f) {
            const Path item = path.Item(f);
            if (!Object(j[f], item)) return false;
            if (const Json* d = Member(j[f], "data"))
                if (!Levels(*d, item.Field("data"), out[f].data)) return false;
        }
        return true;
    }

    bool Currencies(const Json& j, const Path& path, std::vector<PlayerData::Currency>& out) {
        if (!Array(j, path, 0)) return false;
        if (j.size() > static_cast<std::size_t>(PlayerData::CurrencyCount))
            return Fail(path, "has " + std::to_string(j.size()) + " entries, at most 9");
        out.assign(j.size(), PlayerData::Currency{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Path item = path.Item(i);
            if (j[i].is_null()) {
                repairs.push_back(item.Text() + " is empty: that amount is zero");
                continue;
            }
            if (!Object(j[i], item)) return false;
            if (const Json* v = Member(j[i], "Value"))
                if (!Groups(*v, item.Field("Value"), out[i].Value)) return false;
        }
        if (j.size() < static_cast<std::size_t>(PlayerData::CurrencyCount))
            repairs.push_back("Currencies has " + std::to_string(j.size()) +
                              " entries: the missing amounts are zero and the list is rebuilt to 9");
        return true;
    }

    bool Points(const Json& j, const Path& path, std::vector<std::int32_t>& out) {
        if (!Array(j, path, 0)) return false;
        std::vector<std::int32_t> points = PlayerData::GetNewPointDataTable();
        const std::size_t kept = std::min(j.size(), points.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::int32_t v = 0;
            // Entries past the table are dropped but must still be integers: anything else is not
            // a point table.
            if (!Int(j[i], path.Item(i), v)) return false;
            if (i < kept) points[i] = v;
        }
        if (j.size() < points.size())
            repairs.push_back("Points has " + std::to_string(j.size()) +
                              " entries: padded to 41 with new-record values");
        else if (j.size() > points.size())
            repairs.push_back("Points has " + std::to_string(j.size()) + " entries: the first 41 are kept");
        out = std::move(points);
        return true;
    }

    bool ShopBoosts(const Json& j, const Path& path, std::array<bool, PlayerData::ShopBoostCount>& out) {
        if (!Array(j, path, out.size())) return false;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!Bool(j[i], path.Item(i), out[i])) return false;
        return true;
    }

    bool Artefacts(const Json& j, const Path& path, std::vector<ArtifactsWrapper>& out) {
        if (!Array(j, path, 0)) return false;
        out.assign(j.size(), ArtifactsWrapper{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Path item = path.Item(i);
            if (!Object(j[i], item)) return false;
            if (const Json* v = Member(j[i], "id"))
                if (!Int(*v, item.Field("id"), out[i].id)) return false;
            if (const Json* v = Member(j[i], "levelData"))
                if (!Groups(*v, item.Field("levelData"), out[i].levelData)) return false;
            if (const Json* v = Member(j[i], "isActive"))
                if (!Bool(*v, item.Field("isActive"), out[i].isActive)) return false;
        }
        return true;
    }

    bool Achievements(const Json& j, const Path& path, std::vector<AchievementWrapper>& out) {
        if (!Array(j, path, out.size())) return false;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Path item = path.Item(i);
            if (!Object(j[i], item)) return false;
            if (const Json* v = Member(j[i], "id"))
                if (!Int(*v, item.Field("id"), out[i].id)) return false;
            if (const Json* v = Member(j[i], "progress"))
                if (!Int(*v, item.Field("progress"), out[i].progress)) return false;
        }
        return true;
    }

    bool Affects(const Json& j, const Path& path, std::vector<Affect>& out) {
        if (!Array(j, path, 0)) return false;
        out.assign(j.size(), Affect{});
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Path item = path.Item(i);
            if (!Object(j[i], item)) return false;
            Affect& a = out[i];
            if (const Json* v = Member(j[i], "type"))
                if (!Enum(*v, item.Field("type"), a.type)) return false;
            if (const Json* v = Member(j[i], "point"))
                if (!Enum(*v, item.Field("point"), a.point)) return false;
            if (const Json* v = Member(j[i], "value"))
                if (!Int(*v, item.Field("value"), a.value)) return false;
            if (const Json* v = Member(j[i], "duration"))
                if (!Int(*v, item.Field("duration"), a.duration)) return false;
            if (const Json* v = Member(j[i], "workOffline"))
                if (!Bool(*v, item.Field("workOffline"), a.workOffline)) return false;
        }
        return true;
    }

    // The live flags never hold a zero and hold each name once: the list is made to match, the
    // later of two entries of one name winning, as it would when the entries are read one by one.
    bool Flags(const Json& j, const Path& path, std::vector<FlagWrapper>& out) {
        if (!Array(j, path, 0)) return false;
        std::vector<FlagWrapper> flags(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Path item = path.Item(i);
            if (!Object(j[i], item)) return false;
            if (const Json* v = Member(j[i], "flagName"))
                if (!String(*v, item.Field("flagName"), flags[i].flagName)) return false;
            if (const Json* v = Member(j[i], "bigValue"))
                if (!Groups(*v, item.Field("bigValue"), flags[i].bigValue)) return false;
        }
        std::map<std::string_view, std::size_t> firstIndex;
        out.clear();
        out.reserve(flags.size());
        for (std::size_t i = 0; i < flags.size(); ++i) {
            auto [it, inserted] = firstIndex.emplace(flags[i].flagName, out.size());
            if (inserted) {
                out.push_back(flags[i]);
            } else {
                repairs.push_back(path.Item(i).Text() + " repeats the flag \"" + flags[i].flagName +
                                  "\": its later value is kept");
                out[it->second].bigValue = flags[i].bigValue;
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i].bigValue <= BigNumber::zero) {
                repairs.push_back("flag \"" + out[i].flagName + "\" is zero: dropped");
                continue;
            }
            if (kept != i) out[kept] = std::move(out[i]);
            ++kept;
        }
        out.resize(kept);
        return true;
    }

    bool Expedition(const Json& j, const Path& path, ExpeditionWrapper& out) {
        if (!Object(j, path)) return false;
        if (const Json* v = Member(j, "isActive"))
            if (!Bool(*v, path.Field("isActive"), out.isActive)) return false;
        if (const Json* v = Member(j, "difficulty"))
            if (!Int(*v, path.Field("difficulty"), out.difficulty)) return false;
        return true;
    }
};

} // namespace

std::string PlayerDataJson::Write(const PlayerData& d) {
    std::string out;
    out.reserve(160 * 1024);
    Writer w(out);
    w.Raw("{");
    w.Key("Faction");
    w.Int(static_cast<int>(d.Faction));
    w.Raw(",");
    w.Key("Currencies");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Currencies.size(); ++i) {
        w.Raw(i ? ",{\"Value\":" : "{\"Value\":");
        w.Groups(d.Currencies[i].Value);
        w.Raw("}");
    }
    w.Raw("],");
    w.Key("Points");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Points.size(); ++i) {
        if (i) w.Raw(",");
        w.Int(d.Points[i]);
    }
    w.Raw("],");
    w.Key("BuildingsCount");
    WriteLevels(w, d.BuildingsCount);
    w.Raw(",");
    w.Key("FactionUpgrades");
    WritePerFaction(w, d.FactionUpgrades);
    w.Raw(",");
    w.Key("Upgrades");
    WritePerFaction(w, d.Upgrades);
    w.Raw(",");
    w.Key("ShopBoosts");
    w.Raw("[");
    for (std::size_t i = 0; i < d.ShopBoosts.size(); ++i) {
        if (i) w.Raw(",");
        w.Bool(d.ShopBoosts[i]);
    }
    w.Raw("],");
    w.Key("Artefacts");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Artefacts.size(); ++i) {
        const auto& a = d.Artefacts[i];
        w.Raw(i ? ",{\"id\":" : "{\"id\":");
        w.Int(a.id);
        w.Raw(",\"levelData\":");
        w.Groups(a.levelData);
        w.Raw(",\"isActive\":");
        w.Bool(a.isActive);
        w.Raw("}");
    }
    w.Raw("],");
    w.Key("Achievements");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Achievements.size(); ++i) {
        w.Raw(i ? ",{\"id\":" : "{\"id\":");
        w.Int(d.Achievements[i].id);
        w.Raw(",\"progress\":");
        w.Int(d.Achievements[i].progress);
        w.Raw("}");
    }
    w.Raw("],");
    w.Key("Units");
    WritePerFaction(w, d.Units);
    w.Raw(",");
    w.Key("Affects");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Affects.size(); ++i) {
        const auto& a = d.Affects[i];
        w.Raw(i ? ",{\"type\":" : "{\"type\":");
        w.Int(static_cast<int>(a.type));
        w.Raw(",\"point\":");
        w.Int(static_cast<int>(a.point));
        w.Raw(",\"value\":");
        w.Int(a.value);
        w.Raw(",\"duration\":");
        w.Int(a.duration);
        w.Raw(",\"workOffline\":");
        w.Bool(a.workOffline);
        w.Raw("}");
    }
    w.Raw("],");
    w.Key("Skills");
    WritePerFaction(w, d.Skills);
    w.Raw(",");
    w.Key("Flags");
    w.Raw("[");
    for (std::size_t i = 0; i < d.Flags.size(); ++i) {
        w.Raw(i ? ",{\"flagName\":" : "{\"flagName\":");
        w.String(d.Flags[i].flagName);
        w.Raw(",\"bigValue\":");
        w.Groups(d.Flags[i].bigValue);
        w.Raw("}");
    }
    w.Raw("],");
    w.Key("Expedition");
    w.Raw("{\"isActive\":");
    w.Bool(d.Expedition.isActive);
    w.Raw(",\"difficulty\":");
    w.Int(d.Expedition.difficulty);
    w.Raw("},");
    w.Key("Soul");
    w.Groups(d.Soul);
    w.Raw(",");
    w.Key("GameMultiplier");
    w.Float(d.GameMultiplier);
    w.Raw(",");
    w.Key("LastPlayedTime");
    w.Int(d.LastPlayedTime);
    w.Raw(",");
    w.Key("SoundMute");
    w.Bool(d.SoundMute);
    w.Raw(",");
    w.Key("FirstPlay");
    w.Bool(d.FirstPlay);
    w.Raw(",");
    w.Key("CanSendStatistics");
    w.Bool(d.CanSendStatistics);
    w.Raw(",");
    w.Key("BuyCountIndex");
    w.Int(d.BuyCountIndex);
    w.Raw("}");
    return out;
}

PlayerDataJson::ReadResult PlayerDataJson::Read(std::string_view text) {
    ReadResult result;
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        result.error = "not JSON";
        return result;
    }
    if (!j.is_object()) {
        result.error = std::string("the record is ") + TypeName(j) + ", expected an object";
        return result;
    }

    PlayerData d;
    Reader r;
    const Path root{nullptr, nullptr, 0};
    // Each field: read it when present, note it when absent (it keeps its new-record value).
    auto field = [&](const char* key, auto&& read) {
        if (!r.error.empty()) return;
        if (const Json* v = Reader::Member(j, key))
            read(*v, root.Field(key));
        else
            r.repairs.push_back(std::string(key) + " is missing: new-record value");
    };
    field("Faction", [&](const Json& v, const Path& p) { r.Enum(v, p, d.Faction); });
    field("Currencies", [&](const Json& v, const Path& p) { r.Currencies(v, p, d.Currencies); });
    field("Points", [&](const Json& v, const Path& p) { r.Points(v, p, d.Points); });
    field("BuildingsCount", [&](const Json& v, const Path& p) { r.Levels(v, p, d.BuildingsCount); });
    field("FactionUpgrades", [&](const Json& v, const Path& p) { r.PerFaction(v, p, d.FactionUpgrades); });
    field("Upgrades", [&](const Json& v, const Path& p) { r.PerFaction(v, p, d.Upgrades); });
    field("ShopBoosts", [&](const Json& v, const Path& p) { r.ShopBoosts(v, p, d.ShopBoosts); });
    field("Artefacts", [&](const Json& v, const Path& p) { r.Artefacts(v, p, d.Artefacts); });
    field("Achievements", [&](const Json& v, const Path& p) { r.Achievements(v, p, d.Achievements); });
    field("Units", [&](const Json& v, const Path& p) { r.PerFaction(v, p, d.Units); });
    field("Affects", [&](const Json& v, const Path& p) { r.Affects(v, p, d.Affects); });
    field("Skills", [&](const Json& v, const Path& p) { r.PerFaction(v, p, d.Skills); });
    field("Flags", [&](const Json& v, const Path& p) { r.Flags(v, p, d.Flags); });
    field("Expedition", [&](const Json& v, const Path& p) { r.Expedition(v, p, d.Expedition); });
    field("Soul", [&](const Json& v, const Path& p) { r.Groups(v, p, d.Soul); });
    field("GameMultiplier", [&](const Json& v, const Path& p) { r.Float(v, p, d.GameMultiplier); });
    field("LastPlayedTime", [&](const Json& v, const Path& p) { r.Int(v, p, d.LastPlayedTime); });
    field("SoundMute", [&](const Json& v, const Path& p) { r.Bool(v, p, d.SoundMute); });
    field("FirstPlay", [&](const Json& v, const Path& p) { r.Bool(v, p, d.FirstPlay); });
    field("CanSendStatistics", [&](const Json& v, const Path& p) { r.Bool(v, p, d.CanSendStatistics); });
    field("BuyCountIndex", [&](const Json& v, const Path& p) { r.Int(v, p, d.BuyCountIndex); });

    if (!r.error.empty()) {
        result.error = std::move(r.error);
        return result;
    }
    result.data = std::move(d);
    result.repairs = std::move(r.repairs);
    return result;
}
