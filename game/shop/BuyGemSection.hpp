#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "game/shop/GemItem.hpp"
#include "game/shop/GemPack.hpp"

namespace UI::Windows {

// The gem packs for real money, one row each. Buying only asks the store: the gems come with the
// store's answer, which the shop manager takes whether or not this section still shows.
class BuyGemSection : public Engine::Component {
public:
    Engine::Prefab rowTemplate;
    Engine::GameObject* listParent = nullptr;
    std::vector<GemItem*> gemItemList;

    void CreateAllGemPacks();
    GemItem* CreateGemPackItem(const GemPack& pack);
    // Each pack's price from the store (it may have answered since the rows were made).
    void RefreshPrices();
    void BuyGem(const GemPack& pack);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<GemPack> _packs;
};

} // namespace UI::Windows
