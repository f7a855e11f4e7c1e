/*
 * Keeps named clips and moves the playing one through game time, calling its events by method name
 * on the object. Play picks a clip and tells the host; Update then advances _clipTime until the
 * clip ends. QuietFrames rehearses the same steps on a copy of the time to count frames without
 * work, and SkipFrames applies them to the real time. They share _playing, an index into _clips
 * that is -1 when nothing plays.
 */
#include "engine/UI/Animation.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace Engine {

void Animation::OnAttached() {
    Object().SetClass("anim");
}

void Animation::AddClip(AnimationClip clip) {
    for (auto& c : _clips) {
        if (c.name == clip.name) {
            // Replacing in place keeps the other clips' positions, so _playing stays a valid
            // index.
            c = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : _clips)
        if (c.name == name) return &c;
    return nullptr;
}

float Animation::GetClipLength(std::string_view name) const {
    if (const auto* c = GetClip(name)) return c->length;
    Log::Error("The animation on '" + Object().Name() + "' has no clip named '" + std::string(name) + "'.");
    return 0;
}

// Needs _playing to be a valid index. The operands go out in a fixed order: name, length, speed,
// loop.
void Animation::EmitPlay() {
    const AnimationClip& c = _clips[static_cast<std::size_t>(_playing)];
    auto& ops = GetRuntime().Ops();
    ops.Op(ViewOp::PlayClip, Object().Id());
    ops.Str(c.name);
    ops.F32(c.length);
    ops.F32(_speed);
    ops.U8(c.loop ? 1 : 0);
}

bool Animation::Play(std::string_view name) {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].name == name) {
            _playing = static_cast<int>(i);
            _clipTime = 0;
            EmitPlay();
            return true;
        }
    }
    Log::Error("The animation on '" + Object().Name() + "' has no clip named '" + std::string(name) + "'.");
    return false;
}

void Animation::Stop() {
    _playing = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing >= 0 && _clips[static_cast<std::size_t>(_playing)].name == name;
}

void Animation::SetSpeed(float speed) {
    if (_speed == speed) return;
    _speed = speed;
    // With nothing playing no message is needed, since EmitPlay sends the speed with the next
    // clip.
    if (_playing >= 0) {
        auto& ops = GetRuntime().Ops();
        ops.Op(ViewOp::SetParam, Object().Id());
        ops.Str("speed");
        ops.F32(speed);
    }
}

void Animation::Update() {
    if (_playing < 0 || _speed <= 0) return;
    // Example at speed 1: a looping clip of length 1 at 0.75 with a step of 0.5 gives after =
    // 1.25. The first pass fires events in (0.75, 1], the second those from 0 to 0.25, and the
    // time ends at 0.25.
    float before = _clipTime;
    float after = Advance(before, GetRuntime().DeltaTime());
    int playing = _playing;
    // Events between the old and the new clip time fire once each; looping clips wrap.
    for (int guard = 0; guard < 64; ++guard) {
        const AnimationClip& c = _clips[static_cast<std::size_t>(playing)];
        float end = c.length > 0 ? c.length : 0;
        float upTo = after < end ? after : end;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const auto& e = c.events[i];
            if (Fires(e, before, upTo)) {
                std::string method = e.method;
                Object().SendMessage(method);
                if (_playing != playing || IsDestroyed()) return; // the event changed the animation
            }
        }
        if (after < end) {
            _clipTime = after;
            return;
        }
        // A clip without a positive length ends here even when it loops, after its events at time
        // 0 have fired.
        if (!c.loop || end <= 0) {
            _clipTime = end;
            _playing = -1;
            return;
        }
        after -= end;
        before = 0;
        // Events at time 0 fire again on each loop only when time actually passed it.
        if (after <= 0) {
            _clipTime = 0;
            return;
        }
    }
}

bool Animation::QuietStep(float& clipTime, float deltaTime) const {
    // Update's own steps without its events: a looping clip that wraps with no event on the way is
    // as quiet as one that moves on.
    const AnimationClip& c = _clips[static_cast<std::size_t>(_playing)];
    const float end = c.length > 0 ? c.length : 0;
    float before = clipTime;
    float after = Advance(before, deltaTime);
    for (int guard = 0; guard < 64; ++guard) {
        const float upTo = after < end ? after : end;
        for (const auto& e : c.events)
            if (Fires(e, before, upTo)) return false;
        if (after < end) {
            clipTime = after;
            return true;
        }
        // A clip that ends is work: it stops playing.
        if (!c.loop || end <= 0) return false;
        after -= end;
        before = 0;
        if (after <= 0) {
            clipTime = 0;
            return true;
        }
    }
    return false;
}

// Example at speed 1: a non-looping clip of length 1 without events, at time 0 with steps of 0.25,
// gives 3, because the fourth step reaches the end.
int Animation::QuietFrames(float deltaTime, int limit) const {
    if (_playing < 0 || _speed <= 0) return limit;
    const AnimationClip& c = _clips[static_cast<std::size_t>(_playing)];
    // A loop without events only ever moves its time.
    if (c.loop && c.length > 0 && c.events.empty()) return limit;
    float t = _clipTime;
    int n = 0;
    while (n < limit && QuietStep(t, deltaTime))
        ++n;
    return n;
}

void Animation::SkipFrames(int frames, float deltaTime) {
    if (_playing < 0 || _speed <= 0) return;
    // Steps one frame at a time so that rounding matches Update. The result is ignored, so frames
    // must not exceed what QuietFrames returned for this deltaTime.
    for (int i = 0; i < frames; ++i)
        QuietStep(_clipTime, deltaTime);
}

// Disabling drops the clip instead of pausing it; a later Play starts from time 0.
void Animation::OnDisable() {
    _playing = -1;
}

} // namespace Engine
