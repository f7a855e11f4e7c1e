/*
 * Shows a floating amount at the point of each tap, taken from a pool that Awake builds from the
 * template. Without a template there is no pool, and a tap shows nothing.
 */
#include "game/ui/OnScreenShower.hpp"

#include "engine/GameObject.hpp"
#include "game/flow/FactionCatalogue.hpp"

namespace UI {

void OnScreenShower::Awake() {
    if (earnTapMoneyTemplate)
        earnTapMoneyPooler =
            std::make_unique<Engine::Utils::Pool<EarnTapMoney>>(earnTapMoneyTemplate, Object());
}

const std::string& OnScreenShower::GetCoinIcon(CurrencyType currencyType) const {
    const FactionRecord* faction = FactionCatalogue::Get().FindByCoin(currencyType);
    return faction ? faction->coinIcon : normalCoinIcon;
}

void OnScreenShower::ShowEarnTapMoney(const BigNumber& value, Engine::Vec3 tapPosition,
                                      CurrencyType currencyType) {
    if (!earnTapMoneyPooler) return;
    EarnTapMoney* effect = earnTapMoneyPooler->Get(false);
    if (!effect) return;
    Engine::GameObject& obj = effect->Object();
    if (obj.Parent() != &Object()) obj.SetParent(&Object());
    obj.SetPosition({tapPosition.x, tapPosition.y});
    effect->SetValue(value);
    effect->SetIcon(GetCoinIcon(currencyType));
    // Initialize comes last because it activates the object and starts the clip: text, icon and
    // place must be set by then.
    effect->Initialize();
}

} // namespace UI
