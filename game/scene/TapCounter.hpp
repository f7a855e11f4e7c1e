#pragma once
#include "engine/Component.hpp"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Game {

// The demo scene's only behaviour: each click on the button adds one to the count it shows.
class TapCounter : public Engine::Component {
public:
    Engine::Text* countText = nullptr;
    Engine::Button* tapButton = nullptr;

    int Taps() const { return _taps; }

protected:
    void Awake() override;

private:
    void Show();
    int _taps = 0;
};

} // namespace Game
