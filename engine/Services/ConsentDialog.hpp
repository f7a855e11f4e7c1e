#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

// A modal dialog built from elements shown in the order given. Texts and toggle descriptions may
// hold <b> and <a href> with http(s) targets only; the host renders nothing else as markup.
class IConsentDialog {
public:
    struct Toggle {
        std::string id;
        std::string title;
        std::string onDescription;
        std::string offDescription;
        // The description shown follows the toggle's state; otherwise the on description shows.
        bool descriptionFollowsState = false;
        bool changeable = true;
        bool value = false;

        const std::string& Description(bool on) const {
            return on || !descriptionFollowsState ? onDescription : offDescription;
        }
    };
    struct Button {
        std::string id;
        std::string title;
        Color titleColor = Color::White();
        Color backgroundColor{66, 179, 255, 255};
    };
    struct Element {
        enum class Kind { Text, Toggle, Button };
        Kind kind = Kind::Text;
        std::string text;
        Toggle toggle;
        Button button;
    };
    struct Dialog {
        using Toggle = IConsentDialog::Toggle;
        using Button = IConsentDialog::Button;
        using Element = IConsentDialog::Element;
        std::string title;
        std::vector<Element> elements;

        void AddText(std::string text);
        void AddToggle(Toggle toggle);
        void AddButton(Button button);
        const Toggle* FindToggle(const std::string& id) const;
        // Every text and toggle description, in order (what a markup check walks over).
        std::vector<std::string> Texts() const;
    };
    struct ToggleState {
        std::string id;
        bool value = false;
    };
    struct Answer {
        std::string buttonId;
        std::vector<ToggleState> toggles;
    };
    virtual ~IConsentDialog() = default;
    // done is called once, when a button completes the dialog.
    virtual void Show(const Dialog& dialog, std::function<void(const Answer&)> done) = 0;
};

} // namespace Engine
