/*
 * Builds the object trees of the artefact window, its list items and the chest panel, and wires
 * the widgets into the component fields that the window code reads. Behaviour stays in those
 * components; what is decided here is the starting state: which parts begin hidden, which colours
 * they use and how long the clips run. BuildArtefactWindow also stores BuildArtefactSmallItem as
 * the window's item template, so items are made later, one per owned artefact. The chest panel is
 * built separately under a parent of its own.
 */
#include "game/artefacts/ArtefactWindowPrefab.hpp"

#include <string>

#include "engine/UI/Animation.hpp"
#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/CannotBuyNotifyPrefab.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

// Text colours of the window: the ink, the dimmed ink of what the faction cannot use, and one per
// rarity above Common.
constexpr Engine::Color Ink{243, 234, 216, 255};
constexpr Engine::Color Dimmed{138, 130, 150, 255};
// These four go to the details panel, whose GetNameColor also colours the names in the list and
// the prize's name in the chest panel.
constexpr Engine::Color UncommonName{127, 214, 127, 255};
constexpr Engine::Color RareName{111, 182, 255, 255};
constexpr Engine::Color EpicName{197, 140, 255, 255};
constexpr Engine::Color LegendaryName{255, 184, 77, 255};
// Icons in their own colours, or greyed for another faction's artefact.
constexpr Engine::Color IconColors{255, 255, 255, 255};
constexpr Engine::Color IconGreyed{96, 92, 104, 255};

// BuyArtefactWindow::Reveal reads this length back from the clip and waits that long before
// showing the chest, so changing it also moves the chest's entrance.
constexpr float PanelClipLength = 0.35f;
// Nothing waits for this clip: the Collect button appears as soon as it starts.
constexpr float LootClipLength = 0.6f;

// Destroyed objects may still be listed as children and are skipped. With three destroyed items
// and two live ones the result is 2, so a rebuilt list is numbered from 0 again.
int LiveChildren(const Engine::GameObject& parent) {
    int n = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (!parent.Child(i)->IsDestroyed()) ++n;
    return n;
}

Engine::GameObject& Part(Engine::GameObject& parent, std::string_view name, std::string_view cls) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass(cls);
    return o;
}

// The panel starts inactive and with mostly empty texts; ArtefactItem fills it when an item is
// tapped. Widgets whose content changes are stored in fields, while fixed labels such as "Level"
// are created and left alone.
Windows::ArtefactItem& BuildDetails(Engine::GameObject& parent) {
    Engine::GameObject& o = Part(parent, "artefactTooltip", "artefact-details");
    o.SetHitTest(true);
    o.SetActive(false);
    auto* item = o.AddComponent<Windows::ArtefactItem>();
    item->availableText = Ink;
    item->unavailableText = Dimmed;
    item->uncommonName = UncommonName;
    item->rareName = RareName;
    item->epicName = EpicName;
    item->legendaryName = LegendaryName;

    Engine::GameObject& head = Part(o, "head", "artefact-head");
    item->artefactIcon = &MakeIcon(head, "artefactIcon", "");
    Engine::GameObject& names = Part(head, "names", "artefact-names");
    item->artefactName = &MakeText(names, "artefactName", "", "name");
    item->artefactRarity = &MakeText(names, "artefactRarity", "", "rarity");
    item->artefactFaction = &MakeText(names, "artefactFaction", "", "faction");
    item->artefactText = &MakeText(o, "artefactText", "", "lore");
    item->artefactBonusDescription = &MakeText(o, "artefactBonusDescription", "", "bonus");

    Engine::GameObject& level = Part(o, "level", "artefact-level");
    MakeText(level, "levelLabel", "Level", "label");
    item->levelValue = &MakeText(level, "levelValue", "0", "value");
    // Taken from Artefact::MaxLevel, so the shown limit follows the one the manager levels
    // against.
    MakeText(level, "levelMax", "/ " + std::to_string(Artefact::MaxLevel), "max");

    // The enchant button and the hint sit in two sibling holders, so either can be switched
    // without touching the other. The enchant side starts on and the hint side off.
    item->activeObj = &Part(o, "activeObj", "artefact-enchant");
    item->enchantButton = &MakeButton(*item->activeObj, "enchantButton", "", "enchant");
    // The caption, coin and price are children of the button, whose own text stays empty, so they
    // show and hide with it.
    item->enchantText = &MakeText(item->enchantButton->Object(), "enchantText", "Enchant", "label");
    MakeIcon(item->enchantButton->Object(), "coin", Sprites::Currency(CurrencyType::AncientCoin));
    item->enchantPrice = &MakeText(item->enchantButton->Object(), "enchantPrice", "", "price");
    item->notActiveObj = &Part(o, "notActiveObj", "artefact-not-active");
    item->notActiveObj->SetActive(false);
    item->notActiveText = &MakeText(*item->notActiveObj, "notActiveText", "", "hint");
    item->closeButton = &MakeButton(o, "closeButton", "Back", "back");
    return *item;
}

} // namespace

Windows::ArtefactWindow& BuildArtefactWindow(Engine::GameObject& parent) {
    auto& window = BuildWindow<Windows::ArtefactWindow>(parent, {"Relics", "Close", "artefact-window"});
    Engine::GameObject& o = window.Object();

    Engine::GameObject& header = Part(o, "header", "artefact-header");
    window.obtainedText = &MakeText(header, "obtainedText", "", "obtained");
    window.chestButton = &MakeButton(header, "chestButton", "", "chest");
    // The icon, label, coin and price are placed inside the button object, so the whole group
    // belongs to the chest button. RefreshArtefactWindow rewrites the price as the collection
    // grows.
    Engine::GameObject& chest = window.chestButton->Object();
    MakeIcon(chest, "chestIcon", ArtefactSprites::Chest);
    MakeText(chest, "chestLabel", "Ancient Chest", "label");
    MakeIcon(chest, "coin", Sprites::Currency(CurrencyType::AncientCoin));
    window.chestPrice = &MakeText(chest, "chestPrice", "", "price");

    // The hint and the scroll area are siblings because RefreshArtefactWindow turns one on and the
    // other off.
    window.infoObject = &Part(o, "infoObject", "artefact-info");
    MakeText(*window.infoObject, "infoText",
             "No artifacts yet. Open the Ancient Chest with the ancient coins your expeditions bring home.",
             "hint");

    Engine::GameObject& scroll = Part(o, "scrollObject", "scroll");
    scroll.SetClass("artefact-scroll");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    Engine::GameObject& list = Part(scroll, "contentList", "artefact-grid");
    // The items go into contentList, not into the scroll object; the view scrolls that list as its
    // content.
    view->SetContent(&list);
    window.scrollObject = &scroll;
    window.contentList = &list;
    // The lambda captures nothing, so it stays valid after this function returns and can build
    // items whenever the window needs one.
    window.itemTemplate = [](Engine::GameObject& itemParent) -> Engine::GameObject& {
        return BuildArtefactSmallItem(itemParent);
    };

    // Built as a child of the window, so it hides with it. The chest panel's weak link is not set
    // here, and the chest button does nothing while that link is empty.
    window.artefactTooltip = &BuildDetails(o);
    window.notify = &BuildCannotBuyNotify(o, "");
    return window;
}

Engine::GameObject& BuildArtefactSmallItem(Engine::GameObject& parent) {
    // The count is taken before the child is created, so the first item is [0] and, with two live
    // items present, the next is [2].
    Engine::GameObject& o =
        parent.CreateChild("ArtefactSmallItem[" + std::to_string(LiveChildren(parent)) + "]");
    o.SetClass("artefact-item");
    auto* item = o.AddComponent<Windows::ArtefactSmallItem>();
    // The button sits on the item's root object, so the entire entry is the tap target. The item's
    // Awake adds its listener only if this field is already set.
    item->button = o.AddComponent<Engine::Button>();
    item->availableText = Ink;
    item->unavailableText = Dimmed;
    item->availableImage = IconColors;
    item->unavailableImage = IconGreyed;
    item->Icon = &MakeIcon(o, "Icon", "");
    item->Name = &MakeText(o, "Name", "", "name");
    item->Level = &MakeText(o, "Level", "", "level");
    return o;
}

Windows::BuyArtefactWindow& BuildBuyArtefactWindow(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("BuyArtefactWindow");
    o.SetClass("chest-panel");
    o.SetHitTest(true); // nothing beneath takes a tap while the chest opens
    // Being inactive is the resting state; Reveal activates the panel for a prize and CloseWindow
    // returns it here.
    o.SetActive(false);
    auto* panel = o.AddComponent<Windows::BuyArtefactWindow>();
    panel->anim = o.AddComponent<Engine::Animation>();
    panel->anim->AddClip({Windows::BuyArtefactWindow::PanelClip, PanelClipLength, false, {}});

    Engine::GameObject& chest = Part(o, "chestObject", "chest");
    // Stays hidden while the panel's own clip plays; OpenChest turns it on.
    chest.SetActive(false);
    panel->chestObject = &chest;
    panel->chestAnimation = chest.AddComponent<Engine::Animation>();
    // The clip lasts ShowLootDelay, the same time OpenChest has ShowLoot wait, so the prize
    // appears as the chest finishes opening. Keep the two tied to one constant.
    panel->chestAnimation->AddClip(
        {Windows::BuyArtefactWindow::ChestClip, Windows::BuyArtefactWindow::ShowLootDelay, false, {}});
    MakeIcon(chest, "chestIcon", ArtefactSprites::Chest);

    Engine::GameObject& loot = Part(o, "loot", "loot");
    panel->lootAnimation = loot.AddComponent<Engine::Animation>();
    panel->lootAnimation->AddClip({Windows::BuyArtefactWindow::LootClip, LootClipLength, false, {}});
    panel->lootIcon = &MakeIcon(loot, "lootIcon", "");
    // The loot object stays active, so the icon is hidden by zero alpha instead. CloseWindow
    // restores the same value and ShowLoot makes it opaque.
    panel->lootIcon->SetColor({255, 255, 255, 0});
    panel->lootName = &MakeText(loot, "lootName", "", "name");

    panel->closeButton = &MakeButton(o, "closeButton", "Collect", "accept");
    // Hidden until ShowLoot has put up the prize, so Collect cannot be tapped halfway through the
    // opening.
    panel->closeButton->Object().SetActive(false);
    return *panel;
}

} // namespace UI::Prefabs
