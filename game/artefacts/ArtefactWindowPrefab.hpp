#pragma once
#include "engine/GameObject.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/artefacts/BuyArtefactWindow.hpp"

namespace UI::Prefabs {

// Names and looks the artefact windows share with the web build's sprite table.
namespace ArtefactSprites {
inline constexpr const char* Chest = "artefact-chest";
} // namespace ArtefactSprites

// The artefact window, inactive, under parent (call inside a BuildScope); its list items are
// made from BuildArtefactSmallItem.
Windows::ArtefactWindow& BuildArtefactWindow(Engine::GameObject& parent);
// One list item, named ArtefactSmallItem[n] after its place among the live items under parent.
Engine::GameObject& BuildArtefactSmallItem(Engine::GameObject& parent);
// The chest's panel, an overlay of its own, hidden, under parent.
Windows::BuyArtefactWindow& BuildBuyArtefactWindow(Engine::GameObject& parent);

} // namespace UI::Prefabs
