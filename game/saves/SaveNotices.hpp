#pragma once
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/UI/Text.hpp"

#include <functional>

namespace UI {

// What the player must know about the save, on top of the game: saves failing (until one succeeds),
// a damaged save that was kept (until dismissed), and a replaced save waiting for the restart. The
// game shows no dialog for its own failures; a save that fails without a word would be a loss
// reported as success, so these are the exception.
class SaveNotices : public Engine::Component {
public:
    Engine::GameObject* failureNotice = nullptr;
    Engine::Text* failureText = nullptr;
    Engine::GameObject* damagedNotice = nullptr;
    Engine::Text* damagedText = nullptr;
    Engine::GameObject* restartNotice = nullptr;
    Engine::Text* restartText = nullptr;

    static std::string FailureText(const std::string& reason);

    // Shows what the record says now.
    void Refresh();
    // The player read the damaged-save notice.
    void DismissDamaged();

protected:
    // Both: the record may wake after the notices.
    void Awake() override;
    void Start() override;

private:
    bool _damagedDismissed = false;
};

} // namespace UI
