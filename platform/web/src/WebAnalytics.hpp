#pragma once
#include <map>

#include "engine/Services/Analytics.hpp"

namespace Web {

// The opt-out address is a build setting; the page answers asynchronously, as the service would.
class WebAnalytics final : public Engine::IAnalytics {
public:
    void FetchOptOutUrl(std::function<void(bool ok, std::string urlOrError)> done) override;
    void Answer(int request, bool ok, std::string urlOrError);

private:
    std::map<int, std::function<void(bool, std::string)>> _pending;
    int _nextRequest = 1;
};

} // namespace Web
