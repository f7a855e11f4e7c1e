/*
 * Opens a panel of soul values while one press lasts. Update has two states: with _pointer set it
 * watches that finger or the mouse for its release, and otherwise it looks for a new press on this
 * object. SetStatValue writes the lines independently of any hold.
 */
#include "game/soul/SoulStatWindow.hpp"

#include <string>

#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "game/player/Point.hpp"
#include "game/soul/SoulPoints.hpp"

namespace UI::Windows {

Engine::Text* SoulStatWindow::Line(PointType point) const {
    switch (point) {
    case PointType::SoulTotalProduction:
        return totalProdStat;
    case PointType::SoulOfflineProduction:
        return offlineProdStat;
    case PointType::SoulExpeditionRewardQuality:
        return expedRewardQualityStat;
    case PointType::SoulFactionCoinDrop:
        return factionCoinDropStat;
    case PointType::SoulAutoTapPerSecond:
        return autotpsStat;
    case PointType::SoulTapProduction:
        return tapProductionStat;
    case PointType::SoulAncientCoinDrop:
        return ancientCoinDrop;
    case PointType::SoulMana:
        return manaBaseStat;
    case PointType::SoulManaRegen:
        return manaRegenStat;
    default:
        return nullptr;
    }
}

void SoulStatWindow::SetStatValue(PointType point, std::int32_t value) {
    Engine::Text* line = Line(point);
    if (!line) return;
    for (const ShownSoulPoint& shown : ShownSoulPoints)
        if (shown.point == point) {
            std::string text(shown.label);
            text += Point::GetPointValueString(point, value);
            text += shown.unit;
            line->SetText(text);
        }
}

void SoulStatWindow::OnClick() {
    if (panel) panel->SetActive(true);
}

// Also called from OnDisable with nothing held, so it must work without a pointer and when the
// panel is already hidden.
void SoulStatWindow::OnRelease() {
    _pointer.reset();
    if (panel) panel->SetActive(false);
}

bool SoulStatWindow::IsMine(std::uint32_t node) const {
    if (node == 0) return false;
    const Engine::GameObject* o = GetRuntime().FindById(node);
    // Children count too, so a press on the object's icon or label starts the hold.
    return o && (o == &Object() || o->IsDescendantOf(Object()));
}

void SoulStatWindow::Update() {
    if (_pointer) {
        // Stays false when the finger is no longer among the touches, so a missed end still closes
        // the panel.
        bool down = false;
        if (*_pointer < 0) {
            down = Engine::Input::GetMouseButton(0);
        } else {
            for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
                const Engine::Touch& t = Engine::Input::GetTouch(i);
                if (t.fingerId == *_pointer)
                    down = t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
            }
        }
        if (!down) OnRelease();
        // A new press waits for the next frame, and other fingers are ignored during a hold.
        return;
    }
    // Touches are tested before the mouse, so a press reported as both is held by its finger id.
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::Touch& t = Engine::Input::GetTouch(i);
        if (t.phase == Engine::TouchPhase::Began && IsMine(t.node)) {
            _pointer = t.fingerId;
            OnClick();
            return;
        }
    }
    if (Engine::Input::GetMouseButtonDown(0) && IsMine(Engine::Input::PointerNode(-1))) {
        _pointer = -1;
        OnClick();
    }
}

} // namespace UI::Windows
