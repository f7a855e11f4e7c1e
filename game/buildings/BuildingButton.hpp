#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Image.hpp"
#include "engine/UI/Text.hpp"
#include "game/numbers/BigNumber.hpp"

namespace UI::Windows {

// A level badge for one building. Nothing in the game drives it; a scene may wire it.
class BuildingButton : public Engine::Component {
public:
    int buildingIndex = 0;
    Engine::Text* levelText = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* buttonImage = nullptr;
    Engine::Image* buildingIcon = nullptr;
    Engine::Color activeColor{255, 214, 120, 255};
    Engine::Color availableColor{70, 60, 48, 255};
    Engine::Color unavailableBtnColor{90, 86, 80, 255};
    Engine::Color unavailableTextColor{150, 140, 125, 255};
    Engine::Color availableTextColor{255, 236, 180, 255};
    Engine::Color availableBtnColor{217, 164, 65, 255};

    void SetAvailable();
    void SetUnavailable();
    void SetActive();
    void SetDeactivate();
    void SetLevel(const BigNumber& level);
};

} // namespace UI::Windows
