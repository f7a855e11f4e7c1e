#pragma once
#include <functional>
#include <vector>

#include "engine/UI/Clickable.hpp"

namespace Engine {

class Button : public Clickable {
public:
    using Handler = std::function<void()>;

    // Handlers run in the order they were added.
    void AddListener(Handler handler) { _onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { _onClick.clear(); }
    std::size_t ListenerCount() const { return _onClick.size(); }

    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool interactable);
    // Runs the handlers as a click would (tests and code that forwards a click).
    void Click();

    void HostClick() override { Click(); }

protected:
    void OnAttached() override;

private:
    std::vector<Handler> _onClick;
    bool _interactable = true;
};

} // namespace Engine
