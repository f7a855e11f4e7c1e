/*
 * Replays buffers of view ops into a tree of plain nodes that tests can query by id or by name
 * path. Apply decodes one op after another, changes the node map, the child lists and the root
 * list, and notes problems in the error list. Nodes refer to each other by id, with 0 as the
 * parent of a root. Detach and AttachAt are the pair that moves nodes between lists; both empty
 * the path cache that Find fills, so a new op that alters names or lists must clear it as well.
 */
#include "tests/support/ViewMirror.hpp"

#include <algorithm>

#include "engine/ViewOps.hpp"

namespace Testing {

using Engine::ViewOp;

// Returns null after logging the id, so the handler skips its change and decoding goes on with the
// next op; the logged error is what later makes Apply return false.
MirrorNode* ViewMirror::Need(std::uint32_t id, int op) {
    auto it = _nodes.find(id);
    if (it != _nodes.end()) return &it->second;
    _errors.push_back("op " + std::to_string(op) + " names unknown node " + std::to_string(id));
    return nullptr;
}

// Takes the node out of its parent's list, or out of the roots when parent is 0. The node stays in
// the map and keeps its old parent value until AttachAt writes a new one.
void ViewMirror::Detach(MirrorNode& node) {
    _found.clear();
    auto& list = node.parent ? _nodes[node.parent].children : _roots;
    list.erase(std::remove(list.begin(), list.end(), node.id), list.end());
}

void ViewMirror::AttachAt(MirrorNode& node, std::uint32_t parent, std::uint32_t index) {
    _found.clear();
    node.parent = parent;
    auto& list = parent ? _nodes[parent].children : _roots;
    // An index past the end appends: index 9 in a list of 2 becomes 2.
    std::size_t at = std::min<std::size_t>(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), node.id);
}

void ViewMirror::Remove(std::uint32_t id) {
    auto it = _nodes.find(id);
    if (it == _nodes.end()) return;
    // The recursion erases map entries, so the loop runs over its own copy of the child ids. No
    // list is edited here: a child's listing goes away with its parent's entry, and the top node
    // must have been through Detach first.
    auto children = it->second.children;
    for (auto c : children)
        Remove(c);
    _nodes.erase(id);
}

bool ViewMirror::Apply(const std::uint8_t* data, std::size_t size) {
    Engine::ViewOpReader r(data, size);
    // Errors pile up across calls, so the count at entry tells this buffer's problems from earlier
    // ones.
    std::size_t errorsBefore = _errors.size();
    while (!r.AtEnd()) {
        // Each op starts with a code byte and a 32-bit node id. The cases read all their operands
        // before asking Need for the node; skipping them for an unknown node would make the next
        // op start in the middle of this one's data.
        int code = r.U8();
        std::uint32_t id = r.U32();
        switch (static_cast<ViewOp>(code)) {
        case ViewOp::Create: {
            std::uint32_t parent = r.U32();
            std::uint32_t index = r.U32();
            MirrorNode n;
            n.id = id;
            n.kind = r.Str();
            n.name = r.Str();
            // An unknown parent is an error, but the node is still made, as a root, so later ops
            // that name it find it.
            if (parent && !_nodes.count(parent)) {
                _errors.push_back("node " + std::to_string(id) + " created under unknown parent");
                parent = 0;
            }
            auto& stored = _nodes[id] = std::move(n);
            AttachAt(stored, parent, index);
            break;
        }
        case ViewOp::Destroy:
            if (auto* n = Need(id, code)) {
                // Detach needs the node's parent and id, so it has to run before Remove erases the
                // entry.
                Detach(*n);
                Remove(id);
            }
            break;
        case ViewOp::SetActive: {
            auto v = r.U8();
            if (auto* n = Need(id, code)) n->active = v != 0;
            break;
        }
        case ViewOp::SetText: {
            auto s = r.Str();
            if (auto* n = Need(id, code)) n->text = std::move(s);
            break;
        }
        case ViewOp::SetColor: {
            auto v = r.U32();
            if (auto* n = Need(id, code)) n->color = v;
            break;
        }
        case ViewOp::SetSprite: {
            auto s = r.Str();
            if (auto* n = Need(id, code)) n->sprite = std::move(s);
            break;
        }
        case ViewOp::SetFill: {
            auto f = r.F32();
            if (auto* n = Need(id, code)) n->fill = f;
            break;
        }
        case ViewOp::SetInteractable: {
            auto v = r.U8();
            if (auto* n = Need(id, code)) n->interactable = v != 0;
            break;
        }
        case ViewOp::SetHitTest: {
            auto v = r.U8();
            if (auto* n = Need(id, code)) n->hitTest = v != 0;
            break;
        }
        case ViewOp::Reparent: {
            auto parent = r.U32();
            auto index = r.U32();
            if (auto* n = Need(id, code)) {
                Detach(*n);
                AttachAt(*n, parent, index);
            }
            break;
        }
        case ViewOp::SetSibling: {
            auto index = r.U32();
            if (auto* n = Need(id, code)) {
                auto parent = n->parent;
                // The node leaves the list before the index is applied, so the index counts the
                // remaining siblings: in a, b, c, moving a to 2 first leaves b, c and then gives
                // b, c, a.
                Detach(*n);
                AttachAt(*n, parent, index);
            }
            break;
        }
        case ViewOp::SetPosition: {
            float x = r.F32(), y = r.F32();
            if (auto* n = Need(id, code)) n->position = {x, y};
            break;
        }
        case ViewOp::SetSize: {
            float x = r.F32(), y = r.F32();
            if (auto* n = Need(id, code)) n->size = {x, y};
            break;
        }
        case ViewOp::SetRotation: {
            float d = r.F32();
            if (auto* n = Need(id, code)) n->rotation = d;
            break;
        }
        case ViewOp::PlayClip: {
            auto clip = r.Str();
            float length = r.F32();
            r.F32(); // speed
            r.U8();  // loop
            if (auto* n = Need(id, code)) {
                n->clip = std::move(clip);
                n->clipLength = length;
                // Counting the plays lets a test notice a clip that was started again under the
                // same name.
                ++n->clipPlays;
            }
            break;
        }
        case ViewOp::SetParam: {
            auto name = r.Str();
            float v = r.F32();
            if (auto* n = Need(id, code)) n->params[name] = v;
            break;
        }
        case ViewOp::SetInputValue: {
            auto s = r.Str();
            if (auto* n = Need(id, code)) n->inputValue = std::move(s);
            break;
        }
        case ViewOp::SetFocus: {
            auto v = r.U8();
            if (auto* n = Need(id, code)) n->focused = v != 0;
            break;
        }
        case ViewOp::SetClass: {
            auto cls = r.Str();
            bool on = r.U8() != 0;
            if (auto* n = Need(id, code)) {
                // Classes behave as a set kept in order of arrival: adding one that is present or
                // removing one that is absent changes nothing.
                auto it = std::find(n->classes.begin(), n->classes.end(), cls);
                if (on && it == n->classes.end()) n->classes.push_back(cls);
                if (!on && it != n->classes.end()) n->classes.erase(it);
            }
            break;
        }
        case ViewOp::SetName: {
            auto s = r.Str();
            if (auto* n = Need(id, code)) {
                n->name = std::move(s);
                // A rename moves no node but changes the paths of the node and its whole subtree,
                // so cached hits and misses are both stale.
                _found.clear();
            }
            break;
        }
        case ViewOp::SetLine: {
            r.F32();
            r.U8();
            std::uint32_t count = r.U32();
            std::vector<Engine::Vec2> pts;
            // The count comes from the buffer, so the loop also stops once the reader fails; a
            // huge count in a short buffer would otherwise keep adding points.
            for (std::uint32_t i = 0; i < count && r.Ok(); ++i) {
                float x = r.F32(), y = r.F32();
                pts.push_back({x, y});
            }
            if (auto* n = Need(id, code)) n->line = std::move(pts);
            break;
        }
        case ViewOp::SetAttr: {
            auto name = r.Str();
            auto value = r.Str();
            if (auto* n = Need(id, code)) n->attrs[name] = value;
            break;
        }
        default:
            // The operand length of an unknown code can't be known, so there is no way to find the
            // next op and the rest of the buffer is dropped.
            _errors.push_back("unknown op code " + std::to_string(code));
            return false;
        }
        // One check per op covers all its reads. Ops applied earlier in the buffer stay applied.
        if (!r.Ok()) {
            _errors.push_back("truncated op buffer");
            return false;
        }
    }
    return _errors.size() == errorsBefore;
}

const MirrorNode* ViewMirror::Get(std::uint32_t id) const {
    auto it = _nodes.find(id);
    return it == _nodes.end() ? nullptr : &it->second;
}

const MirrorNode* ViewMirror::Find(std::string_view path) const {
    // Bots and tests ask for the same few paths every frame; the tree's shape changes far less often.
    if (auto it = _found.find(path); it != _found.end()) return it->second ? Get(it->second) : nullptr;
    const MirrorNode* found = FindUncached(path);
    // Misses are stored too, so a test polling for a node that isn't there yet walks the tree once
    // per change of shape. Storing ids rather than pointers sends each hit back through Get.
    _found.emplace(std::string(path), found ? found->id : 0);
    return found;
}

// Walks one level per path part and takes the first sibling with that name, without backtracking:
// if two siblings are called A and only the second has a child x, "A/x" finds nothing.
const MirrorNode* ViewMirror::FindUncached(std::string_view path) const {
    const std::vector<std::uint32_t>* level = &_roots;
    const MirrorNode* at = nullptr;
    while (true) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const MirrorNode* next = nullptr;
        for (auto id : *level) {
            // Throws if a list holds an id the map lacks, so lists and map have to change
            // together.
            const MirrorNode& n = _nodes.at(id);
            if (n.name == part) {
                next = &n;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) return at;
        level = &at->children;
        path.remove_prefix(slash + 1);
    }
}

// Builds the path from the node upward; an unknown id gives an empty string.
std::string ViewMirror::PathOf(std::uint32_t id) const {
    const MirrorNode* n = Get(id);
    if (!n) return {};
    std::string path = n->name;
    while (n->parent) {
        n = Get(n->parent);
        if (!n) break;
        path = n->name + "/" + path;
    }
    return path;
}

bool ViewMirror::Visible(std::uint32_t id) const {
    for (const MirrorNode* n = Get(id); n; n = n->parent ? Get(n->parent) : nullptr)
        if (!n->active) return false;
    // The loop also ends at once for an unknown id, so this last lookup keeps such a node from
    // counting as visible.
    return Get(id) != nullptr;
}

} // namespace Testing
