#pragma once
#include "engine/Services/Preferences.hpp"

#include <functional>
#include <string>

namespace Web {

// The page's store: what the game reads and writes at once (localStorage), and a durable copy that
// each Persist commits (IndexedDB). A refused write reports false and keeps the old value; the end
// of each commit comes back later through Committed.
class WebPreferences final : public Engine::IPreferences {
public:
    bool HasKey(std::string_view key) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Persist() override;
    std::string LastError() override;
    bool SetCommitListener(std::function<void(bool durable, const std::string& reason)> listener) override;

    // The page's answer: a commit ended.
    void Committed(bool durable, const std::string& reason);

private:
    std::function<void(bool, const std::string&)> _listener;
};

} // namespace Web
