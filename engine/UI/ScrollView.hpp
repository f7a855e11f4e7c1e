#pragma once
#include "engine/Component.hpp"

namespace Engine {

class GameObject;

// A scrolling list: its content object holds the rows; the host scrolls it.
class ScrollView : public Component {
public:
    GameObject* Content() const { return _content; }
    void SetContent(GameObject* content) { _content = content; }
    // Asks the host to scroll back to the top (0) or any normalised position.
    void SetScrollPosition(float normalized);

protected:
    void OnAttached() override;

private:
    GameObject* _content = nullptr;
};

} // namespace Engine
