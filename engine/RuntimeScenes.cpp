// The runtime's scenes: registered builders, additive loads and unloads, the active scene and the
// scene kept across loads.
#include "engine/Runtime.hpp"

#include <algorithm>

#include "engine/Log.hpp"

namespace Engine {

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    _builders[std::move(name)] = std::move(builder);
}

bool Runtime::HasSceneBuilder(std::string_view name) const {
    return _builders.find(name) != _builders.end();
}

// Refuses a scene not yet built, one being unloaded and the one for kept objects, since the active
// scene receives new root objects.
bool Runtime::SetActiveScene(Scene& scene) {
    if (!scene._loaded || scene._unloading || &scene == _keptScene) return false;
    _activeScene = &scene;
    return true;
}

// Scenes still waiting to be built are found too. Of several with one name, the one added first
// wins.
Scene* Runtime::GetSceneByName(std::string_view name) const {
    for (const auto& s : _scenes)
        if (s->_name == name && !s->_unloading) return s.get();
    return nullptr;
}

Scene* Runtime::GetSceneByHandle(int handle) const {
    for (const auto& s : _scenes)
        if (s->_handle == handle) return s.get();
    return nullptr;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded: no scene of that name is registered.");
        return nullptr;
    }
    // Scene's constructor is private, so std::make_unique could not call it.
    auto scene = std::unique_ptr<Scene>(new Scene(_nextSceneHandle++, std::string(name)));
    auto op = std::make_shared<AsyncOperation>();
    op->sceneHandle = scene->_handle;
    // With sceneLoadFrames at 3 the scene is built on the third FinishPendingLoads; 0 or less
    // counts as 1.
    _pendingLoads.push_back({op, scene.get(), std::max(1, _options.sceneLoadFrames)});
    // The scene is listed at once but not loaded, so searches skip it until it is built.
    _scenes.push_back(std::move(scene));
    return op;
}

void Runtime::FinishPendingLoads() {
    if (_pendingLoads.empty()) return;
    // Loads requested by a builder or an Awake go into the emptied list and are first counted down
    // in the next pass.
    auto loads = std::move(_pendingLoads);
    _pendingLoads.clear();
    for (auto& load : loads) {
        if (--load.framesLeft > 0) {
            _pendingLoads.push_back(load);
            continue;
        }
        auto it = _builders.find(load.scene->_name);
        {
            // When this is the outermost scope, the Awakes run at the closing brace: the scene is
            // already marked loaded and isDone still false. _buildScene is restored by then, so a
            // root object made in Awake goes to the active scene, not to this one.
            BuildScope scope(*this);
            Scene* previous = _buildScene;
            _buildScene = load.scene;
            it->second(*this, *load.scene);
            _buildScene = previous;
            load.scene->_loaded = true;
        }
        load.op->isDone = true;
    }
}

std::shared_ptr<AsyncOperation> Runtime::UnloadSceneAsync(Scene& scene) {
    if (&scene == _scenes.front().get() || &scene == _keptScene) {
        Log::Error("The main scene cannot be unloaded.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneHandle = scene._handle;
    if (scene._unloading) {
        op->isDone = true;
        return op;
    }
    scene._unloading = true;
    // The main scene takes over before anything is freed, so _activeScene never points to the
    // scene that goes.
    if (_activeScene == &scene) _activeScene = _scenes.front().get();
    _pendingUnloads.emplace_back(&scene, op);
    if (!_inFrame) FinishUnloads();
    return op;
}

void Runtime::FinishUnloads() {
    if (_pendingUnloads.empty()) return;
    auto unloads = std::move(_pendingUnloads);
    _pendingUnloads.clear();
    for (auto& [scene, op] : unloads) {
        for (auto& root : scene->_roots) {
            MarkDestroyed(*root);
            _destroyQueue.emplace_back(root.get());
        }
        // The objects must be freed while the scene still exists, because FreeObject removes each
        // root from its scene's list.
        FlushDestroyed();
        // A load still waiting for this scene would otherwise build into a freed one.
        std::erase_if(_pendingLoads, [scene = scene](const PendingLoad& l) { return l.scene == scene; });
        std::erase_if(_scenes, [scene = scene](const auto& p) { return p.get() == scene; });
        op->isDone = true;
    }
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    if (object._parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects.");
        return;
    }
    // The kept scene is made on first use. Its handle of -1 cannot clash with loaded scenes, which
    // count up from 1.
    if (!_keptScene) {
        auto kept = std::unique_ptr<Scene>(new Scene(-1, "DontDestroyOnLoad"));
        kept->_loaded = true;
        _keptScene = kept.get();
        _scenes.push_back(std::move(kept));
    }
    if (object._scene == _keptScene) return;
    auto& from = object._scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase, which would otherwise delete the object. No hooks
    // run: the object just changes lists.
    auto self = std::move(*it);
    from.erase(it);
    _keptScene->_roots.push_back(std::move(self));
    // Descendants need the new scene as well, since CreateObject reads it from the parent.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = _keptScene;
        for (auto& c : o->_children)
            stack.push_back(c.get());
    }
    ++_structureVersion;
}

} // namespace Engine
