#pragma once
#include <functional>

namespace Engine {

class GameObject;

// A template: builds a fresh object tree under parent and returns its root. "Copying the
// template" means calling it; call it inside a Runtime::BuildScope so Awake runs once the whole
// tree is set up.
using Prefab = std::function<GameObject&(GameObject& parent)>;

} // namespace Engine
