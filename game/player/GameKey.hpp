#pragma once
#include <string>

// The preferences keys of the save.
class GameKey {
public:
    // Standard Base64 of the UTF-8 bytes of "Thornvale".
    static const std::string& Value();
    // Where an unreadable save is kept before anything may overwrite it: slot 1 is the save key
    // followed by "_Backup", later slots add their number ("_Backup2").
    static std::string Backup(int slot);
    static constexpr int BackupSlots = 4;
};
