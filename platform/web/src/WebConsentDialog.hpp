#pragma once
#include <map>

#include "engine/Services/ConsentDialog.hpp"

namespace Web {

// A modal DOM dialog that the page builds from the elements.
class WebConsentDialog final : public Engine::IConsentDialog {
public:
    void Show(const Dialog& dialog, std::function<void(const Answer&)> done) override;
    // answerJson: {"buttonId": ..., "toggles": [{"id", "label", "value"}...]}
    void Answered(int request, std::string_view answerJson);

private:
    std::map<int, std::function<void(const Answer&)>> _pending;
    int _nextRequest = 1;
};

} // namespace Web
