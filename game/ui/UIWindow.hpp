#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Button.hpp"
#include "game/flow/Sounds.hpp"
#include "game/ui/WindowEvent.hpp"

namespace UI {

// The base of every window: opens with the clip "OpenWindow", closes with "CloseWindow" and
// deactivates when the close clip has run. Concrete windows override OnAwake and/or OnStart only.
//
//   Closed  (inactive, animationHasEnded)   --OpenWindow-->          Opening
//   Opening (active, !animationHasEnded)    --open clip time-->      Open
//   Open    (active, animationHasEnded)     --CloseWindow-->         Closing
//   Closing (active, !animationHasEnded)    --close clip time-->     Closed
//
// Requests in Opening or Closing are dropped, never queued.
class UIWindow : public Engine::Component {
public:
    enum class State { Closed, Opening, Open, Closing };

    Engine::Animation* animationHandler = nullptr;
    Engine::Button* closeButton = nullptr;
    bool animationHasEnded = true;
    bool closeOtherWindows = true;
    // The effect its opening plays (Sounds); empty for none.
    std::string openSound{Sounds::WindowOpen};
    // Raised on Closed -> Opening.
    WindowEvent OnWindowOpen;
    // Raised on Open -> Closing.
    WindowEvent OnWindowClose;
    // Raised on Closing -> Closed, just before the window object is deactivated.
    WindowEvent OnWindowKill;

    virtual void ToggleWindow();
    virtual void OpenWindow();
    virtual void CloseWindow();

    // Writes "<name>: register event." to the log; every event starts with one of these.
    void RegisterEvent();

    State GetState() const;
    bool IsOpen() const { return GetState() == State::Open; }

    // The animation handler is required: without it the window still works (its clips take no
    // time) but the error line below is written, once, as soon as the check runs. The window
    // registry runs it for every window when the interface is built, inactive windows included.
    bool CheckRequiredParts();
    static std::string MissingAnimationMessage(const std::string& windowName);

protected:
    virtual void OnStart() {}
    virtual void OnAwake() {}

    // The life cycle is the same for every window: concrete windows use OnAwake and OnStart.
    void Awake() final;
    void Start() final;
    void OnDisable() final;

private:
    Engine::Routine EndAnimation(float animDuration);
    Engine::Routine KillWindow(float animDuration);
    float ClipLength(const char* clip) const;
    void PlayClip(const char* clip);
    void FinishClosing();

    bool _closing = false;
    bool _reportedMissingParts = false;
};

} // namespace UI
