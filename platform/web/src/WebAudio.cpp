/*
 * Passes track and effect names to the page; while muted, effects are dropped here but a loop
 * request still goes out.
 */
#include "platform/web/src/WebAudio.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebAudio::PlayLoop(const std::string& track) {
    tvjs_audio_play(track.data(), Js::Length(track));
}

void WebAudio::PlayEffect(const std::string& name) {
    if (!_muted) tvjs_audio_effect(name.data(), Js::Length(name));
}

void WebAudio::SetMute(bool mute) {
    _muted = mute;
    tvjs_audio_mute(mute ? 1 : 0);
}

} // namespace Web
