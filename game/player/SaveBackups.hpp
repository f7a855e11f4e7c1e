#pragma once
#include "engine/Services/Crypto.hpp"
#include "engine/Services/Preferences.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/player/FactionType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saves kept beside the save: the unreadable ones (exact texts under GameKey::Backup) and the
// last good ones, a rotation of GoodSlots stored saves taken at most once an hour, newest first.
namespace SaveBackups {

constexpr int GoodSlots = 3;
constexpr std::int64_t RotationSeconds = 3600;

// GameKey followed by "_Good1" (the newest) .. "_Good3".
std::string GoodKey(int slot);

// A good backup's stored value: when it was taken (Unix seconds) and the save's stored text, as
// "<time> <text>", so the time is read without going through the text.
struct Good {
    std::int64_t time = 0;
    std::string save;
};
std::string EncodeGood(const Good& good);
std::optional<Good> DecodeGood(std::string_view value);

enum class Rotation { Unchanged, Rotated, Refused };
// Keeps save as the newest good backup, moving the others down (the oldest goes): when forced, or
// when the newest is missing or at least an hour from now. Refused when the store refused a write;
// every backup is then still in some slot. Nothing is persisted here.
Rotation Rotate(Engine::IPreferences& prefs, std::string_view save, std::int64_t now, bool force);

// One kept save as the backups list shows it.
struct Entry {
    // Where it is kept; empty for an unreadable save that only this run holds in memory.
    std::string key;
    bool damaged = false;
    // Good backups: when taken. Damaged ones have no time.
    std::int64_t time = 0;
    // The stored text (damaged: exactly what could not be read).
    std::string text;
    // Whether this device can read it, and then what it holds.
    bool readable = false;
    FactionType faction = FactionType::None;
    BigNumber gold;
    BigNumber soul;
};

// Every kept save: the damaged ones first (slot order, then the one only in memory), then the good
// ones, newest first.
std::vector<Entry> List(Engine::IPreferences& prefs, Engine::ICrypto& crypto, std::string_view deviceId,
                        const std::optional<std::string>& damagedInMemory);

} // namespace SaveBackups
