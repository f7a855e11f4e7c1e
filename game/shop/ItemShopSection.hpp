#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "game/shop/SelectWindow.hpp"
#include "game/shop/ShopItemCategoryHolder.hpp"
#include "game/shop/ShopItemUI.hpp"

namespace UI::Windows {

// The rows of one page.
struct ShopCategoryUI {
    std::vector<ShopItemUI*> categoryItems;
};

// The shop's three item pages: one row per catalogue item, all in one list, a page shown by
// showing only its rows. The rows are made when the section first wakes and live with the scene.
class ItemShopSection : public Engine::Component {
public:
    Engine::Prefab rowTemplate;
    Engine::GameObject* listParent = nullptr;
    std::array<ShopCategoryUI, static_cast<std::size_t>(ShopCategories::Max)> categories;
    ShopItemCategoryHolder* ShopItemHolder = nullptr;
    SelectWindow* selectWnd = nullptr;
    CannotBuyNotify* notify = nullptr;
    int currentCategory = 0;

    void CreateAllShopItems();
    // Shows page num (0..2) and refreshes its buttons.
    void ChangeCategory(int num);
    void RefreshButtonsInCategory(int num);
    // The shown page's rows, and the option window's buttons while it shows.
    void RefreshCurrentCategoryButton();
    void RefreshAllButtons();
    // "Check" of a select row.
    void CheckSelectOptions(ShopItem* item);
    // The row of an item, or nullptr.
    ShopItemUI* RowOf(const ShopItem* item) const;

protected:
    void Awake() override;

private:
    bool _made = false;
};

} // namespace UI::Windows
