#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Key-value store of text values. Writes report failure and never lose the previous value.
class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual bool HasKey(std::string_view key) = 0;
    // The stored text, or nullopt when the key is absent or the store cannot be read.
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    // Stores the value; false when it could not be stored (the old value is then kept).
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    // Makes every write so far durable; false on failure.
    virtual bool Persist() = 0;
    // Why the last refused write or Persist failed, in words a player understands ("the browser's
    // storage is full"); empty when the store cannot tell.
    virtual std::string LastError() { return {}; }
    // A store whose Persist only starts a commit that ends later reports the end of each commit here
    // (durable false with the reason when it failed) and returns true; other stores return false.
    virtual bool SetCommitListener(std::function<void(bool durable, const std::string& reason)>) {
        return false;
    }

    std::string GetString(std::string_view key, std::string_view fallback = {}) {
        auto v = Get(key);
        return v ? *v : std::string(fallback);
    }
};

} // namespace Engine
