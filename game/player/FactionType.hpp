#pragma once

// The playable factions; also the index of every per-faction list of the player record (None, the
// faction-less start, included).
enum class FactionType : int {
    None = 0,
    Human = 1,
    Elf = 2,
    Undead = 3,
    Orc = 4,
    Max = 5,
};
