#pragma once
#include "engine/Services/Crypto.hpp"
#include "game/player/PlayerData.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The export text of a save, for the player to keep or move to another device: the record's JSON,
// packed, behind a format version and a checksum, all as Base64. Unlike the stored save it is not
// encrypted for one device; importing it stores it encrypted for the device that imports it.
//
//   bytes = "TVSV" | version (1 byte) | JSON length (u32, big-endian) | CRC-32 of the JSON (u32, BE) | packed
//   JSON text  = Base64(bytes)
class SaveExport {
public:
    static constexpr std::uint8_t Version = 1;
    // An export never unpacks to more than this (a full record's JSON is about 100 KB).
    static constexpr std::size_t MaxJsonBytes = 16u << 20;

    static std::string Encode(const PlayerData& data, Engine::ICrypto& crypto);

    struct Decoded {
        // Empty when the text cannot be imported; error then says why, in a sentence for the player.
        std::optional<PlayerData> data;
        std::string error;
        std::vector<std::string> repairs;
    };
    // Spaces and line breaks anywhere in the text are ignored (a pasted text is often wrapped).
    static Decoded Decode(std::string_view text, Engine::ICrypto& crypto);

    // The packing: runs of literal bytes and copies of earlier bytes (LZ77 with 64 KB of history).
    static std::string Pack(std::string_view bytes);
    // nullopt when the packed bytes are damaged or do not unpack to exactly length bytes.
    static std::optional<std::string> Unpack(std::string_view packed, std::size_t length);
    static std::uint32_t Crc32(std::string_view bytes);
    // A name for the downloaded file: thornvale-save-YYYY-MM-DD.txt for the given Unix time (UTC).
    static std::string FileName(std::int64_t unixTime);
};
