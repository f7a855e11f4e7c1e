/*
 * Resolves a path from a scene's roots: the first part picks a root, whose own Find takes the
 * rest.
 */
#include "engine/Scene.hpp"

namespace Engine {

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->IsDestroyed() || r->Name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots can share a name, so a miss here tries the next one.
        if (auto* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

} // namespace Engine
