#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Texts the player takes out of the game or brings into it: a file to keep, the clipboard, a file
// picked from the device.
class ITextTransfer {
public:
    virtual ~ITextTransfer() = default;
    // Offers the text as a file to download; false when the host cannot.
    virtual bool SaveFile(std::string_view fileName, std::string_view text) = 0;
    // Puts the text on the clipboard; done(false) when that was refused.
    virtual void Copy(std::string_view text, std::function<void(bool copied)> done) = 0;
    // Lets the player pick a text file; done(nullopt) when nothing was picked or it could not be read.
    virtual void OpenFile(std::function<void(std::optional<std::string> text)> done) = 0;
};

} // namespace Engine
