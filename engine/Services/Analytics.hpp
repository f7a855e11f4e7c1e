#pragma once
#include <functional>
#include <string>

namespace Engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Fetches the player's opt-out page address; the callback gets it or an error text (ok false).
    virtual void FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) = 0;
};

} // namespace Engine
