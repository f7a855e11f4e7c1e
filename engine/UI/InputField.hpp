#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/UI/Clickable.hpp"

namespace Engine {

// A one-line text field. The host reports typed text; the field's own keystrokes are not game
// keys. No autocorrect or automatic capitals, so what the player types arrives as typed.
class InputField : public Clickable {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text from code (shown by the host); raises no value-changed handler.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);
    void SetOnValueChanged(std::function<void(const std::string&)> fn) { _onValueChanged = std::move(fn); }
    void SetOnEndEdit(std::function<void(const std::string&)> fn) { _onEndEdit = std::move(fn); }
    bool IsFocused() const { return _focused; }
    // Asks the host to give the field the keyboard focus (or take it away).
    void SetFocus(bool focused);
    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool interactable);

    void HostClick() override {}
    void HostSetValue(std::string_view value);
    void HostEndEdit();
    void HostFocus(bool focused) { _focused = focused; }

protected:
    void OnAttached() override;

private:
    std::string _text;
    std::function<void(const std::string&)> _onValueChanged;
    std::function<void(const std::string&)> _onEndEdit;
    bool _focused = false;
    bool _interactable = true;
};

} // namespace Engine
