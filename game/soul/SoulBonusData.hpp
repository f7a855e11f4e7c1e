#pragma once
#include <cstdint>
#include <string>

#include "game/numbers/BigNumber.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/player/PointType.hpp"

// One permanent bonus of soul abandonment: from soul level MinLevel on, Point is set to Value for
// every level above the minimum plus one, up to MaxValue (0: no cap).
struct SoulBonusData {
    PointType Point = PointType::None;
    // In the point's unit (tenths of a percent for most).
    std::int32_t Value = 0;
    std::int32_t MaxValue = 0;
    // The reward line's format, "{0}" the value's text.
    std::string Description;
    MoneyProto MinLevel;

    bool CanAdd(const BigNumber& currentSoulLevel) const;
    // Value x max(L - MinLevel + 1, 1), capped at MaxValue when that is above 0.
    std::int32_t GetValue(const BigNumber& currentSoulLevel) const;
};
