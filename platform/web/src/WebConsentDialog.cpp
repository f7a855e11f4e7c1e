#include "platform/web/src/WebConsentDialog.hpp"

#include <nlohmann/json.hpp>

#include "engine/Log.hpp"
#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebConsentDialog::Show(const Dialog& dialog, std::function<void(const Answer&)> done) {
    nlohmann::json toggles = nlohmann::json::array();
    for (const auto& t : dialog.toggles)
        toggles.push_back({{"id", t.id}, {"label", t.label}, {"value", t.value}});
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& b : dialog.buttons)
        buttons.push_back({{"id", b.id}, {"label", b.label}});
    nlohmann::json d = {{"title", dialog.title},
                        {"paragraphs", dialog.paragraphs},
                        {"toggles", std::move(toggles)},
                        {"buttons", std::move(buttons)}};
    // Texts the game wrote may hold bytes that are not UTF-8; replace them rather than fail.
    std::string text = d.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    int request = _nextRequest++;
    _pending.emplace(request, std::move(done));
    tvjs_consent_show(request, text.data(), Js::Length(text));
}

void WebConsentDialog::Answered(int request, std::string_view answerJson) {
    auto it = _pending.find(request);
    if (it == _pending.end()) {
        Engine::Log::Warning("Consent dialog: an answer to unknown dialog " + std::to_string(request));
        return;
    }
    auto done = std::move(it->second);
    _pending.erase(it);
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
            Toggle toggle;
            toggle.id = t.value("id", std::string{});
            toggle.label = t.value("label", std::string{});
            toggle.value = t.value("value", false);
            answer.toggles.push_back(std::move(toggle));
        }
    }
    if (done) done(answer);
}

} // namespace Web
