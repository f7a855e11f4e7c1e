#pragma once
#include "engine/Services/Crypto.hpp"
#include "game/player/PlayerData.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored form of the player record: its JSON, encrypted by Cryptor, as Base64 text.
class SaveCodec {
public:
    struct Decoded {
        // Empty when the text cannot be read; error then says why in one line.
        std::optional<PlayerData> data;
        std::string error;
        // What loading changes to make the record fit, one line each.
        std::vector<std::string> repairs;
    };

    static std::string Encode(const PlayerData& data, Engine::ICrypto& crypto, std::string_view deviceId);
    static Decoded Decode(std::string_view stored, Engine::ICrypto& crypto, std::string_view deviceId);
    // The JSON inside a stored text, without reading it as a record.
    static std::optional<std::string> DecryptText(std::string_view stored, Engine::ICrypto& crypto,
                                                  std::string_view deviceId, std::string* error = nullptr);
};
