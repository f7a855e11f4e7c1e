#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

// Takes the host's click on a node to the component that answers it: the nearest clickable object
// from the node up, unless an active click blocker is drawn above the node.
class ClickRouter {
public:
    explicit ClickRouter(const Runtime& runtime) : _runtime(runtime) {}
    ClickRouter(const ClickRouter&) = delete;
    ClickRouter& operator=(const ClickRouter&) = delete;

    void Click(std::uint32_t node) const;
    // Whether a click on the object would be stopped by a click blocker drawn above it.
    bool IsBlocked(const GameObject& object) const;

    void AddBlocker(GameObject& blocker);
    // Also called when the object is freed.
    void RemoveBlocker(const GameObject& blocker);

private:
    // Compared in order, the later key is drawn above: the scene's index, then the sibling index at
    // each level from the root (a child draws above its parent).
    std::vector<std::uint32_t> DrawKey(const GameObject& object) const;

    const Runtime& _runtime;
    std::vector<GameObject*> _blockers;
};

} // namespace Engine
