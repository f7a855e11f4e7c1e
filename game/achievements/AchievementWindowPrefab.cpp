/*
 * Builds the objects of the achievements window, its rows and its badge, and connects them to the
 * fields that the window and row code work through. The window starts without rows: it gets a
 * template that CreateAchievementItems calls once per achievement, and each row carries a star
 * template in the same way. Texts that depend on the player start empty and are filled by the
 * refresh methods.
 */
#include "game/achievements/AchievementWindowPrefab.hpp"

#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/Sprites.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

Windows::AchievementWindow& BuildAchievementWindow(Engine::GameObject& parent) {
    auto& w = BuildWindow<Windows::AchievementWindow>(parent, {"Deeds", "Close", ""});
    w.Object().SetClass("achievement-window");
    w.completedAchievementsText = &MakeText(w.Object(), "completedAchievementsText", "", "completed-count");
    Engine::GameObject& scroll = w.Object().CreateChild("scroll");
    scroll.SetClass("scroll");
    scroll.SetClass("achievement-list");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    Engine::GameObject& list = scroll.CreateChild("listParent");
    list.SetClass("rows");
    // The rows hang under this inner object rather than under the scroll object, so the view can
    // move them all as its content.
    view->SetContent(&list);
    w.listParent = &list;
    // Captures nothing, so the window can call it long after this function has returned.
    w.achievementItemTemplate = [](Engine::GameObject& rowParent) -> Engine::GameObject& {
        return BuildAchievementItem(rowParent);
    };
    return w;
}

// Sets every widget pointer of the item but no achievement, so the row stays blank until
// SetProperties is called on it.
Engine::GameObject& BuildAchievementItem(Engine::GameObject& parent) {
    Engine::GameObject& row = parent.CreateChild("AchievementItem");
    row.SetClass("row");
    row.SetClass("achievement-item");
    auto* item = row.AddComponent<Windows::AchievementItem>();
    // This sprite stays in place for an achievement whose Icon is empty.
    item->icon = &MakeIcon(row, "icon", "achievements");
    Engine::GameObject& texts = row.CreateChild("texts");
    texts.SetClass("row-texts");
    item->nameText = &MakeText(texts, "nameText", "", "name");
    item->descriptionText = &MakeText(texts, "descriptionText", "", "description");
    Engine::GameObject& stars = texts.CreateChild("stars");
    stars.SetClass("stars");
    item->starListParent = &stars;
    item->starObject = [](Engine::GameObject& starParent) -> Engine::GameObject& {
        Engine::Image& star = MakeIcon(starParent, "Star", "star-empty");
        star.Object().SetClass("star");
        // Hidden until SetProperties switches the copy on.
        star.Object().SetActive(false);
        return star.Object();
    };
    Engine::GameObject& bar = texts.CreateChild("progressBarBackground");
    bar.SetClass("bar");
    auto* fill = bar.CreateChild("progressBar").AddComponent<Engine::Image>();
    fill->Object().SetClass("fill");
    // Lets pointer input pass by the fill, which is decoration only.
    fill->SetRaycastTarget(false);
    fill->SetFillAmount(0);
    item->progressBarBackground = &bar;
    item->progressBar = fill;
    // Placed beside the bar, not inside it, so the counter stays visible when the bar gives way to
    // the collect button.
    item->progressText = &MakeText(texts, "progressText", "", "progress");

    Engine::GameObject& side = row.CreateChild("side");
    side.SetClass("achievement-side");
    Engine::GameObject& gems = side.CreateChild("gems");
    gems.SetClass("gems");
    MakeIcon(gems, "icon", Sprites::Currency(CurrencyType::Gem));
    item->gemText = &MakeText(gems, "gemText", "", "amount");
    item->gemObject = &gems;
    item->collectButton = &MakeButton(side, "collectButton", "Collect", "accept");
    // Hidden until a refresh finds the tier reached; the bar is shown meanwhile.
    item->collectButton->Object().SetActive(false);
    // The button is part of the same row as the item it points to, so the plain pointer relies on
    // the two being destroyed together.
    Windows::AchievementItem* self = item;
    item->collectButton->AddListener([self] { self->CollectReward(); });
    Engine::GameObject& done = side.CreateChild("completed");
    done.SetClass("completed");
    MakeText(done, "label", "Completed", "label");
    done.SetActive(false);
    item->completedObject = &done;
    return row;
}

// The badge hangs on the button and not in the window, so it can be seen while the window is
// closed.
Engine::GameObject& BuildAchievementBadge(Engine::GameObject& button) {
    Engine::GameObject& badge = button.CreateChild("achievementNotify");
    badge.SetClass("badge");
    MakeText(badge, "label", "!", "label");
    badge.SetActive(false);
    return badge;
}

} // namespace UI::Prefabs
