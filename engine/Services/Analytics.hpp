#pragma once
#include <functional>
#include <string>

namespace Engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Fetches the player's opt-out page address; the callback gets it or an error text (ok false).
    virtual void FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) = 0;
    // The player's answer to the consent dialog's analytics toggle: collect, or not. A service that
    // collects nothing has nothing to switch.
    virtual void SetCollection(bool enabled) { (void)enabled; }
};

} // namespace Engine
