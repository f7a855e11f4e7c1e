#pragma once
#include <string_view>

// The game's short sound effects. Each is a file of the web build (audio/effects/<name>.wav); they
// follow the same sound setting as the music.
namespace Sounds {

inline constexpr std::string_view Tap = "tap";
inline constexpr std::string_view Purchase = "purchase";
inline constexpr std::string_view WindowOpen = "open";
inline constexpr std::string_view Reward = "reward";

// Plays the effect unless the player turned the sound off; nothing without a game or an audio
// service.
void Play(std::string_view effect);

} // namespace Sounds
