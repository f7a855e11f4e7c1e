#pragma once
#include <string_view>

#include "engine/Component.hpp"
#include "engine/UI/Animation.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"

namespace UI {

// The floating text of a tap: the amount with its coin, shown for the length of its clip and
// then switched off, which hands it back to the pool.
class EarnTapMoney : public Engine::Component {
public:
    static constexpr const char* Clip = "EarnTapMoney";
    // Seconds before the clip's end at which the text is switched off (about two frames).
    static constexpr float HideBeforeEnd = 1.0f / 30.0f;

    Engine::Text* moneyValueText = nullptr;
    Engine::Image* moneyIcon = nullptr;
    Engine::Animation* anim = nullptr;

    void SetValue(const BigNumber& value);
    void SetIcon(std::string_view icon);
    void Initialize();

private:
    Engine::Routine KillObject(float duration);
    std::string _buffer;
};

} // namespace UI
