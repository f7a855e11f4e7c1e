#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Services/ConsentDialog.hpp"

// The privacy dialog as the game builds it: a title and its elements in order (texts, toggles and
// buttons). Texts and toggle descriptions use the dialog's markup: <b> and <a href> only.
struct PrivacyDialog {
    struct Toggle {
        std::string id;
        std::string title;
        std::string onDescription;
        std::string offDescription;
        // The description shown follows the toggle's state (else the on description always shows).
        bool descriptionFollowsState = false;
        bool changeable = true;
        bool initial = false;

        const std::string& Description(bool on) const {
            return on || !descriptionFollowsState ? onDescription : offDescription;
        }
    };
    struct Button {
        std::string id;
        std::string title;
        Engine::Color titleColor;
        Engine::Color backgroundColor;
    };
    struct Element {
        enum class Kind { Text, Toggle, Button };
        Kind kind = Kind::Text;
        std::string text;
        Toggle toggle;
        Button button;
    };

    std::string title;
    std::vector<Element> elements;

    void AddText(std::string text);
    void AddToggle(Toggle toggle);
    void AddButton(Button button);
    const Toggle* FindToggle(const std::string& id) const;

    // What the host's dialog can show: the texts as paragraphs, each toggle's description (for its
    // initial state) as the paragraph after the texts before it, then the toggles and buttons.
    Engine::IConsentDialog::Dialog ForHost() const;
};
