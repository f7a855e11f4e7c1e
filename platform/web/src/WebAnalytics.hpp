#pragma once
#include "engine/Services/Analytics.hpp"
#include "platform/web/src/PendingRequests.hpp"

namespace Web {

// The opt-out address is a build setting; the page answers asynchronously, as the service would.
class WebAnalytics final : public Engine::IAnalytics {
public:
    void FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) override;
    void Answer(int request, bool ok, std::string urlOrError);

private:
    PendingRequests<std::function<void(bool, std::string)>> _pending{"Analytics"};
};

} // namespace Web
