#pragma once
#include "game/player/Cryptor.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDataJson.hpp"
#include "game/player/SaveCodec.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gtest/gtest.h>

#include <memory>

// A headless game with nothing in it yet; the player is made (and loads) when a test asks for it.
class PlayerTest : public ::testing::Test {
public:
    static Testing::HeadlessHost::Options Fast() {
        Testing::HeadlessHost::Options o;
        o.frameTime = 0.25; // four frames per tick, exact in binary
        return o;
    }

    Player& MakePlayer() {
        Player* p = Player::Instance();
        EXPECT_NE(p, nullptr);
        return *p;
    }

    std::string Encode(const PlayerData& data, std::string_view deviceId) {
        return SaveCodec::Encode(data, host->crypto, deviceId);
    }
    void Store(const PlayerData& data) {
        host->preferences.Put(Player::GameKey, Encode(data, host->device.identifier));
    }
    void StoreJson(std::string_view json) {
        Cryptor cryptor(host->crypto, host->device.identifier);
        host->preferences.Put(Player::GameKey, cryptor.Encrypt(json));
    }
    std::optional<std::string> StoredText() const {
        auto it = host->preferences.Current().find(Player::GameKey);
        if (it == host->preferences.Current().end()) return std::nullopt;
        return it->second;
    }
    // The record in the store, as JSON.
    std::string StoredJson() {
        auto text = StoredText();
        if (!text) return "(nothing stored)";
        auto decoded = SaveCodec::Decode(*text, host->crypto, host->device.identifier);
        return decoded.data ? PlayerDataJson::Write(*decoded.data) : "(unreadable: " + decoded.error + ")";
    }
    // Writes of the save itself (the backups beside it are not counted).
    std::size_t Writes() const { return host->preferences.SetsOf(Player::GameKey); }

    std::unique_ptr<Testing::HeadlessHost> host = std::make_unique<Testing::HeadlessHost>(Fast());
};
