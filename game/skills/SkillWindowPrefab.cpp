/*
 * Builds the spell window's object tree and its two repeated parts, a skill row and an
 * active-effect icon, storing pointers to the pieces in the components' fields. BuildSkillWindow
 * makes empty containers and gives the window two templates. The window calls these later, with
 * listParent or activeSkillParent as the parent, and fills in the texts and images left blank
 * here.
 */
#include "game/skills/SkillWindowPrefab.hpp"

#include <string>

#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {
// Rows are named after their place among those still alive (those of a reset go at the end of
// the frame).
int LiveChildren(const Engine::GameObject& parent) {
    // After a reset of three rows ChildCount still says 3, but all are destroyed, so the count is
    // 0 and the new rows start again at SkillItem[0].
    int n = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (!parent.Child(i)->IsDestroyed()) ++n;
    return n;
}

// Makes an image whose fill amount shows a share: the mana bar starts full at 1, the cooldown
// overlay empty at 0. It is no raycast target, so it does not take clicks meant for what lies
// beneath.
Engine::Image& MakeFill(Engine::GameObject& parent, std::string_view name, std::string_view cls, float fill) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.SetClass(cls);
    auto* image = o.AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    image->SetFillAmount(fill);
    return *image;
}
} // namespace

Windows::SkillWindow& BuildSkillWindow(Engine::GameObject& parent) {
    auto& window = BuildWindow<Windows::SkillWindow>(parent, {"Spells", "Close", "skill-window"});
    Engine::GameObject& mana = window.Object().CreateChild("mana");
    mana.SetClass("mana");
    Engine::GameObject& bar = mana.CreateChild("manaBar");
    bar.SetClass("bar");
    bar.SetClass("mana-bar");
    window.manaFullBar = &MakeFill(bar, "manaFullBar", "fill", 1);
    window.manaStatus = &MakeText(mana, "manaStatus", "", "mana-status");
    window.manaRegen = &MakeText(mana, "manaRegen", "", "mana-regen");

    // Kept outside the scroll view, so the running effects stay in place while the rows scroll.
    Engine::GameObject& active = window.Object().CreateChild("activeSkillParent");
    active.SetClass("active-skills");
    window.activeSkillParent = &active;

    Engine::GameObject& scroll = window.Object().CreateChild("scroll");
    scroll.SetClass("scroll");
    scroll.SetClass("skill-list");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    Engine::GameObject& list = scroll.CreateChild("listParent");
    list.SetClass("rows");
    view->SetContent(&list);
    // The same object is the scroll view's content, so rows made under listParent scroll with it.
    window.listParent = &list;
    // The written return type matters: without it the lambda would deduce a value instead of a
    // reference to the new row. It captures nothing, so it stays valid after this function
    // returns.
    window.skillItemTemplate = [](Engine::GameObject& rowParent) -> Engine::GameObject& {
        return BuildSkillItem(rowParent);
    };
    window.activeSkillIconTemplate = [](Engine::GameObject& iconParent) -> Engine::GameObject& {
        return BuildActiveSkillIcon(iconParent);
    };
    return window;
}

Engine::GameObject& BuildSkillItem(Engine::GameObject& parent) {
    // The name is formed before CreateChild runs, so the row does not count itself: with two live
    // rows the third is SkillItem[2].
    Engine::GameObject& row = parent.CreateChild("SkillItem[" + std::to_string(LiveChildren(parent)) + "]");
    row.SetClass("row");
    row.SetClass("skill-item");
    auto* item = row.AddComponent<Windows::Skills::SkillItem>();

    // The icon with the cooldown drawn over it and the time left.
    Engine::GameObject& icon = row.CreateChild("iconBox");
    icon.SetClass("skill-icon");
    item->skillIcon = &MakeIcon(icon, "skillIcon", "");
    item->cooldownBackgroundLeft = &MakeFill(icon, "cooldownBackgroundLeft", "cooldown-fill", 0);
    item->cooldownLeftTime = &MakeText(icon, "cooldownLeftTime", "", "cooldown-left");
    // Hidden from the start, so a row without a running cooldown shows no empty time over its
    // icon.
    item->cooldownLeftTime->Object().SetActive(false);

    Engine::GameObject& texts = row.CreateChild("texts");
    texts.SetClass("row-texts");
    item->skillName = &MakeText(texts, "skillName", "", "name");
    item->level = &MakeText(texts, "level", "", "level");
    item->description = &MakeText(texts, "description", "", "description");
    Engine::GameObject& stats = texts.CreateChild("stats");
    stats.SetClass("skill-stats");
    item->duration = &MakeText(stats, "duration", "", "stat");
    item->cooldown = &MakeText(stats, "cooldown", "", "stat");
    item->manaText = &MakeText(stats, "manaText", "", "stat");

    Engine::GameObject& buttons = row.CreateChild("buttons");
    buttons.SetClass("skill-buttons");
    Engine::GameObject& price = buttons.CreateChild("price");
    price.SetClass("skill-price");
    // The coin picture is fixed here and no field keeps it; only the cost beside it can be changed
    // through the item.
    MakeIcon(price, "coin", Sprites::Currency(CurrencyType::NormalCoin));
    item->upgradeCost = &MakeText(price, "upgradeCost", "", "price");
    item->upgradeButton = &MakeButton(buttons, "upgradeButton", "", "upgrade");
    // The caption is a child of the button, kept in its own field so that the row can change the
    // wording; "Learn" is only the starting text.
    item->upgradeButtonText = &MakeText(item->upgradeButton->Object(), "upgradeButtonText", "Learn", "label");
    item->useButton = &MakeButton(buttons, "useButton", "", "cast");
    item->useButtonText = &MakeText(item->useButton->Object(), "useButtonText", "Cast", "label");
    return row;
}

// Numbered like the rows, by the live icons already under the parent; picture and time stay blank
// until SetProperties is called on the component.
Engine::GameObject& BuildActiveSkillIcon(Engine::GameObject& parent) {
    Engine::GameObject& o =
        parent.CreateChild("ActiveSkillIcon[" + std::to_string(LiveChildren(parent)) + "]");
    o.SetClass("active-skill");
    auto* icon = o.AddComponent<Windows::Skills::ActiveSkillIcon>();
    icon->skillIcon = &MakeIcon(o, "skillIcon", "");
    icon->durationText = &MakeText(o, "durationText", "", "time");
    return o;
}

} // namespace UI::Prefabs
