#pragma once
#include "engine/Services/RemoteSettings.hpp"

namespace Web {

// remote-settings.json beside the page, fetched at boot and on Refresh. Until a fetch answered,
// every key reads as its default.
class WebRemoteSettings final : public Engine::IRemoteSettings {
public:
    std::string GetString(std::string_view key, std::string_view fallback) override;
    bool HasKey(std::string_view key) override;
    void Refresh() override;
    void SetUpdatedListener(std::function<void(bool fromServer)> listener) override;

    // The page finished a fetch (fromServer false: the file was missing or unreadable).
    void FetchDone(bool fromServer);

private:
    std::function<void(bool)> _listener;
    // A fetch that finished before anyone listened is reported to the first listener.
    bool _unreported = false;
    bool _unreportedFromServer = false;
};

} // namespace Web
