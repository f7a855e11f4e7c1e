#pragma once
#include "engine/Services/ConsentDialog.hpp"
#include "platform/web/src/PendingRequests.hpp"

namespace Web {

// A modal DOM dialog that the page builds from the elements.
class WebConsentDialog final : public Engine::IConsentDialog {
public:
    void Show(const Dialog& dialog, std::function<void(const Answer&)> done) override;
    // answerJson: {"buttonId": ..., "toggles": [{"id", "label", "value"}...]}
    void Answered(int request, std::string_view answerJson);

private:
    PendingRequests<std::function<void(const Answer&)>> _pending{"Consent dialog"};
};

} // namespace Web
