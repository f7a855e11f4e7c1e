/*
 * Turns a dialog description into JSON for the page, and the page's JSON answer back into a call
 * of the waiting callback. Show parks the callback in _pending and sends its request number along;
 * Answered takes it out by that number, so the answer may come long after Show has returned. The
 * kinds and field names written here are a contract with the page's script.
 */
#include "platform/web/src/WebConsentDialog.hpp"

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {

namespace {
// CSS takes alpha from 0 to 1 while the engine's channel runs to 255: {255, 0, 0, 51} becomes
// "rgba(255,0,0,0.200000)".
std::string Css(Engine::Color c) {
    return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a / 255.0) + ")";
}
} // namespace

void WebConsentDialog::Show(const Dialog& dialog, std::function<void(const Answer&)> done) {
    using Kind = Engine::IConsentDialog::Element::Kind;
    // The elements go to the page in order; it builds the dialog from them as they come.
    nlohmann::json elements = nlohmann::json::array();
    for (const auto& e : dialog.elements) {
        switch (e.kind) {
        case Kind::Text:
            elements.push_back({{"kind", "text"}, {"text", e.text}});
            break;
        case Kind::Toggle:
            elements.push_back({{"kind", "toggle"},
                                {"id", e.toggle.id},
                                {"title", e.toggle.title},
                                {"on", e.toggle.onDescription},
                                {"off", e.toggle.offDescription},
                                {"follows", e.toggle.descriptionFollowsState},
                                {"changeable", e.toggle.changeable},
                                {"value", e.toggle.value}});
            break;
        case Kind::Button:
            elements.push_back({{"kind", "button"},
                                {"id", e.button.id},
                                {"title", e.button.title},
                                {"color", Css(e.button.titleColor)},
                                {"background", Css(e.button.backgroundColor)}});
            break;
        }
    }
    nlohmann::json d = {{"title", dialog.title}, {"elements", std::move(elements)}};
    // Texts the game wrote may hold bytes that are not UTF-8; replace them rather than fail.
    std::string text = d.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The callback is registered before the page is called, so the number is already known when an
    // answer comes. The text dies with this method, so the page has to read it during the call.
    tvjs_consent_show(_pending.Add(std::move(done)), text.data(), Js::Length(text));
}

void WebConsentDialog::Answered(int request, std::string_view answerJson) {
    // Taken before the answer is parsed: an unreadable answer uses up the request too.
    auto done = _pending.Take(request);
    if (!done) return;
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the check
    // below catches it together with a wrong shape.
    auto j = nlohmann::json::parse(answerJson, nullptr, false);
    if (!j.is_object() || !j.contains("buttonId") || !j["buttonId"].is_string()) {
        Engine::Log::Error("Consent dialog: the page sent an answer that cannot be read");
        return;
    }
    Answer answer;
    answer.buttonId = j["buttonId"].get<std::string>();
    if (j.contains("toggles") && j["toggles"].is_array()) {
        for (const auto& t : j["toggles"]) {
            if (!t.is_object()) continue;
            ToggleState toggle;
            // A missing id reads as empty and a missing value as off.
            toggle.id = t.value("id", std::string{});
            toggle.value = t.value("value", false);
            answer.toggles.push_back(std::move(toggle));
        }
    }
    if (done) done(answer);
}

} // namespace Web
