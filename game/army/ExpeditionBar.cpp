/*
 * Fills one difficulty's row with its duration as a clock text and its chance as a percentage,
 * skipping absent texts.
 */
#include "game/army/ExpeditionBar.hpp"

#include <string>

#include "engine/Utils/Utils.hpp"

namespace UI::Windows::Expedition {

void ExpeditionBar::SetTime(int duration) {
    if (timeText) timeText->SetText(Engine::Utils::Utils::GetTimeStringHMS(duration));
}

void ExpeditionBar::SetChance(int chance) {
    if (chanceText) chanceText->SetText(std::to_string(chance) + "%");
}

} // namespace UI::Windows::Expedition
