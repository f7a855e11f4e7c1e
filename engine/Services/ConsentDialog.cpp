/*
 * Builds a dialog as one ordered list of elements and reads it back. Each Add call appends an
 * element whose kind says which of its text, toggle or button is filled; the others keep their
 * defaults, so readers test kind first.
 */
#include "engine/Services/ConsentDialog.hpp"

namespace Engine {

void IConsentDialog::Dialog::AddText(std::string text) {
    Element e;
    e.kind = Element::Kind::Text;
    e.text = std::move(text);
    elements.push_back(std::move(e));
}

void IConsentDialog::Dialog::AddToggle(Toggle toggle) {
    Element e;
    e.kind = Element::Kind::Toggle;
    e.toggle = std::move(toggle);
    elements.push_back(std::move(e));
}

void IConsentDialog::Dialog::AddButton(Button button) {
    Element e;
    e.kind = Element::Kind::Button;
    e.button = std::move(button);
    elements.push_back(std::move(e));
}

// The pointer leads into elements, so a later Add may invalidate it. With duplicate ids the first
// toggle wins.
const IConsentDialog::Toggle* IConsentDialog::Dialog::FindToggle(const std::string& id) const {
    for (const Element& e : elements)
        if (e.kind == Element::Kind::Toggle && e.toggle.id == id) return &e.toggle;
    return nullptr;
}

std::vector<std::string> IConsentDialog::Dialog::Texts() const {
    std::vector<std::string> out;
    for (const Element& e : elements) {
        if (e.kind == Element::Kind::Text) out.push_back(e.text);
        // Both descriptions go out whatever the toggle's state.
        if (e.kind == Element::Kind::Toggle) {
            out.push_back(e.toggle.onDescription);
            out.push_back(e.toggle.offDescription);
        }
    }
    return out;
}

} // namespace Engine
