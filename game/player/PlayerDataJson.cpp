#include "game/player/PlayerDataJson.hpp"

#include "engine/Utf8.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

namespace {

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

    void Char(char c) { _out += c; }
    void Raw(std::string_view text) { _out.append(text); }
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
    void Bool(bool v) { _out.append(v ? std::string_view("true") : std::string_view("false")); }
    // The hot path of the whole save: 13 small integers per number, written into a local buffer
    // and appended once. Most numbers are small, so the zero groups above the highest one that is
    // not zero come from a constant tail.
    void Groups(const BigNumber& n) {
        static constexpr std::string_view ZeroTail = "0,0,0,0,0,0,0,0,0,0,0,0,0]";
        const auto& groups = n.Array();
        // Nine numbers in ten of a record are 0.
        if (n == BigNumber::zero) {
            _out += '[';
            _out.append(ZeroTail);
            return;
        }
        int top = BigNumber::TopGroup;
        while (top >= 0 && groups[static_cast<std::size_t>(top)] == 0)
            --top;
        char buffer[BigNumber::GroupCount * 7 + 2];
        char* p = buffer;
        *p++ = '[';
        for (int i = 0; i <= top; ++i) {
            const std::int16_t g = groups[static_cast<std::size_t>(i)];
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
        if (top == BigNumber::TopGroup) {
            p[-1] = ']';
        } else {
            const std::size_t tail = static_cast<std::size_t>(2 * (BigNumber::TopGroup - top));
            std::memcpy(p, ZeroTail.data() + ZeroTail.size() - tail, tail);
            p += tail;
        }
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

// ---------------------------------------------------------------------------------------------------
// The saved fields. Every record the save holds lists its fields once, as (key, member, kind); the
// writer and the reader both walk these tables, in this order, so a key is spelled in one place.

// How a list is read; everything else is read as its type says.
enum class Kind {
    Plain,      // not a list: a number, enumeration, true/false, text, big number or record
    SameLength, // exactly as many entries as the new record's list
    AnyLength,  // any number of entries
    Padded,     // read over the new record's list: entries past it are checked and dropped
    Amounts,    // at most the new record's count; an empty entry is a zero amount
};

template <class T> struct IsListType : std::false_type {};
template <class T, class A> struct IsListType<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N> struct IsListType<std::array<T, N>> : std::true_type {};
template <class T> constexpr bool IsList = IsListType<T>::value;

template <class P> struct MemberOf;
template <class R, class M> struct MemberOf<M R::*> {
    using Record = R;
    using Type = M;
};

class Reader;
struct Token;

template <class R> struct Field {
    std::string_view key;
    void (*write)(Writer&, const R&);
    void (*read)(Reader&, R&, const Token&);
    // Run once the record is read, for a field that was present.
    void (*tidy)(Reader&, R&) = nullptr;
    // When it holds, the field is left out of the text (it is never the first field).
    bool (*omit)(const R&) = nullptr;
};

// Each saved record's table, specialised below.
template <class R> struct Fields;

template <class T> void WriteValue(Writer& w, const T& v);
template <class T, Kind K = Kind::Plain> void ReadValue(Reader& r, T& out, const Token& t);

template <auto Member, Kind K = Kind::Plain, auto Tidy = nullptr> constexpr auto Entry(std::string_view key) {
    using R = typename MemberOf<decltype(Member)>::Record;
    using M = typename MemberOf<decltype(Member)>::Type;
    static_assert(IsList<M> == (K != Kind::Plain), "a list says how it is read, and only a list does");
    Field<R> field{key, [](Writer& w, const R& record) { WriteValue(w, record.*Member); },
                   [](Reader& r, R& record, const Token& t) { ReadValue<M, K>(r, record.*Member, t); }};
    if constexpr (!std::is_null_pointer_v<decltype(Tidy)>)
        field.tidy = [](Reader& r, R& record) { Tidy(r, record.*Member); };
    return field;
}

// A list that is written only when it has entries, so records that never use it keep the text they
// had before the field existed; reading it missing keeps the new record's empty list.
template <auto Member, Kind K> constexpr auto EntryIfAny(std::string_view key) {
    using R = typename MemberOf<decltype(Member)>::Record;
    Field<R> field = Entry<Member, K>(key);
    field.omit = [](const R& record) { return (record.*Member).empty(); };
    return field;
}

void TidyFlags(Reader& r, std::vector<FlagWrapper>& flags);
void TidyArtefacts(Reader& r, std::vector<ArtifactsWrapper>& artefacts);

template <> struct Fields<PlayerData::Currency> {
    static constexpr Field<PlayerData::Currency> list[] = {Entry<&PlayerData::Currency::Value>("Value")};
};

template <> struct Fields<LevelWrapper> {
    static constexpr Field<LevelWrapper> list[] = {Entry<&LevelWrapper::data>("data")};
};

// Also UnitWrapper and SkillsWrapper.
template <> struct Fields<UpgradesWrapper> {
    static constexpr Field<UpgradesWrapper> list[] = {
        Entry<&UpgradesWrapper::data, Kind::SameLength>("data")};
};

template <> struct Fields<ArtifactsWrapper> {
    static constexpr Field<ArtifactsWrapper> list[] = {
        Entry<&ArtifactsWrapper::id>("id"),
        Entry<&ArtifactsWrapper::levelData>("levelData"),
        Entry<&ArtifactsWrapper::isActive>("isActive"),
    };
};

template <> struct Fields<AchievementWrapper> {
    static constexpr Field<AchievementWrapper> list[] = {
        Entry<&AchievementWrapper::id>("id"),
        Entry<&AchievementWrapper::progress>("progress"),
    };
};

template <> struct Fields<ExpeditionWrapper> {
    static constexpr Field<ExpeditionWrapper> list[] = {
        Entry<&ExpeditionWrapper::isActive>("isActive"),
        Entry<&ExpeditionWrapper::difficulty>("difficulty"),
    };
};

template <> struct Fields<FlagWrapper> {
    static constexpr Field<FlagWrapper> list[] = {
        Entry<&FlagWrapper::flagName>("flagName"),
        Entry<&FlagWrapper::bigValue>("bigValue"),
    };
};

// The handle is the running affect's identity for one run, never saved.
template <> struct Fields<Affect> {
    static constexpr Field<Affect> list[] = {
        Entry<&Affect::type>("type"),
        Entry<&Affect::point>("point"),
        Entry<&Affect::value>("value"),
        Entry<&Affect::duration>("duration"),
        Entry<&Affect::workOffline>("workOffline"),
    };
};

template <> struct Fields<PlayerData> {
    static constexpr Field<PlayerData> list[] = {
        Entry<&PlayerData::Faction>("Faction"),
        Entry<&PlayerData::Currencies, Kind::Amounts>("Currencies"),
        Entry<&PlayerData::Points, Kind::Padded>("Points"),
        Entry<&PlayerData::BuildingsCount, Kind::SameLength>("BuildingsCount"),
        Entry<&PlayerData::FactionUpgrades, Kind::SameLength>("FactionUpgrades"),
        Entry<&PlayerData::Upgrades, Kind::SameLength>("Upgrades"),
        Entry<&PlayerData::ShopBoosts, Kind::SameLength>("ShopBoosts"),
        Entry<&PlayerData::Artefacts, Kind::AnyLength, TidyArtefacts>("Artefacts"),
        Entry<&PlayerData::Achievements, Kind::SameLength>("Achievements"),
        Entry<&PlayerData::Units, Kind::SameLength>("Units"),
        Entry<&PlayerData::Affects, Kind::AnyLength>("Affects"),
        Entry<&PlayerData::Skills, Kind::SameLength>("Skills"),
        Entry<&PlayerData::Flags, Kind::AnyLength, TidyFlags>("Flags"),
        Entry<&PlayerData::Expedition>("Expedition"),
        Entry<&PlayerData::Soul>("Soul"),
        Entry<&PlayerData::GameMultiplier>("GameMultiplier"),
        Entry<&PlayerData::LastPlayedTime>("LastPlayedTime"),
        Entry<&PlayerData::SoundMute>("SoundMute"),
        Entry<&PlayerData::FirstPlay>("FirstPlay"),
        Entry<&PlayerData::CanSendStatistics>("CanSendStatistics"),
        Entry<&PlayerData::BuyCountIndex>("BuyCountIndex"),
        EntryIfAny<&PlayerData::CreditedPurchases, Kind::AnyLength>("CreditedPurchases"),
    };
};

template <class T> constexpr bool IsRecord = requires {
    Fields<T>::list;
};

// The text in front of field I's value, made when compiling: {"key": for the first field (,{"key":
// when the record follows another in a list) and ,"key": for the others.
template <class T, std::size_t I, bool AfterAnother> struct KeyText {
    static constexpr std::string_view key = Fields<T>::list[I].key;
    static constexpr std::string_view before = I > 0 ? "," : AfterAnother ? ",{" : "{";
    static constexpr std::array<char, before.size() + key.size() + 3> text = [] {
        std::array<char, before.size() + key.size() + 3> t{};
        std::size_t n = 0;
        for (char c : before)
            t[n++] = c;
        t[n++] = '"';
        for (char c : key)
            t[n++] = c;
        t[n++] = '"';
        t[n] = ':';
        return t;
    }();
};

// The fields are walked when compiling, so each field's writer is inlined rather than called
// through the table: a save holds thousands of small records.
template <class T, bool AfterAnother, std::size_t... I>
void WriteFields(Writer& w, const T& v, std::index_sequence<I...>) {
    static_assert(std::size(Fields<T>::list) == 0 || Fields<T>::list[0].omit == nullptr,
                  "the first field is always written");
    ((Fields<T>::list[I].omit && Fields<T>::list[I].omit(v)
          ? void()
          : (w.Raw(std::string_view(KeyText<T, I, AfterAnother>::text.data(),
                                    KeyText<T, I, AfterAnother>::text.size())),
             Fields<T>::list[I].write(w, v))),
     ...);
}

template <class T> void WriteRecord(Writer& w, const T& v, bool afterAnother) {
    constexpr auto fields = std::make_index_sequence<std::size(Fields<T>::list)>();
    static_assert(fields.size() > 0);
    if (afterAnother)
        WriteFields<T, true>(w, v, fields);
    else
        WriteFields<T, false>(w, v, fields);
    w.Char('}');
}

template <class T> void WriteValue(Writer& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        w.Int(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        w.Int(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(v);
    } else if constexpr (std::is_same_v<T, BigNumber>) {
        w.Groups(v);
    } else if constexpr (IsList<T>) {
        w.Char('[');
        for (std::size_t i = 0; i < v.size(); ++i) {
            if constexpr (IsRecord<typename T::value_type>) {
                WriteRecord(w, v[i], i > 0);
            } else {
                if (i) w.Char(',');
                WriteValue(w, v[i]);
            }
        }
        w.Char(']');
    } else {
        WriteRecord(w, v, false);
    }
}

// ---------------------------------------------------------------------------------------------------
// Reading. The parser below hands over one value at a time and the reader puts it straight into
// the record, through the tables: no tree of the text is built. After the first
// problem the rest of the text is still parsed, so text that is not JSON says so whatever else is
// wrong with it.

// One value from the parser; an object or array only says that it starts.
struct Token {
    enum class Type { Null, Boolean, Integer, Unsigned, Fraction, String, Object, Array, Other };
    Type type = Type::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t natural = 0;
    double fraction = 0;
    const std::string* text = nullptr;

    bool Opens() const { return type == Type::Object || type == Type::Array; }
};

const char* TypeName(const Token& t) {
    switch (t.type) {
    case Token::Type::Null:
        return "null";
    case Token::Type::Object:
        return "an object";
    case Token::Type::Array:
        return "an array";
    case Token::Type::String:
        return "a string";
    case Token::Type::Boolean:
        return "a boolean";
    case Token::Type::Integer:
    case Token::Type::Unsigned:
        return "an integer";
    case Token::Type::Fraction:
        return "a fractional number";
    default:
        return "something else";
    }
}

// A step of a value's place in the record: a key, or an index when the key is empty.
struct Step {
    std::string_view key;
    std::size_t index = 0;
};

struct Frame;

// How an open object or array takes what comes inside it.
struct FrameOps {
    void (*key)(Reader&, Frame&, std::string_view);
    void (*value)(Reader&, Frame&, const Token&);
    void (*close)(Reader&, Frame&);
};

// An object or array being read, with the record, list or number it fills.
struct Frame {
    void* target = nullptr;
    const FrameOps* ops = nullptr;
    Step at;   // its place in the container around it
    Step next; // the place of the value that comes next
    // Objects: the field of the next value (-1 for a key the record does not have), the fields whose
    // key came and those whose value was read (not null).
    int field = -1;
    std::uint32_t named = 0;
    std::uint32_t seen = 0;
    // Arrays: entries so far, and the length of the new record's list.
    std::size_t count = 0;
    std::size_t size = 0;
};

// The parser's events go here.
class Reader {
public:
    explicit Reader(PlayerData& record) : _record(record) { _frames.reserve(8); }

    bool null() { return Value(Token{}); }
    bool boolean(bool v) {
        Token t{Token::Type::Boolean};
        t.boolean = v;
        return Value(t);
    }
    bool number_integer(std::int64_t v) {
        Token t{Token::Type::Integer};
        t.integer = v;
        return Value(t);
    }
    bool number_unsigned(std::uint64_t v) {
        Token t{Token::Type::Unsigned};
        t.natural = v;
        return Value(t);
    }
    bool number_float(double v, const std::string&) {
        Token t{Token::Type::Fraction};
        t.fraction = v;
        return Value(t);
    }
    bool string(std::string& v) {
        Token t{Token::Type::String};
        t.text = &v;
        return Value(t);
    }
    bool start_object(std::size_t) { return Value(Token{Token::Type::Object}); }
    bool start_array(std::size_t) { return Value(Token{Token::Type::Array}); }
    bool end_object() { return End(); }
    bool end_array() { return End(); }
    bool key(std::string& k) {
        if (_error.empty() && _skip == 0) Top().ops->key(*this, Top(), k);
        return true;
    }

    // The number the array just opened fills, when nothing stands in the way of reading its groups
    // in one go (see Parser::Groups); null otherwise.
    BigNumber* GroupsTarget();
    // That array's groups were read in one go: as many events of small integers and its end.
    void GroupsRead(const std::int16_t* groups, std::size_t count);

    const std::string& Error() const { return _error; }

    // The repairs in the order of the record's fields.
    std::vector<std::string> TakeNotes() {
        std::stable_sort(_notes.begin(), _notes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> lines;
        for (auto& note : _notes)
            lines.push_back(std::move(note.second));
        return lines;
    }

    // The place of the value that comes next, or of the open container itself.
    std::string Place(bool next = true) const {
        std::string text;
        auto add = [&](const Step& s) {
            if (s.key.empty()) {
                text += "[" + std::to_string(s.index) + "]";
            } else {
                if (!text.empty()) text += '.';
                text.append(s.key);
            }
        };
        for (std::size_t i = 1; i < _frames.size(); ++i)
            add(_frames[i].at);
        if (next) add(_frames.back().next);
        return text;
    }

    // The first problem refuses the record; what follows is only parsed.
    void Fail(const std::string& what, bool next = true) {
        if (_error.empty()) _error = Place(next) + " " + what;
    }
    void Note(std::string line) { _notes.emplace_back(_frames.front().field, std::move(line)); }

    // Opens the container the last token started, for the given target.
    Frame& Open(void* target, const FrameOps& ops) {
        Frame frame;
        frame.target = target;
        frame.ops = &ops;
        if (!_frames.empty()) frame.at = _frames.back().next;
        return _frames.emplace_back(frame);
    }
    // Passes over a value nothing reads, with all that it holds.
    void Skip(const Token& t) {
        if (t.Opens()) _skip = 1;
    }
    bool AtRoot() const { return _frames.size() == 1; }

    bool Integer(const Token& t, std::int64_t low, std::int64_t high, std::int64_t& out) {
        if (t.type == Token::Type::Unsigned) {
            if (t.natural > static_cast<std::uint64_t>(high)) {
                Fail("is " + std::to_string(t.natural) + ", out of range");
                return false;
            }
            out = static_cast<std::int64_t>(t.natural);
            return true;
        }
        if (t.type != Token::Type::Integer) {
            Fail(std::string("is ") + TypeName(t) + ", expected an integer");
            return false;
        }
        if (t.integer < low || t.integer > high) {
            Fail("is " + std::to_string(t.integer) + ", out of range");
            return false;
        }
        out = t.integer;
        return true;
    }

private:
    Frame& Top() { return _frames.back(); }

    bool Value(const Token& t);

    bool End() {
        if (!_error.empty()) return true;
        if (_skip > 0) {
            --_skip;
            return true;
        }
        Top().ops->close(*this, Top());
        _frames.pop_back();
        return true;
    }

    PlayerData& _record;
    std::vector<Frame> _frames;
    int _skip = 0;
    std::string _error;
    // Each repair with the index of the record's field it concerns.
    std::vector<std::pair<int, std::string>> _notes;
};

template <class T> constexpr std::int64_t EnumMax() {
    return static_cast<std::int64_t>(T::Max) - 1;
}

template <class R> void RecordKey(Reader& r, Frame& f, std::string_view key) {
    const auto& fields = Fields<R>::list;
    static_assert(std::size(fields) <= 32, "the fields read are kept in 32 bits");
    f.field = -1;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (fields[i].key != key) continue;
        f.field = static_cast<int>(i);
        f.next = Step{fields[i].key};
        // Which of two values would count is a guess; the game never writes a key twice.
        if (f.named & (1u << i)) r.Fail("appears twice");
        f.named |= 1u << i;
        return;
    }
}

template <class R> void RecordValue(Reader& r, Frame& f, const Token& t) {
    if (f.field < 0) return r.Skip(t);       // a key the record does not have
    if (t.type == Token::Type::Null) return; // keeps the new-record value
    f.seen |= 1u << f.field;
    Fields<R>::list[f.field].read(r, *static_cast<R*>(f.target), t);
}

template <class R> void RecordClose(Reader& r, Frame& f) {
    const auto& fields = Fields<R>::list;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        f.field = static_cast<int>(i);
        f.next = Step{fields[i].key};
        if (f.seen & (1u << i)) {
            if (fields[i].tidy) fields[i].tidy(r, *static_cast<R*>(f.target));
        } else if (r.AtRoot() && !fields[i].omit) {
            // A field left out while empty is missing by design.
            r.Note(std::string(fields[i].key) + " is missing: new-record value");
        }
    }
}

template <class R> constexpr FrameOps recordOps = {&RecordKey<R>, &RecordValue<R>, &RecordClose<R>};

bool Reader::Value(const Token& t) {
    if (!_error.empty()) return true;
    if (_skip > 0) {
        if (t.Opens()) ++_skip;
        return true;
    }
    if (_frames.empty()) {
        if (t.type == Token::Type::Object)
            Open(&_record, recordOps<PlayerData>);
        else
            _error = std::string("the record is ") + TypeName(t) + ", expected an object";
        return true;
    }
    Top().ops->value(*this, Top(), t);
    return true;
}

void NoKey(Reader&, Frame&, std::string_view) {}

template <class L, Kind K> void ListValue(Reader& r, Frame& f, const Token& t) {
    L& list = *static_cast<L*>(f.target);
    const std::size_t i = f.count++;
    f.next = Step{{}, i};
    if constexpr (K == Kind::SameLength) {
        if (i < f.size)
            ReadValue(r, list[i], t);
        else
            r.Skip(t); // counted, and refused when the list closes
    } else if constexpr (K == Kind::AnyLength) {
        ReadValue(r, list.emplace_back(), t);
    } else if constexpr (K == Kind::Padded) {
        if (i < f.size) {
            ReadValue(r, list[i], t);
        } else {
            // Dropped, but anything else than an entry means this is not such a list.
            typename L::value_type extra{};
            ReadValue(r, extra, t);
        }
    } else {
        static_assert(K == Kind::Amounts);
        if (i >= f.size) {
            r.Skip(t);
        } else if (t.type == Token::Type::Null) {
            list.emplace_back();
            r.Note(r.Place() + " is empty: that amount is zero");
        } else {
            ReadValue(r, list.emplace_back(), t);
        }
    }
}

template <class L, Kind K> void ListClose(Reader& r, Frame& f) {
    const std::string count = std::to_string(f.count);
    const std::string size = std::to_string(f.size);
    if constexpr (K == Kind::SameLength) {
        if (f.count != f.size) r.Fail("has " + count + " entries, expected " + size, false);
    } else if constexpr (K == Kind::Padded) {
        if (f.count < f.size)
            r.Note(r.Place(false) + " has " + count + " entries: padded to " + size +
                   " with new-record values");
        else if (f.count > f.size)
            r.Note(r.Place(false) + " has " + count + " entries: the first " + size + " are kept");
    } else if constexpr (K == Kind::Amounts) {
        if (f.count > f.size)
            r.Fail("has " + count + " entries, at most " + size, false);
        else if (f.count < f.size)
            r.Note(r.Place(false) + " has " + count +
                   " entries: the missing amounts are zero and the list is rebuilt to " + size);
    }
}

template <class L, Kind K> constexpr FrameOps listOps = {&NoKey, &ListValue<L, K>, &ListClose<L, K>};

// A number's groups: at most 13 integers of 16 bits, lowest first; missing high groups are 0.
void GroupsValue(Reader& r, Frame& f, const Token& t) {
    BigNumber::Table& groups = static_cast<BigNumber*>(f.target)->Array();
    const std::size_t i = f.count++;
    f.next = Step{{}, i};
    if (i < groups.size())
        ReadValue(r, groups[i], t);
    else
        r.Skip(t);
}

void GroupsClose(Reader& r, Frame& f) {
    if (f.count > static_cast<std::size_t>(BigNumber::GroupCount))
        r.Fail("has " + std::to_string(f.count) + " groups, at most 13 fit", false);
}

constexpr FrameOps groupsOps = {&NoKey, &GroupsValue, &GroupsClose};

BigNumber* Reader::GroupsTarget() {
    if (!_error.empty() || _skip > 0 || _frames.empty() || Top().ops != &groupsOps || Top().count != 0)
        return nullptr;
    return static_cast<BigNumber*>(Top().target);
}

void Reader::GroupsRead(const std::int16_t* groups, std::size_t count) {
    BigNumber::Table& table = static_cast<BigNumber*>(Top().target)->Array();
    std::copy_n(groups, count, table.begin());
    Top().count = count;
    End();
}

template <class T, Kind K> void ReadValue(Reader& r, T& out, const Token& t) {
    if constexpr (std::is_same_v<T, bool>) {
        if (t.type != Token::Type::Boolean)
            return r.Fail(std::string("is ") + TypeName(t) + ", expected true or false");
        out = t.boolean;
    } else if constexpr (std::is_enum_v<T>) {
        std::int64_t v = 0;
        if (r.Integer(t, 0, EnumMax<T>(), v)) out = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t v = 0;
        if (r.Integer(t, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v))
            out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        double d = 0;
        if (t.type == Token::Type::Integer)
            d = static_cast<double>(t.integer);
        else if (t.type == Token::Type::Unsigned)
            d = static_cast<double>(t.natural);
        else if (t.type == Token::Type::Fraction)
            d = t.fraction;
        else
            return r.Fail(std::string("is ") + TypeName(t) + ", expected a number");
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX))
            return r.Fail("is out of range");
        out = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (t.type != Token::Type::String)
            return r.Fail(std::string("is ") + TypeName(t) + ", expected a string");
        out = *t.text;
    } else if constexpr (std::is_same_v<T, BigNumber>) {
        if (t.type != Token::Type::Array)
            return r.Fail(std::string("is ") + TypeName(t) + ", expected an array of groups");
        out = BigNumber();
        r.Open(&out, groupsOps);
    } else if constexpr (IsList<T>) {
        if (t.type != Token::Type::Array)
            return r.Fail(std::string("is ") + TypeName(t) + ", expected an array");
        r.Open(&out, listOps<T, K>).size = out.size();
        if constexpr (K == Kind::AnyLength || K == Kind::Amounts) out.clear();
    } else {
        if (t.type != Token::Type::Object)
            return r.Fail(std::string("is ") + TypeName(t) + ", expected an object");
        r.Open(&out, recordOps<T>);
    }
}

// A flag name as a note quotes it: the first 80 bytes at most (whole characters), since the name comes
// from the stored text and may be of any length.
std::string QuotedName(const std::string& name) {
    constexpr std::size_t Most = 80;
    if (name.size() <= Most) return "\"" + name + "\"";
    std::size_t cut = Most;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + name.substr(0, cut) + "...\"";
}

// The live flags never hold a zero and hold each name once: the list is made to match, the later of
// two entries of one name winning, as it would when the entries are read one by one.
void TidyFlags(Reader& r, std::vector<FlagWrapper>& flags) {
    const std::vector<FlagWrapper> stored = std::move(flags);
    std::map<std::string_view, std::size_t> firstIndex;
    flags.clear();
    flags.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        auto [it, inserted] = firstIndex.emplace(stored[i].flagName, flags.size());
        if (inserted) {
            flags.push_back(stored[i]);
        } else {
            r.Note(r.Place() + "[" + std::to_string(i) + "] repeats the flag " +
                   QuotedName(stored[i].flagName) + ": its later value is kept");
            flags[it->second].bigValue = stored[i].bigValue;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i].bigValue <= BigNumber::zero) {
            r.Note("flag " + QuotedName(flags[i].flagName) + " is zero: dropped");
            continue;
        }
        if (kept != i) flags[kept] = std::move(flags[i]);
        ++kept;
    }
    flags.resize(kept);
}

// An artefact is owned once: a repeated id would put its bonus back twice at every faction choice.
// The first entry (the one gained first) is kept.
void TidyArtefacts(Reader& r, std::vector<ArtifactsWrapper>& artefacts) {
    std::vector<std::int16_t> seen;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < artefacts.size(); ++i) {
        if (std::find(seen.begin(), seen.end(), artefacts[i].id) != seen.end()) {
            r.Note(r.Place() + "[" + std::to_string(i) + "] repeats the artefact " +
                   std::to_string(artefacts[i].id) + ": the first entry is kept");
            continue;
        }
        seen.push_back(artefacts[i].id);
        if (kept != i) artefacts[kept] = artefacts[i];
        ++kept;
    }
    artefacts.resize(kept);
}

// ---------------------------------------------------------------------------------------------------
// The JSON text, read once from start to end into the reader's events. Strict JSON (RFC 8259):
// well-formed UTF-8 in strings, escapes with paired surrogates, no trailing commas, nothing after
// the value but whitespace. Numbers are told apart as the reader wants them: a negative integer, a
// non-negative one, or (with a fraction, an exponent or too many digits for 64 bits) a fraction.
// Containers are kept on a stack of their own, so a deeply nested text cannot exhaust the call
// stack. Most of a save is arrays of small integers, which take a path of their own (Groups).
class Parser {
public:
    Parser(std::string_view text, Reader& reader)
        : _p(text.data()), _end(text.data() + text.size()), _reader(reader) {}

    bool Run() {
        // Inside an object after its opening brace or a comma: a key comes next.
        bool key = false;
        Space();
        for (;;) {
            if (key) {
                if (!String()) return false;
                _reader.key(_text);
                Space();
                if (!Take(':')) return false;
                Space();
                key = false;
            }
            if (_p == _end) return false;
            switch (*_p) {
            case '{':
                ++_p;
                _reader.start_object(0);
                Space();
                if (Take('}')) {
                    _reader.end_object();
                    break;
                }
                _stack.push_back('{');
                key = true;
                continue;
            case '[':
                ++_p;
                _reader.start_array(0);
                if (Groups()) break;
                Space();
                if (Take(']')) {
                    _reader.end_array();
                    break;
                }
                _stack.push_back('[');
                continue;
            case '"': {
                if (!String()) return false;
                _reader.string(_text);
                break;
            }
            case 't':
                if (!Word("true")) return false;
                _reader.boolean(true);
                break;
            case 'f':
                if (!Word("false")) return false;
                _reader.boolean(false);
                break;
            case 'n':
                if (!Word("null")) return false;
                _reader.null();
                break;
            default:
                if (!Number()) return false;
            }
            // After a value: the next one of its container, or the container's end.
            for (;;) {
                Space();
                if (_stack.empty()) return _p == _end;
                const char open = _stack.back();
                if (Take(',')) {
                    Space();
                    key = open == '{';
                    break;
                }
                if (!Take(open == '{' ? '}' : ']')) return false;
                _stack.pop_back();
                if (open == '{')
                    _reader.end_object();
                else
                    _reader.end_array();
            }
        }
    }

private:
    void Space() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t'))
            ++_p;
    }
    bool Take(char c) {
        if (_p == _end || *_p != c) return false;
        ++_p;
        return true;
    }
    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
            return false;
        _p += word.size();
        return true;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number() {
        const char* start = _p;
        const bool negative = Take('-');
        if (_p == _end || !Digit(*_p)) return false;
        std::uint64_t value = 0;
        bool overflow = false;
        if (*_p == '0') {
            ++_p;
        } else {
            while (_p != _end && Digit(*_p)) {
                const auto d = static_cast<std::uint64_t>(*_p - '0');
                if (value > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
                value = value * 10 + d;
                ++_p;
            }
        }
        bool fraction = false;
        if (_p != _end && *_p == '.') {
            ++_p;
            if (_p == _end || !Digit(*_p)) return false;
            while (_p != _end && Digit(*_p))
                ++_p;
            fraction = true;
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            if (_p != _end && (*_p == '+' || *_p == '-')) ++_p;
            if (_p == _end || !Digit(*_p)) return false;
            while (_p != _end && Digit(*_p))
                ++_p;
            fraction = true;
        }
        constexpr std::uint64_t lowest = std::uint64_t{1} << 63; // the magnitude of INT64_MIN
        if (negative && value > lowest) overflow = true;
        if (fraction || overflow) {
            const std::string token(start, _p);
            const double v = std::strtod(token.c_str(), nullptr);
            // A number no double holds is not taken as infinity.
            if (!std::isfinite(v)) return false;
            _reader.number_float(v, token);
        } else if (negative) {
            _reader.number_integer(value == lowest ? std::numeric_limits<std::int64_t>::min()
                                                   : -static_cast<std::int64_t>(value));
        } else {
            _reader.number_unsigned(value);
        }
        return true;
    }

    // A number's groups straight after its opening bracket, when they are written as the game
    // writes them: at most 13 integers of 16 bits, separated by commas alone. Anything else (spaces,
    // a fraction, a group out of range, too many groups) is left to the general path, which reads
    // the same array again from its start and reports what is wrong with it.
    bool Groups() {
        BigNumber* target = _reader.GroupsTarget();
        if (!target) return false;
        std::int16_t groups[BigNumber::GroupCount];
        std::size_t count = 0;
        const char* p = _p;
        if (p != _end && *p == ']') {
            _p = p + 1;
            _reader.GroupsRead(groups, 0);
            return true;
        }
        for (;;) {
            if (count == static_cast<std::size_t>(BigNumber::GroupCount)) return false;
            const bool negative = p != _end && *p == '-';
            if (negative) ++p;
            if (p == _end || !Digit(*p)) return false;
            int value = 0;
            if (*p == '0') {
                ++p;
            } else {
                for (int digits = 0; p != _end && Digit(*p); ++digits, ++p) {
                    if (digits == 5) return false;
                    value = value * 10 + (*p - '0');
                }
            }
            if (negative) value = -value;
            if (value < std::numeric_limits<std::int16_t>::min() ||
                value > std::numeric_limits<std::int16_t>::max())
                return false;
            groups[count++] = static_cast<std::int16_t>(value);
            if (p == _end) return false;
            if (*p == ']') break;
            if (*p != ',') return false;
            ++p;
        }
        _p = p + 1;
        _reader.GroupsRead(groups, count);
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool Escape4(std::uint32_t& out) {
        if (_end - _p < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(_p[i]);
            if (h < 0) return false;
            out = out << 4 | static_cast<std::uint32_t>(h);
        }
        _p += 4;
        return true;
    }
    void Append(std::uint32_t c) {
        if (c < 0x80) {
            _text += static_cast<char>(c);
        } else if (c < 0x800) {
            _text += static_cast<char>(0xC0 | c >> 6);
            _text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            _text += static_cast<char>(0xE0 | c >> 12);
            _text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            _text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            _text += static_cast<char>(0xF0 | c >> 18);
            _text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            _text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            _text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // A string, its opening quote next, into _text.
    bool String() {
        if (!Take('"')) return false;
        _text.clear();
        for (;;) {
            const char* run = _p;
            while (_p != _end) {
                const auto c = static_cast<unsigned char>(*_p);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++_p;
            }
            _text.append(run, _p);
            if (_p == _end) return false;
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                ++_p;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const std::size_t n = Engine::Utf8SequenceLength(reinterpret_cast<const unsigned char*>(_p),
                                                                 static_cast<std::size_t>(_end - _p));
                if (n == 0) return false;
                _text.append(_p, n);
                _p += n;
                continue;
            }
            ++_p; // the backslash
            if (_p == _end) return false;
            const char e = *_p++;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                _text += e;
                break;
            case 'b':
                _text += '\b';
                break;
            case 'f':
                _text += '\f';
                break;
            case 'n':
                _text += '\n';
                break;
            case 'r':
                _text += '\r';
                break;
            case 't':
                _text += '\t';
                break;
            case 'u': {
                std::uint32_t c1 = 0;
                if (!Escape4(c1)) return false;
                if (c1 >= 0xDC00 && c1 <= 0xDFFF) return false;
                if (c1 >= 0xD800 && c1 <= 0xDBFF) {
                    std::uint32_t c2 = 0;
                    if (!Take('\\') || !Take('u') || !Escape4(c2) || c2 < 0xDC00 || c2 > 0xDFFF) return false;
                    c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
                }
                Append(c1);
                break;
            }
            default:
                return false;
            }
        }
    }

    const char* _p;
    const char* _end;
    Reader& _reader;
    std::string _text;
    std::vector<char> _stack;
};

} // namespace

std::string PlayerDataJson::Write(const PlayerData& d) {
    std::string out;
    out.reserve(160 * 1024);
    WriteInto(d, out);
    return out;
}

void PlayerDataJson::WriteInto(const PlayerData& d, std::string& out) {
    out.clear();
    Writer w(out);
    WriteValue(w, d);
}

PlayerDataJson::ReadResult PlayerDataJson::Read(std::string_view text) {
    ReadResult result;
    PlayerData d;
    Reader reader(d);
    if (!Parser(text, reader).Run()) {
        result.error = "not JSON";
        return result;
    }
    if (!reader.Error().empty()) {
        result.error = reader.Error();
        return result;
    }
    result.data = std::move(d);
    result.repairs = reader.TakeNotes();
    return result;
}
