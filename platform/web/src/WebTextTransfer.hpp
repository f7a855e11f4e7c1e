#pragma once
#include "engine/Services/TextTransfer.hpp"
#include "platform/web/src/PendingRequests.hpp"

namespace Web {

// Files and the clipboard through the page: a download, the clipboard API, a file picker.
class WebTextTransfer final : public Engine::ITextTransfer {
public:
    bool SaveFile(std::string_view fileName, std::string_view text) override;
    void Copy(std::string_view text, std::function<void(bool copied)> done) override;
    void OpenFile(std::function<void(std::optional<std::string> text)> done) override;

    // The page's answers.
    void Copied(int request, bool copied);
    void Opened(int request, std::optional<std::string> text);

private:
    PendingRequests<std::function<void(bool)>> _copying{"TextTransfer"};
    PendingRequests<std::function<void(std::optional<std::string>)>> _opening{"TextTransfer"};
};

} // namespace Web
