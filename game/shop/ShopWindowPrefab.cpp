/*
 * Builds the shop window's object tree and hands its parts to the components that drive them.
 * BuildShopWindow makes the adverts, the tabs, the two scrolling sections, the option window and
 * the notice, and links them by raw pointers. Rows, stars, options and gem packs aren't created
 * here: the sections and the option window receive templates, functions that build one such object
 * under the parent they are given. Texts that depend on data start empty.
 */
#include "game/shop/ShopWindowPrefab.hpp"

#include <string>

#include "engine/UI/ScrollView.hpp"
#include "game/shop/GemItem.hpp"
#include "game/shop/SelectButton.hpp"
#include "game/ui/prefabs/CannotBuyNotifyPrefab.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

constexpr Engine::Color Ink{243, 234, 216, 255};
// Ink and Dimmed mark what is available and what isn't, in the rows and in the options alike;
// Dimmed is also the adverts' normal colour.
constexpr Engine::Color Dimmed{138, 130, 150, 255};
constexpr Engine::Color ReadyGreen{127, 214, 127, 255};
// A row before its description grows (reference units): the CSS reads it as a minimum height.
constexpr Engine::Vec2 RowSize{1000, 190};

// Adds a named child with one style class, the step from which the plain containers below are
// made.
Engine::GameObject& Part(Engine::GameObject& parent, std::string_view name, std::string_view cls) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass(cls);
    return o;
}

// Returns the outer scrolling object, which takes the section component and is switched on and
// off, and sets list to the inner one, where the rows go. Callers need both.
Engine::GameObject& Scroll(Engine::GameObject& parent, std::string_view name, Engine::GameObject*& list) {
    Engine::GameObject& scroll = Part(parent, name, "scroll");
    scroll.SetClass("shop-scroll");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    list = &Part(scroll, "listParent", "shop-list");
    view->SetContent(list);
    return scroll;
}

Windows::ShopAdvert& BuildAdverts(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "adverts", "shop-adverts");
    auto* adverts = o.AddComponent<Windows::ShopAdvert>();
    adverts->normalTextColor = Dimmed;
    adverts->readyTextColor = ReadyGreen;
    // Builds one advert button. The last three parameters are references to the component's own
    // pointers, so the call fills them in place.
    auto advert = [&](const char* button, const char* reward, const char* time, Engine::Button*& b,
                      Engine::Text*& rewardText, Engine::Text*& timeText) {
        // Assigned first, because the icon, the reward and the time are all built inside this
        // button.
        b = &MakeButton(o, button, "", "advert");
        MakeIcon(b->Object(), "advertIcon", ShopSprites::Advert);
        Engine::GameObject& gems = Part(b->Object(), "reward", "advert-reward");
        rewardText = &MakeText(gems, reward, "", "amount");
        MakeIcon(gems, "gem", Sprites::Currency(CurrencyType::Gem));
        timeText = &MakeText(b->Object(), time, "", "time");
    };
    advert("lowAdvertButton", "lowRewardText", "lowAdvertText", adverts->lowAdvertButton,
           adverts->lowRewardText, adverts->lowAdvertText);
    advert("bigAdvertButton", "bigRewardText", "bigAdvertText", adverts->bigAdvertButton,
           adverts->bigRewardText, adverts->bigAdvertText);
    return *adverts;
}

Windows::SelectWindow& BuildSelectWindow(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "selectWnd", "shop-select");
    o.SetHitTest(true);
    // Starts closed; it is a child of the window, beside the sections.
    o.SetActive(false);
    auto* select = o.AddComponent<Windows::SelectWindow>();
    select->title = &MakeText(o, "title", "", "title");
    select->buttonParent = &Part(o, "buttonParent", "shop-options");
    // The return type must be spelled out: without it the lambda would return an object by value
    // instead of a reference to the one just built.
    select->buttonTemplate = [](Engine::GameObject& p) -> Engine::GameObject& {
        return BuildSelectButton(p);
    };
    select->closeButton = &MakeButton(o, "closeButton", "Back", "back");
    return *select;
}

} // namespace

Windows::ShopWindow& BuildShopWindow(Engine::GameObject& parent) {
    auto& window = BuildWindow<Windows::ShopWindow>(parent, {"Shop", "Close", "shop-window"});
    Engine::GameObject& o = window.Object();
    window.shopAdvert = &BuildAdverts(o);

    Engine::GameObject& tabs = Part(o, "tabs", "shop-tabs");
    // The order is that of ShowPage's page numbers, so "Gems" has to stand at index 3, GemsPage. A
    // larger PageCount needs another name here, since a missing entry would be a null pointer and
    // the loop below builds a string from it.
    const char* names[Windows::ShopWindow::PageCount] = {"Consumables", "Boosts", "Packages", "Gems"};
    for (int i = 0; i < Windows::ShopWindow::PageCount; ++i)
        window.tabs[static_cast<std::size_t>(i)] =
            &MakeButton(tabs, std::string("tab") + names[i], names[i], "toggle");

    Engine::GameObject* rows = nullptr;
    Engine::GameObject& items = Scroll(o, "itemShopSection", rows);
    auto* section = items.AddComponent<Windows::ItemShopSection>();
    // Scroll has set rows to the inner list by now; the section itself sits on the outer object.
    section->listParent = rows;
    section->rowTemplate = [](Engine::GameObject& p) -> Engine::GameObject& { return BuildShopItemRow(p); };

    Engine::GameObject* packs = nullptr;
    Engine::GameObject& gems = Scroll(o, "buyGemSection", packs);
    // The window's currentPage starts at 0, an item page, so the packs begin hidden until ShowPage
    // turns them on.
    gems.SetActive(false);
    auto* gemSection = gems.AddComponent<Windows::BuyGemSection>();
    gemSection->listParent = packs;
    gemSection->rowTemplate = [](Engine::GameObject& p) -> Engine::GameObject& { return BuildGemItem(p); };

    section->selectWnd = &BuildSelectWindow(o);
    // One notice serves the window, the item section and the option window, so a message from any
    // of them appears in the same place.
    window.notify = &BuildCannotBuyNotify(o, "");
    section->notify = window.notify;
    section->selectWnd->notify = window.notify;
    // The window's OnAwake and ShowPage skip null parts without a word, so a pointer left unset
    // here shows up as a dead tab or an empty page, not as an error.
    window.itemShopSection = section;
    window.buyGemSection = gemSection;
    return window;
}

// Lays a row out in three columns: the icon, a body with name, stars and description, and a side
// with price, buy button and bought mark.
Engine::GameObject& BuildShopItemRow(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "ShopItemUI", "shop-row");
    o.SetSize(RowSize);
    auto* row = o.AddComponent<Windows::ShopItemUI>();
    row->availableTextColor = Ink;
    row->unavailableTextColor = Dimmed;
    row->fullStar = ShopSprites::StarFull;
    row->emptyStar = ShopSprites::StarEmpty;
    row->Icon = &MakeIcon(o, "Icon", "");
    Engine::GameObject& body = Part(o, "body", "shop-row-body");
    row->Name = &MakeText(body, "Name", "", "name");
    row->starContener = &Part(body, "starContener", "shop-stars");
    // The number in the name is the parent's child count before the star is added, so stars built
    // into an empty container are called Star[0], Star[1] and so on.
    row->starTemplate = [](Engine::GameObject& p) -> Engine::GameObject& {
        Engine::GameObject& star =
            MakeIcon(p, "Star[" + std::to_string(p.ChildCount()) + "]", ShopSprites::StarEmpty).Object();
        star.SetClass("star");
        return star;
    };
    row->Description = &MakeText(body, "Description", "", "description");
    Engine::GameObject& side = Part(o, "side", "shop-row-side");
    // The gem and the amount share a holder, so the row can show or hide the whole price through
    // one pointer.
    row->PriceHolder = &Part(side, "PriceHolder", "shop-price");
    MakeIcon(*row->PriceHolder, "gem", Sprites::Currency(CurrencyType::Gem));
    row->Price = &MakeText(*row->PriceHolder, "Price", "", "amount");
    row->BuyButton = &MakeButton(side, "BuyButton", "", "buy");
    // The button's own label is left empty; this child text is the one the row holds.
    row->BuyButtonText = &MakeText(row->BuyButton->Object(), "BuyButtonText", "Buy", "label");
    row->alreadyBought = &Part(side, "alreadyBought", "shop-bought");
    MakeIcon(*row->alreadyBought, "boughtIcon", ShopSprites::Bought);
    MakeText(*row->alreadyBought, "boughtText", "Bought", "label");
    // Hidden at first, so a new row doesn't claim to be bought.
    row->alreadyBought->SetActive(false);
    return o;
}

Engine::GameObject& BuildSelectButton(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "SelectButton", "shop-option");
    auto* select = o.AddComponent<Windows::SelectButton>();
    // The button sits on the same object as SelectButton, which makes the whole option clickable
    // instead of a separate button within it.
    select->Button = o.AddComponent<Engine::Button>();
    select->availableText = Ink;
    select->unavailableText = Dimmed;
    select->ButtonText = &MakeText(o, "ButtonText", "", "option");
    Engine::GameObject& price = Part(o, "price", "shop-price");
    MakeIcon(price, "gem", Sprites::Currency(CurrencyType::Gem));
    select->PriceText = &MakeText(price, "PriceText", "", "amount");
    return o;
}

// Shares the item rows' class and body layout, with an extra class of its own for styling.
Engine::GameObject& BuildGemItem(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "GemItem", "shop-row");
    o.SetClass("gem-row");
    auto* item = o.AddComponent<Windows::GemItem>();
    item->icon = &MakeIcon(o, "icon", Sprites::Currency(CurrencyType::Gem));
    Engine::GameObject& body = Part(o, "body", "shop-row-body");
    item->packName = &MakeText(body, "packName", "", "name");
    item->description = &MakeText(body, "description", "", "description");
    item->buyButton = &MakeButton(o, "buyButton", "", "buy");
    // The price is the text on the buy button, with no gem icon beside it: a pack is paid for in
    // the store, not in gems.
    item->realPriceValue = &MakeText(item->buyButton->Object(), "realPriceValue", "", "label");
    return o;
}

} // namespace UI::Prefabs
