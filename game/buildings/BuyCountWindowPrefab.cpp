/*
 * Builds the task-bar button and the buy-amount window, and loads the sizes the window offers. The
 * task button's text is passed in as taskbarText, which lets the window update it after a choice.
 * The choice buttons themselves come later, when the window starts and calls the template.
 */
#include "game/buildings/BuyCountWindowPrefab.hpp"

#include "engine/Log.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

Engine::GameObject& BuildBuyCountButton(Engine::GameObject& parent) {
    auto& button = MakeButton(parent, "BuyCountButton", "", "choice");
    auto* b = button.Object().AddComponent<Windows::BuyCountButton>();
    b->button = &button;
    b->countText = &MakeText(button.Object(), "countText", "", "label");
    // OnButtonClick looks up the action at the click, so the window can register it after this
    // listener is bound.
    button.AddListener([b] { b->OnButtonClick(); });
    return button.Object();
}

} // namespace

BuyCountTaskButton BuildBuyCountTaskButton(Engine::GameObject& parent) {
    auto& button = MakeButton(parent, "buyCountBtn", "", "task");
    button.Object().SetClass("buy-count");
    BuyCountTaskButton parts;
    parts.button = &button.Object();
    parts.text = &MakeText(button.Object(), "taskbarBuyCountButtonText", "Buy 1 ", "label");
    return parts;
}

Windows::BuyCountWindow& BuildBuyCountWindow(Engine::GameObject& parent, Engine::Text* taskbarText) {
    auto& w = BuildWindow<Windows::BuyCountWindow>(parent, {"Buy amount", "Close", ""});
    Data::Reader reader("buycount.json");
    const Windows::BuyCountList sizes = Windows::BuyCountWindow::LoadBuyCounts(reader);
    for (const auto& problem : reader.Problems())
        Engine::Log::Error(problem.Text());
    w.availableBuyCountList = sizes.sizes;
    w.maxBuyCountPosition = sizes.maxPosition;
    // A bad list is replaced as a whole, not repaired: the window then offers the single size 1
    // and no Max, which keeps position 0 valid.
    if (!reader.Ok()) {
        w.availableBuyCountList = {MoneyProto(1, BigNumberPostfix::none)};
        w.maxBuyCountPosition = -1;
    }
    Engine::GameObject& list = w.Object().CreateChild("listParent");
    list.SetClass("choices");
    w.listParent = &list;
    w.buttonTemplate = [](Engine::GameObject& p) -> Engine::GameObject& { return BuildBuyCountButton(p); };
    // May be null; SaveBuyCount then sets the count without showing it.
    w.taskbarBuyCountButtonText = taskbarText;
    return w;
}

} // namespace UI::Prefabs
