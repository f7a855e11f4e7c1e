#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Prefab.hpp"
#include "engine/Utils/Pool.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/ui/EarnTapMoney.hpp"

namespace UI {

// The layer of tap effects: each tap shows its amount and coin where the finger was.
class OnScreenShower : public Engine::Component {
public:
    // The effect template; the pool is made from it when the shower first becomes active.
    Engine::Prefab earnTapMoneyTemplate;
    std::unique_ptr<Engine::Utils::Pool<EarnTapMoney>> earnTapMoneyPooler;
    // A faction's coin shows its record's icon, every other currency this one.
    std::string normalCoinIcon;

    // tapPosition is in reference screen units (1080 x 1920, origin bottom-left, y up).
    void ShowEarnTapMoney(const BigNumber& value, Engine::Vec3 tapPosition, CurrencyType currencyType);
    const std::string& GetCoinIcon(CurrencyType currencyType) const;

protected:
    void Awake() override;
};

} // namespace UI
