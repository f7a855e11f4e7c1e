#pragma once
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

    std::string GetString(std::string_view key, std::string_view fallback = {}) {
        auto v = Get(key);
        return v ? *v : std::string(fallback);
    }
};

} // namespace Engine
