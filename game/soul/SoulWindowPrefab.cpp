/*
 * Builds the soul window and the coin exchange window as object trees, and stores the widgets that
 * change later in the windows' pointer fields. The soul window's level, prices, rewards and stat
 * lines start empty and are written by SoulWindow and SoulStatWindow. Button presses reach the
 * windows through listeners bound here.
 */
#include "game/soul/SoulWindowPrefab.hpp"

#include <string>

#include "game/flow/FactionCatalogue.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

// A section of the window: what the reset grants, what it needs and its button.
struct Section {
    Engine::Text* reward = nullptr;
    Engine::Text* cost = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* label = nullptr;
};

Section BuildSection(Engine::GameObject& parent, std::string_view name, std::string_view rewardName,
                     std::string_view costName, std::string_view buttonName, std::string_view labelName,
                     std::string_view label) {
    Engine::GameObject& box = parent.CreateChild(name);
    box.SetClass("soul-section");
    Section s;
    s.reward = &MakeText(box, rewardName, "", "reward");
    s.button = &MakeButton(box, buttonName, "", "soul-action");
    // Label and cost sit inside the button; SoulWindow::Paint gives both the colour of its state.
    s.label = &MakeText(s.button->Object(), labelName, label, "label");
    s.cost = &MakeText(s.button->Object(), costName, "", "cost");
    return s;
}

} // namespace

Windows::SoulWindow& BuildSoulWindow(Engine::GameObject& parent) {
    // The second string captions the close button; the faction choice passes an empty one to go
    // without it.
    auto& w = BuildWindow<Windows::SoulWindow>(parent, {"Soul", "Close", ""});
    w.Object().SetClass("soul-window");
    w.soulLevelText = &MakeText(w.Object(), "soulLevelText", "", "soul-level");

    // Press and hold: the soul points show only while the finger stays down.
    auto& hold = MakeButton(w.Object(), "soulStatButton", "", "soul-hold");
    MakeIcon(hold.Object(), "icon", "soul");
    MakeText(hold.Object(), "label", "Hold to see your soul", "label");
    // The component goes on the button's own object because IsMine accepts presses on that object
    // and its children. It reads the input itself, so the button needs no listener.
    auto* stats = hold.Object().AddComponent<Windows::SoulStatWindow>();
    // A child of the window rather than of the button, so a press on the panel does not start a
    // hold.
    Engine::GameObject& panel = w.Object().CreateChild("soulStatPanel");
    panel.SetClass("soul-stats");
    stats->panel = &panel;
    // These follow the order of ShownSoulPoints. A further point also needs a field and a case in
    // SoulStatWindow::Line, or SetStatValue drops its value.
    stats->totalProdStat = &MakeText(panel, "totalProdStat", "", "stat");
    stats->offlineProdStat = &MakeText(panel, "offlineProdStat", "", "stat");
    stats->expedRewardQualityStat = &MakeText(panel, "expedRewardQualityStat", "", "stat");
    stats->factionCoinDropStat = &MakeText(panel, "factionCoinDropStat", "", "stat");
    stats->autotpsStat = &MakeText(panel, "autotpsStat", "", "stat");
    stats->tapProductionStat = &MakeText(panel, "tapProductionStat", "", "stat");
    stats->ancientCoinDrop = &MakeText(panel, "ancientCoinDrop", "", "stat");
    stats->manaBaseStat = &MakeText(panel, "manaBaseStat", "", "stat");
    stats->manaRegenStat = &MakeText(panel, "manaRegenStat", "", "stat");
    panel.SetActive(false);
    w.soulStatWnd = stats;

    const Section travel = BuildSection(w.Object(), "travel", "travelRewardText", "soulTravelCostText",
                                        "soulTravelButton", "soulTravelButtonText", "Soul Travel");
    // Show and Paint skip null pointers, so a field left out here gives a blank text or an
    // unpainted button and no error.
    w.travelRewardText = travel.reward;
    w.soulTravelCostText = travel.cost;
    w.soulTravelButton = travel.button;
    w.soulTravelButtonText = travel.label;
    // The capture refers to the window itself, not to the local name w, so it stays valid after
    // this function returns for as long as the window lives.
    travel.button->AddListener([&w] { w.SoulTravel(); });

    const Section abandon = BuildSection(w.Object(), "abandon", "abandonRewardText", "soulAbandonCostText",
                                         "soulAbandonButton", "soulAbandonButtonText", "Soul Abandonment");
    w.abandonRewardText = abandon.reward;
    w.soulAbandonCostText = abandon.cost;
    // SoulAbandon switches the button off through this pointer before it tests the cost.
    w.soulAbandonButton = abandon.button;
    w.soulAbandonButtonText = abandon.label;
    abandon.button->AddListener([&w] { w.SoulAbandon(); });

    auto& exchange = MakeButton(w.Object(), "currencyButton", "", "soul-exchange");
    MakeIcon(exchange.Object(), "icon", Sprites::Currency(CurrencyType::GoddessCoin));
    MakeText(exchange.Object(), "label", "Exchange faction coins", "label");
    return w;
}

Windows::CurrencyWindow& BuildCurrencyWindow(Engine::GameObject& parent) {
    auto& w = BuildWindow<Windows::CurrencyWindow>(parent, {"Goddess Coins", "Close", ""});
    w.Object().SetClass("currency-window");
    // It opens from the soul window and returns to it.
    w.closeOtherWindows = false;
    MakeIcon(w.Object(), "icon", Sprites::Currency(CurrencyType::GoddessCoin));
    // What the player holds of each faction's coin, so a greyed button says which one is short.
    Engine::GameObject& held = w.Object().CreateChild("coins");
    held.SetClass("exchange-coins");
    for (const FactionRecord& faction : FactionCatalogue::Get().Records()) {
        // Named by the number of the coin, not of the faction: a coin with value 3 gives Coin[3].
        Engine::GameObject& coin =
            held.CreateChild("Coin[" + std::to_string(static_cast<int>(faction.coin)) + "]");
        coin.SetClass("exchange-coin");
        MakeIcon(coin, "icon", faction.coinIcon);
        // Pairs each text with its coin, so an amount can be matched without looking up the child
        // by name.
        w.coinTexts.push_back({faction.coin, &MakeText(coin, "amount", "0", "amount")});
    }
    w.exchangeText = &MakeText(w.Object(), "exchangeText", "", "exchange-text");
    w.exchangeButton = &MakeButton(w.Object(), "exchangeButton", "", "accept");
    // Dark on the accent of an accept button.
    w.availableText = {42, 29, 5, 255};
    w.exchangeButtonText = &MakeText(w.exchangeButton->Object(), "exchangeButtonText", "Exchange", "label");
    w.exchangeButton->AddListener([&w] { w.ExchangeCoins(); });
    return w;
}

} // namespace UI::Prefabs
