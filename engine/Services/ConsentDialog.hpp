#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// A modal dialog built from elements. Paragraph texts may hold <b> and <a href> with http(s) targets
// only; the host renders nothing else as markup.
class IConsentDialog {
public:
    struct Toggle {
        std::string id;
        std::string label;
        bool value = false;
    };
    struct Button {
        std::string id;
        std::string label;
    };
    struct Dialog {
        std::string title;
        std::vector<std::string> paragraphs;
        std::vector<Toggle> toggles;
        std::vector<Button> buttons;
    };
    struct Answer {
        std::string buttonId;
        std::vector<Toggle> toggles;
    };
    virtual ~IConsentDialog() = default;
    // done is called once, when a button completes the dialog.
    virtual void Show(const Dialog& dialog, std::function<void(const Answer&)> done) = 0;
};

} // namespace Engine
