/*
 * Passes text, files and the clipboard to the page. SaveFile is answered by its return value; Copy
 * and OpenFile park their callbacks, and Copied or Opened runs them. Each kind waits in its own
 * list, so an answer must come through the matching method.
 */
#include "platform/web/src/WebTextTransfer.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

bool WebTextTransfer::SaveFile(std::string_view fileName, std::string_view text) {
    return tvjs_text_save_file(fileName.data(), Js::Length(fileName), text.data(), Js::Length(text)) != 0;
}

void WebTextTransfer::Copy(std::string_view text, std::function<void(bool copied)> done) {
    tvjs_text_copy(_copying.Add(std::move(done)), text.data(), Js::Length(text));
}

void WebTextTransfer::OpenFile(std::function<void(std::optional<std::string> text)> done) {
    tvjs_text_open(_opening.Add(std::move(done)));
}

void WebTextTransfer::Copied(int request, bool copied) {
    if (auto done = _copying.Take(request)) done(copied);
}

void WebTextTransfer::Opened(int request, std::optional<std::string> text) {
    if (auto done = _opening.Take(request)) done(std::move(text));
}

} // namespace Web
