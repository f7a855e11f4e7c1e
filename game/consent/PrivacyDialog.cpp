#include "game/consent/PrivacyDialog.hpp"

void PrivacyDialog::AddText(std::string text) {
    Element e;
    e.kind = Element::Kind::Text;
    e.text = std::move(text);
    elements.push_back(std::move(e));
}

void PrivacyDialog::AddToggle(Toggle toggle) {
    Element e;
    e.kind = Element::Kind::Toggle;
    e.toggle = std::move(toggle);
    elements.push_back(std::move(e));
}

void PrivacyDialog::AddButton(Button button) {
    Element e;
    e.kind = Element::Kind::Button;
    e.button = std::move(button);
    elements.push_back(std::move(e));
}

const PrivacyDialog::Toggle* PrivacyDialog::FindToggle(const std::string& id) const {
    for (const Element& e : elements)
        if (e.kind == Element::Kind::Toggle && e.toggle.id == id) return &e.toggle;
    return nullptr;
}

Engine::IConsentDialog::Dialog PrivacyDialog::ForHost() const {
    // The host's dialog lists paragraphs, then toggles with a plain label, then buttons. A toggle's
    // description becomes a paragraph of its own, headed by the toggle's title, where the toggle
    // stands among the texts.
    Engine::IConsentDialog::Dialog d;
    d.title = title;
    for (const Element& e : elements) {
        switch (e.kind) {
        case Element::Kind::Text:
            d.paragraphs.push_back(e.text);
            break;
        case Element::Kind::Toggle:
            d.paragraphs.push_back("<b>" + e.toggle.title + "</b>\n" +
                                   e.toggle.Description(e.toggle.initial));
            d.toggles.push_back({e.toggle.id, e.toggle.title, e.toggle.initial});
            break;
        case Element::Kind::Button:
            d.buttons.push_back({e.button.id, e.button.title});
            break;
        }
    }
    return d;
}
