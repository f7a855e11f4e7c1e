/*
 * Collects the host's pointer, key, click and text field calls and turns them into the input state
 * that one frame sees. The event methods only append to _events; nothing changes until Apply,
 * which retires what belonged to the last frame and then replays the queue in arrival order.
 * Clicks and text edits are passed on during that replay, while touches, mouse and keys are stored
 * for the query methods.
 */
#include "engine/HostInput.hpp"

#include <algorithm>

#include "engine/ClickRouter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/UI/InputField.hpp"

namespace Engine {

// The reference points into _events, so fill it in before queuing another event, which may
// reallocate the vector.
HostInput::Event& HostInput::Queue(Event::Kind kind) {
    Event& e = _events.emplace_back();
    e.kind = kind;
    return e;
}

void HostInput::PointerDown(int pointerId, bool isTouch, Vec2 position, std::uint32_t node) {
    Event& e = Queue(Event::Down);
    // The mouse is filed under -1 whatever id came in. Apply takes a negative pointer as the
    // mouse, so its moves and releases must carry a negative id too.
    e.pointer = isTouch ? pointerId : -1;
    e.isTouch = isTouch;
    e.position = position;
    e.node = node;
}
void HostInput::PointerMove(int pointerId, Vec2 position, std::uint32_t node) {
    Event& e = Queue(Event::Move);
    e.pointer = pointerId;
    e.position = position;
    e.node = node;
}
void HostInput::PointerUp(int pointerId, Vec2 position) {
    Event& e = Queue(Event::Up);
    e.pointer = pointerId;
    e.position = position;
}
void HostInput::PointerCancel(int pointerId) {
    Queue(Event::Cancel).pointer = pointerId;
}
void HostInput::KeyDown(std::string_view key) {
    Queue(Event::Key).text = key;
}
void HostInput::Click(std::uint32_t node) {
    Queue(Event::ClickNode).node = node;
}
void HostInput::InputValue(std::uint32_t node, std::string_view value) {
    Event& e = Queue(Event::Value);
    e.node = node;
    e.text = value;
}
void HostInput::InputEndEdit(std::uint32_t node) {
    Queue(Event::EndEdit).node = node;
}
void HostInput::InputFocus(std::uint32_t node, bool focused) {
    Event& e = Queue(Event::Focus);
    e.node = node;
    e.flag = focused;
}

bool HostInput::KeyDownThisFrame(std::string_view key) const {
    return std::find(_keysDown.begin(), _keysDown.end(), key) != _keysDown.end();
}

void HostInput::Apply() {
    // Touches live one frame in Ended or Canceled, then go.
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Began and Moved last one frame: a touch with no event in this batch reads as Stationary.
    for (auto& t : _touches)
        t.phase = TouchPhase::Stationary;
    // A tap whose Down and Up came in one batch shows Began in frame 1, Ended in frame 2, and is
    // erased at the start of frame 3. This must follow the Stationary reset, which would overwrite
    // Ended.
    for (int id : _touchesEndingNextFrame)
        for (auto& t : _touches)
            if (t.fingerId == id) t.phase = TouchPhase::Ended;
    _touchesEndingNextFrame.clear();
    _mouseDownThisFrame = false;
    _keysDown.clear();

    // Handlers run from the loop below may queue new events; those land in _events and wait for
    // the next Apply, so the vector being walked does not change.
    std::swap(_events, _eventScratch);
    _events.clear();
    for (auto& e : _eventScratch) {
        switch (e.kind) {
        case Event::Down:
            _pointerNodes[e.pointer] = {e.node, CatchesInput(e.node)};
            if (e.isTouch) {
                _touches.push_back({e.pointer, e.position, TouchPhase::Began, e.node});
            } else {
                _mouseDownThisFrame = true;
                _mouseHeld = true;
                _mousePosition = e.position;
            }
            break;
        case Event::Move:
            // Mouse moves update only the position; the entry under -1 keeps the node of the last
            // press.
            if (e.pointer < 0) {
                _mousePosition = e.position;
                break;
            }
            for (auto& t : _touches) {
                if (t.fingerId != e.pointer) continue;
                t.position = e.position;
                t.node = e.node;
                // A move in the batch that began the touch must not hide Began.
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            }
            _pointerNodes[e.pointer] = {e.node, CatchesInput(e.node)};
            break;
        case Event::Up:
        case Event::Cancel: {
            if (e.pointer < 0) {
                _mouseHeld = false;
                break;
            }
            for (auto& t : _touches) {
                if (t.fingerId != e.pointer) continue;
                if (t.phase == TouchPhase::Began)
                    _touchesEndingNextFrame.push_back(t.fingerId); // keep its first frame
                else
                    t.phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            break;
        }
        case Event::Key:
            _keysDown.push_back(e.text);
            break;
        case Event::ClickNode:
            _clicks.Click(e.node);
            break;
        case Event::Value:
        case Event::EndEdit:
        case Event::Focus: {
            // If focus on node 7 is reported before the blur of node 5, that blur must not clear
            // it, so only the focused node's own blur resets to 0.
            if (e.kind == Event::Focus) {
                if (e.flag)
                    _focusedInput = e.node;
                else if (_focusedInput == e.node)
                    _focusedInput = 0;
            }
            ToTextField(e);
            break;
        }
        }
    }
    _eventScratch.clear();
}

// Edits for a node that is gone, inactive or not interactable are dropped silently.
void HostInput::ToTextField(const Event& e) const {
    GameObject* o = _runtime.FindById(e.node);
    if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return;
    auto* f = o->GetComponent<InputField>();
    if (!f || !f->IsActiveAndEnabled() || !f->Interactable()) return;
    if (e.kind == Event::Value)
        f->HostSetValue(e.text);
    else if (e.kind == Event::EndEdit)
        f->HostEndEdit();
    else
        f->HostFocus(e.flag);
}

std::uint32_t HostInput::PointerNode(int pointerId) const {
    auto it = _pointerNodes.find(pointerId);
    return it == _pointerNodes.end() ? 0 : it->second.node;
}

bool HostInput::CatchesInput(std::uint32_t node) const {
    if (node == 0) return false;
    GameObject* o = _runtime.FindById(node);
    return o && !o->IsDestroyed() && o->ActiveInHierarchy() && o->HitTest();
}

// True if the node caught input when the pointer got there or does so now.
bool HostInput::IsPointerOverUI(int pointerId) const {
    auto it = _pointerNodes.find(pointerId);
    if (it == _pointerNodes.end()) return false;
    return it->second.ui || CatchesInput(it->second.node);
}

} // namespace Engine
