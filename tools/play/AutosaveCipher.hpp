#pragma once
#include "engine/Services/Crypto.hpp"

namespace Play {

// The simulator's cipher. The game writes its record every 30 s of play into a store that nothing
// reads during a run, and sealing ~120 KB with AES and Base64 costs more than a quiet hour of frames.
// While `sealing` is off the game still writes the whole record, but what reaches the store is only
// the cipher's IV: copying 120 KB through the cipher, the store and its backup on every autosave
// cost a tenth of a run. Neither is readable by the real cipher, so nothing in the game can tell
// them apart. The last save of a run, and any reading, go through the real cipher.
class AutosaveCipher : public Engine::ICrypto {
public:
    explicit AutosaveCipher(Engine::ICrypto& real) : _real(real) {}
    bool sealing = false;

    std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) override {
        return sealing ? _real.EncryptAes256Cbc(key, iv, plain) : std::string();
    }
    std::string Base64Encode(std::string_view bytes) override {
        return sealing ? _real.Base64Encode(bytes) : std::string(bytes);
    }
    std::optional<std::string> DecryptAes256Cbc(std::string_view key, std::string_view iv,
                                                std::string_view cipher) override {
        return _real.DecryptAes256Cbc(key, iv, cipher);
    }
    std::optional<std::string> Base64Decode(std::string_view text) override {
        return _real.Base64Decode(text);
    }
    std::string RandomBytes(std::size_t count) override { return _real.RandomBytes(count); }

private:
    Engine::ICrypto& _real;
};

} // namespace Play
