/*
 * Keeps and lists copies of stored saves in the preferences store. Rotate shifts the good backups
 * down one slot and writes the new one first in line, using the time in front of the newest to
 * decide whether it is due. List collects the damaged and good copies and lets Describe decode
 * each through SaveCodec, so an entry carries both its raw text and a summary. Saves stay in their
 * stored form throughout; decoding serves only the summary.
 */
#include "game/player/SaveBackups.hpp"

#include "game/player/GameKey.hpp"
#include "game/player/SaveCodec.hpp"

#include <charconv>

namespace SaveBackups {

std::string GoodKey(int slot) {
    return GameKey::Value() + "_Good" + std::to_string(slot);
}

std::string EncodeGood(const Good& good) {
    return std::to_string(good.time) + " " + good.save;
}

std::optional<Good> DecodeGood(std::string_view value) {
    const auto space = value.find(' ');
    // Only the first space separates, so later ones belong to the save. A missing time or an empty
    // save is refused.
    if (space == std::string_view::npos || space == 0 || space + 1 == value.size()) return std::nullopt;
    Good good;
    const auto [end, error] = std::from_chars(value.data(), value.data() + space, good.time);
    // The number must reach right up to the space: "12x abc" is refused, as is a time too large
    // for 64 bits.
    if (error != std::errc() || end != value.data() + space) return std::nullopt;
    good.save.assign(value.substr(space + 1));
    return good;
}

Rotation Rotate(Engine::IPreferences& prefs, std::string_view save, std::int64_t now, bool force) {
    std::optional<std::string> newest = prefs.Get(GoodKey(1));
    if (!force && newest) {
        // A newest value that cannot be split has no usable time, so it does not hold the rotation
        // back and moves down like the others.
        if (auto good = DecodeGood(*newest)) {
            // Either way: a clock put back by a day must not stop the rotation for that day.
            const std::int64_t age = now - good->time;
            // An age of 3599 seconds changes nothing and 3600 rotates; so does -86400, a clock put
            // back by a day.
            if (age < RotationSeconds && age > -RotationSeconds) return Rotation::Unchanged;
        }
    }
    // Oldest first, so that a refused write leaves every backup in some slot.
    for (int slot = GoodSlots; slot > 1; --slot) {
        // Slot 2 is copied to 3, then 1 to 2. An empty slot above is skipped, and the slot below
        // keeps what it had.
        auto above = prefs.Get(GoodKey(slot - 1));
        if (above && !prefs.Set(GoodKey(slot), *above)) return Rotation::Refused;
    }
    return prefs.Set(GoodKey(1), EncodeGood(Good{now, std::string(save)})) ? Rotation::Rotated
                                                                           : Rotation::Refused;
}

namespace {

// Needs entry.text to be set already. When decoding fails the entry keeps its defaults, with
// readable false, and still appears in the list.
void Describe(Entry& entry, Engine::ICrypto& crypto, std::string_view deviceId) {
    auto decoded = SaveCodec::Decode(entry.text, crypto, deviceId);
    if (!decoded.data) return;
    entry.readable = true;
    entry.faction = decoded.data->Faction;
    if (!decoded.data->Currencies.empty()) entry.gold = decoded.data->Currencies[0].Value;
    entry.soul = decoded.data->Soul;
}

} // namespace

std::vector<Entry> List(Engine::IPreferences& prefs, Engine::ICrypto& crypto, std::string_view deviceId,
                        const std::optional<std::string>& damagedInMemory) {
    std::vector<Entry> entries;
    for (int slot = 1; slot <= GameKey::BackupSlots; ++slot) {
        const std::string key = GameKey::Backup(slot);
        auto text = prefs.Get(key);
        if (!text) continue;
        Entry e;
        e.key = key;
        e.damaged = true;
        e.text = std::move(*text);
        Describe(e, crypto, deviceId);
        entries.push_back(std::move(e));
    }
    if (damagedInMemory) {
        Entry e;
        e.damaged = true;
        e.text = *damagedInMemory;
        Describe(e, crypto, deviceId);
        entries.push_back(std::move(e));
    }
    for (int slot = 1; slot <= GoodSlots; ++slot) {
        const std::string key = GoodKey(slot);
        auto value = prefs.Get(key);
        if (!value) continue;
        auto good = DecodeGood(*value);
        // A good slot without a valid time is left out, whereas damaged texts are listed whatever
        // they contain.
        if (!good) continue;
        Entry e;
        e.key = key;
        e.time = good->time;
        e.text = std::move(good->save);
        Describe(e, crypto, deviceId);
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace SaveBackups
