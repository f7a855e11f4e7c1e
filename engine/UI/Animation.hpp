#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace Engine {

// A clip calls a method of its object's components (by name) at a time of the clip.
struct AnimationEvent {
    float time = 0;
    std::string method;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// Plays named clips. The host animates the node (a CSS animation named after the clip, lasting
// its length); the engine keeps the clip's time so events and lengths are exact in game time.
class Animation : public Component {
public:
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    // 0 (and an error in the log) when there is no such clip.
    float GetClipLength(std::string_view name) const;
    // Restarts the clip from its start, also when it is already playing.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return _playing >= 0; }
    bool IsPlaying(std::string_view name) const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

protected:
    void OnAttached() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;
    void OnDisable() override;

private:
    void EmitPlay();
    // One frame of the playing clip when it fires no event and does not end (a looping clip may
    // wrap): moves clipTime as Update would and returns true; false, leaving it, otherwise.
    bool QuietStep(float& clipTime, float deltaTime) const;
    // The clip time one frame later.
    float Advance(float clipTime, float deltaTime) const { return clipTime + deltaTime * _speed; }
    static bool Fires(const AnimationEvent& e, float before, float upTo) {
        return before == 0 ? (e.time >= 0 && e.time <= upTo) : (e.time > before && e.time <= upTo);
    }
    std::vector<AnimationClip> _clips;
    int _playing = -1;
    float _clipTime = 0;
    float _speed = 1;
};

} // namespace Engine
