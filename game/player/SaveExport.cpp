/*
 * Turns a player record into a portable text and back. Encode writes the JSON, puts a header with
 * its length and checksum in front of the packed bytes, and encodes the whole as Base64. Decode
 * peels these layers off in reverse and checks each before relying on the next, so the JSON reader
 * sees only text whose length and checksum matched. Pack and Unpack share one token format: a
 * change to its constants or byte order must be made in both, and texts already exported depend on
 * it.
 */
#include "game/player/SaveExport.hpp"

#include "game/player/PlayerDataJson.hpp"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view Magic = "TVSV";
// Magic, version, length and checksum: 13 bytes before the packed data starts.
constexpr std::size_t HeaderBytes = 4 + 1 + 4 + 4;

// A token's first byte: below 0x80 a literal run of (tag + 1) bytes follows; from 0x80 on a copy of
// (tag - 0x80 + MinMatch) bytes from a 16-bit distance back. The largest count of either kind is
// followed by more count bytes, 255 meaning "and more", so long runs cost a few bytes.
constexpr std::size_t MinMatch = 4;
// The largest distance that fits the two bytes PutMatch writes.
constexpr std::size_t MaxDistance = 65535;
constexpr unsigned LiteralTop = 0x7f;
constexpr unsigned MatchTop = 0x7f;

// The last byte is always below 255, because that is where the reader stops: 600 becomes 255, 255,
// 90, and exactly 255 becomes 255, 0.
void PutCount(std::string& out, std::size_t rest) {
    while (rest >= 255) {
        out += static_cast<char>(255);
        rest -= 255;
    }
    out += static_cast<char>(rest);
}

void PutLiterals(std::string& out, std::string_view bytes) {
    // An empty run has no token, and size() - 1 would wrap around. The tag holds the length less
    // one: 127 bytes give tag 126, while 128 bytes give tag 127 followed by a count byte of 0.
    if (bytes.empty()) return;
    const std::size_t n = bytes.size() - 1;
    if (n < LiteralTop) {
        out += static_cast<char>(n);
    } else {
        out += static_cast<char>(LiteralTop);
        PutCount(out, n - LiteralTop);
    }
    out.append(bytes);
}

void PutMatch(std::string& out, std::size_t length, std::size_t distance) {
    // Length must be at least MinMatch or this wraps. A copy of 4 bytes gets tag 0x80, and one of
    // 131 gets 0xff followed by a count byte of 0.
    const std::size_t n = length - MinMatch;
    if (n < MatchTop) {
        out += static_cast<char>(0x80 + n);
    } else {
        out += static_cast<char>(0x80 + MatchTop);
        PutCount(out, n - MatchTop);
    }
    // Low byte first, unlike the big-endian numbers in the header; Unpack reads it the same way.
    out += static_cast<char>(distance & 0xff);
    out += static_cast<char>(distance >> 8);
}

// Reads four bytes without a check, so callers make sure that many remain. The byte order matters
// only for being the same on both sides of a comparison.
std::uint32_t Read4(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xff);
}

// The caller must know that at + 4 lies within bytes; Decode compares the size with HeaderBytes
// first.
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

SaveExport::Decoded Refuse(std::string why) {
    SaveExport::Decoded d;
    d.error = std::move(why);
    return d;
}

} // namespace

// One greedy pass: bytes without an earlier match wait between literalStart and i, and are written
// as one run just before the next copy. "aaaaaaaa" becomes a literal "a" and a copy of 7 bytes
// from distance 1.
std::string SaveExport::Pack(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 8 + 16);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // The last place each 4-byte sequence was seen, by its hash.
    constexpr int HashBits = 15;
    std::vector<std::uint32_t> last(std::size_t{1} << HashBits, 0);
    // The product wraps at 32 bits and its top 15 bits select one of the 32768 table entries.
    auto hash = [](std::uint32_t v) { return (v * 2654435761u) >> (32 - HashBits); };
    std::size_t literalStart = 0;
    std::size_t i = 0;
    // Input shorter than four bytes skips the loop and becomes a single literal run; empty input
    // packs to nothing.
    while (n >= MinMatch && i + MinMatch <= n) {
        const std::uint32_t v = Read4(p + i);
        const std::uint32_t h = hash(v);
        // Stored one past the position, so that 0 means "never seen".
        const std::size_t candidate = last[h];
        last[h] = static_cast<std::uint32_t>(i + 1);
        // Zero is tested first because candidate - 1 would wrap. The bytes themselves are compared
        // last, since different sequences can share a hash and a newer one overwrites the older.
        if (candidate == 0 || i - (candidate - 1) > MaxDistance || Read4(p + candidate - 1) != v) {
            ++i;
            continue;
        }
        const std::size_t from = candidate - 1;
        std::size_t length = MinMatch;
        // The match may run past i into the bytes being matched; Unpack can rebuild this because
        // it copies one byte at a time.
        while (i + length < n && p[from + length] == p[i + length])
            ++length;
        PutLiterals(out, bytes.substr(literalStart, i - literalStart));
        PutMatch(out, length, i - from);
        // The sequences inside the copy are remembered too, so a repeating structure keeps matching.
        for (std::size_t k = i + 1; k < i + length && k + MinMatch <= n; ++k)
            last[hash(Read4(p + k))] = static_cast<std::uint32_t>(k + 1);
        i += length;
        literalStart = i;
    }
    PutLiterals(out, bytes.substr(literalStart));
    return out;
}

std::optional<std::string> SaveExport::Unpack(std::string_view packed, std::size_t length) {
    std::string out;
    out.reserve(length);
    std::size_t at = 0;
    // Continues a count whose tag held the maximum. Giving up once the total passes length keeps a
    // long row of 255 bytes from running on, and the sum from overflowing.
    auto count = [&](std::size_t base) -> std::optional<std::size_t> {
        std::size_t total = base;
        for (;;) {
            if (at >= packed.size()) return std::nullopt;
            const auto b = static_cast<unsigned char>(packed[at++]);
            total += b;
            if (total > length) return std::nullopt;
            if (b != 255) return total;
        }
    };
    while (at < packed.size()) {
        const auto tag = static_cast<unsigned char>(packed[at++]);
        if (tag < 0x80) {
            // Tags 0 to 126 are the count themselves; 127 adds the bytes that follow.
            std::optional<std::size_t> n =
                tag < LiteralTop ? std::optional<std::size_t>(tag) : count(LiteralTop);
            if (!n) return std::nullopt;
            const std::size_t runLength = *n + 1;
            // Compared by subtraction so nothing can overflow: at never passes packed.size(), and
            // out never grows beyond length.
            if (runLength > packed.size() - at || runLength > length - out.size()) return std::nullopt;
            out.append(packed.substr(at, runLength));
            at += runLength;
        } else {
            const unsigned top = tag - 0x80u;
            std::optional<std::size_t> n = top < MatchTop ? std::optional<std::size_t>(top) : count(MatchTop);
            if (!n || packed.size() - at < 2) return std::nullopt;
            const std::size_t copyLength = *n + MinMatch;
            const std::size_t distance = static_cast<unsigned char>(packed[at]) |
                                         static_cast<std::size_t>(static_cast<unsigned char>(packed[at + 1]))
                                             << 8;
            at += 2;
            // A distance of zero would read the byte being written, and one larger than the output
            // would start before its beginning.
            if (distance == 0 || distance > out.size() || copyLength > length - out.size())
                return std::nullopt;
            // Byte by byte: a copy may overlap what it writes (a run).
            const std::size_t from = out.size() - distance;
            for (std::size_t k = 0; k < copyLength; ++k)
                out += out[from + k];
        }
    }
    // Packed data cut exactly between two tokens reads without an error and is caught only here.
    if (out.size() != length) return std::nullopt;
    return out;
}

std::uint32_t SaveExport::Crc32(std::string_view bytes) {
    // Each entry is the effect of one byte value on the remainder, worked out once at the first
    // call. The text "123456789" gives the usual CRC-32 check value, CBF43926.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    // Taken as unsigned char, so bytes from 0x80 up do not extend their sign into the upper bits.
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string SaveExport::Encode(const PlayerData& data, Engine::ICrypto& crypto) {
    const std::string json = PlayerDataJson::Write(data);
    std::string bytes(Magic);
    bytes += static_cast<char>(Version);
    PutU32(bytes, static_cast<std::uint32_t>(json.size()));
    PutU32(bytes, Crc32(json));
    bytes += Pack(json);
    return crypto.Base64Encode(bytes);
}

SaveExport::Decoded SaveExport::Decode(std::string_view text, Engine::ICrypto& crypto) {
    std::string compact;
    compact.reserve(text.size());
    // Done before both decoding and the prefix test, so a line break within the first characters
    // does not hide the format.
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
    if (compact.empty()) return Refuse("the text is empty");
    auto bytes = crypto.Base64Decode(compact);
    // "VFZTV" is how every export text begins: the Base64 of the format's name.
    const bool looksLikeExport = compact.rfind("VFZTV", 0) == 0;
    if (!bytes) {
        return Refuse(looksLikeExport ? "the text is damaged or cut short: copy the whole text again"
                                      : "this is not a Thornvale save");
    }
    if (bytes->size() < Magic.size() || bytes->compare(0, Magic.size(), Magic) != 0)
        return Refuse("this is not a Thornvale save");
    if (bytes->size() < HeaderBytes)
        return Refuse("the text is damaged or cut short: copy the whole text again");
    const auto version = static_cast<unsigned char>((*bytes)[Magic.size()]);
    // Checked before the length and checksum, whose places are known only for this version.
    if (version != Version) {
        return Refuse("this save was made by another version of Thornvale (format " +
                      std::to_string(version) + "); update the game and try again");
    }
    const std::uint32_t length = GetU32(*bytes, Magic.size() + 1);
    const std::uint32_t sum = GetU32(*bytes, Magic.size() + 5);
    // Must come before Unpack, which reserves this many bytes at once; a damaged length field
    // could otherwise ask for almost 4 GB.
    if (length > MaxJsonBytes) return Refuse("the text is damaged or cut short: copy the whole text again");
    auto json = Unpack(std::string_view(*bytes).substr(HeaderBytes), length);
    // The checksum covers the unpacked JSON, so it also catches damage that happens to unpack to
    // the right length.
    if (!json || Crc32(*json) != sum)
        return Refuse("the text is damaged or cut short: copy the whole text again");
    auto read = PlayerDataJson::Read(*json);
    Decoded d;
    if (!read.data) {
        d.error = "the save inside cannot be read (" + read.error + ")";
        return d;
    }
    d.data = std::move(read.data);
    d.repairs = std::move(read.repairs);
    return d;
}

std::string SaveExport::FileName(std::int64_t unixTime) {
    // Days to a civil date (proleptic Gregorian), so the name needs no time zone service.
    std::int64_t days = unixTime >= 0 ? unixTime / 86400 : (unixTime - 86399) / 86400;
    // Counts from 1 March of year 0 instead of 1 January 1970. With years starting in March the
    // leap day comes last and does not shift the other months.
    days += 719468;
    // The calendar repeats every 400 years, which are 146097 days; the rest works within one such
    // era.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are numbered from March as 0, and five of them from there span 153 days. Unix time 0
    // has doy 306, so mp is 10 and day is 1, which the next lines turn into January 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char name[128];
    std::snprintf(name, sizeof name, "thornvale-save-%04lld-%02lld-%02lld.txt", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day));
    return name;
}
