#pragma once
#include <array>

#include "engine/GameObject.hpp"
#include "engine/UI/Button.hpp"
#include "game/shop/BuyGemSection.hpp"
#include "game/shop/ItemShopSection.hpp"
#include "game/shop/ShopAdvert.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The shop: the advert buttons on top, then four tabs, the three item pages and the gem packs.
// Every opening shows each row as the record stands now, and moves the shop lesson on.
class ShopWindow : public UIWindow {
public:
    // The tabs' pages: the item pages by their category, then the gem packs.
    static constexpr int GemsPage = static_cast<int>(ShopCategories::Max);
    static constexpr int PageCount = GemsPage + 1;
    // The lesson of the achievements and the shop, and the step the shop's opening moves on.
    static constexpr int ShopLesson = 2;
    static constexpr int LessonWaitsFor = 5;

    ItemShopSection* itemShopSection = nullptr;
    BuyGemSection* buyGemSection = nullptr;
    ShopAdvert* shopAdvert = nullptr;
    CannotBuyNotify* notify = nullptr;
    std::array<Engine::Button*, PageCount> tabs{};
    int currentPage = 0;

    // A tab: an item page (0..2) or the gem packs (3).
    void ShowPage(int page);
    void OnTutorialOpen();

    static ShopWindow* Find();

protected:
    void OnAwake() override;

private:
    void Refresh();
};

} // namespace UI::Windows
