#pragma once
#include "engine/Services/Adverts.hpp"
#include "platform/web/src/PendingRequests.hpp"

namespace Web {

// Rewarded adverts from the page's development provider: a full-screen promo with a countdown
// (completed) and a skip button (skipped).
class WebAdverts final : public Engine::IAdverts {
public:
    void Initialize() override;
    void Load() override;
    bool IsReady() override;
    void Show(std::function<void(Result)> done) override;
    void SetConsent(bool granted) override;

    // result: 0 completed, 1 skipped, 2 failed (the order of Result).
    void Finished(int request, int result);

private:
    PendingRequests<std::function<void(Result)>> _showing{"Adverts"};
};

} // namespace Web
