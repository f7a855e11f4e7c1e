#pragma once
#include "engine/Services/Preferences.hpp"

namespace Web {

// The page's localStorage store. A refused write reports false and keeps the old value.
class WebPreferences final : public Engine::IPreferences {
public:
    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Persist() override;
};

} // namespace Web
