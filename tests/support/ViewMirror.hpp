#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.hpp"

namespace Testing {

// What a player would see: the tree of view nodes rebuilt from the engine's view ops, the same
// ops the browser applies to its DOM.
struct MirrorNode {
    std::uint32_t id = 0;
    std::uint32_t parent = 0;
    std::string kind;
    std::string name;
    std::vector<std::uint32_t> children;
    bool active = true;
    bool interactable = true;
    bool hitTest = false;
    bool focused = false;
    std::string text;
    std::string sprite;
    std::string inputValue;
    std::uint32_t color = 0xFFFFFFFF;
    float fill = 1;
    Engine::Vec2 position{}, size{};
    float rotation = 0;
    std::string clip;
    float clipLength = 0;
    int clipPlays = 0;
    std::vector<std::string> classes;
    std::map<std::string, float, std::less<>> params;
    std::map<std::string, std::string, std::less<>> attrs;
    std::vector<Engine::Vec2> line;
};

class ViewMirror {
public:
    // Applies one frame's ops; returns false when the buffer is malformed or names unknown nodes.
    bool Apply(const std::uint8_t* data, std::size_t size);

    const MirrorNode* Get(std::uint32_t id) const;
    // By path of names from a root ("UI/TopBar/totalValue").
    const MirrorNode* Find(std::string_view path) const;
    std::string PathOf(std::uint32_t id) const;
    // Active itself and every ancestor active.
    bool Visible(std::uint32_t id) const;
    std::size_t NodeCount() const { return _nodes.size(); }
    const std::vector<std::uint32_t>& Roots() const { return _roots; }
    // Every problem met while applying ops (unknown node ids, bad buffers).
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void Remove(std::uint32_t id);
    void Detach(MirrorNode& node);
    void AttachAt(MirrorNode& node, std::uint32_t parent, std::uint32_t index);
    MirrorNode* Need(std::uint32_t id, int op);
    const MirrorNode* FindUncached(std::string_view path) const;

    // Paths found since the tree last changed shape (0: no such node); cleared by every op that
    // adds, removes, moves or renames a node.
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, std::uint32_t, PathHash, std::equal_to<>> _found;

    std::unordered_map<std::uint32_t, MirrorNode> _nodes;
    std::vector<std::uint32_t> _roots;
    std::vector<std::string> _errors;
};

} // namespace Testing
