#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Settings that can change without a new build. Refresh is asynchronous; Updated fires when values
// arrived (or the fetch finished without any).
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    virtual std::string GetString(std::string_view key, std::string_view fallback) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void Refresh() = 0;
    // One listener; the engine fans out.
    virtual void SetUpdatedListener(std::function<void(bool fromServer)> listener) = 0;
};

} // namespace Engine
