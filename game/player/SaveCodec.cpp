/*
 * Joins the JSON form of the record to its encryption. Encode writes the JSON and then encrypts
 * it; Decode goes the other way and stops at the first step that fails, passing on that step's
 * reason. DecryptText is the first half of Decode, usable alone when only the JSON is wanted.
 */
#include "game/player/SaveCodec.hpp"

#include "game/player/Cryptor.hpp"
#include "game/player/PlayerDataJson.hpp"

std::string SaveCodec::Encode(const PlayerData& data, Engine::ICrypto& crypto, std::string_view deviceId) {
    Cryptor cryptor(crypto, deviceId);
    // A full record's JSON is over 100 KB; keeping its buffer spares the allocator a large block
    // on every periodic save.
    thread_local std::string json;
    // The buffer belongs to the thread, so two threads encoding at once do not write into each
    // other's text.
    PlayerDataJson::WriteInto(data, json);
    return cryptor.Encrypt(json);
}

std::optional<std::string> SaveCodec::DecryptText(std::string_view stored, Engine::ICrypto& crypto,
                                                  std::string_view deviceId, std::string* error) {
    Cryptor cryptor(crypto, deviceId);
    Cryptor::Error why = Cryptor::Error::None;
    auto text = cryptor.Decrypt(stored, &why);
    // Written only on failure, and only if the caller passed a place for it.
    if (!text && error) *error = Cryptor::ErrorText(why);
    return text;
}

SaveCodec::Decoded SaveCodec::Decode(std::string_view stored, Engine::ICrypto& crypto,
                                     std::string_view deviceId) {
    Decoded result;
    // The reason goes straight into result.error, so the early return below already carries it.
    auto text = DecryptText(stored, crypto, deviceId, &result.error);
    if (!text) return result;
    auto read = PlayerDataJson::Read(*text);
    result.data = std::move(read.data);
    result.error = std::move(read.error);
    result.repairs = std::move(read.repairs);
    return result;
}
