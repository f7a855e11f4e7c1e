#pragma once
#include "game/player/PlayerData.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save's JSON form of the player record: one compact object, keys in field order, enumerations as
// integers. Reading keeps new-record values for missing keys, ignores unknown ones, refuses a key
// given twice and checks every shape and range, so a record that loads can be indexed without
// further checks. Both directions follow one table of fields per record (PlayerDataJson.cpp).
class PlayerDataJson {
public:
    struct ReadResult {
        // Empty when the text is not a readable record; error then says why (one line).
        std::optional<PlayerData> data;
        std::string error;
        // What loading changed to make the stored record fit (one line each).
        std::vector<std::string> repairs;
    };

    static std::string Write(const PlayerData& data);
    // The same text into a buffer the caller keeps, so periodic saves reuse its memory.
    static void WriteInto(const PlayerData& data, std::string& out);
    static ReadResult Read(std::string_view text);
};
