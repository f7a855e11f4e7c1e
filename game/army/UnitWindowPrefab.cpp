/*
 * Builds the army window as a tree of game objects and ties it together. Each builder creates its
 * objects, adds the component that runs them, stores pointers to the children in that component's
 * fields and binds the buttons to its methods. The recruit list comes before the expeditions,
 * because the expedition side is handed a reference to it. Unit rows are not made with the window:
 * the recruit list keeps a function that builds one on demand. Listeners hold plain pointers to
 * components of the same tree, so a component must live as long as the buttons bound to it.
 */
#include "game/army/UnitWindowPrefab.hpp"

#include <string>

#include "engine/UI/Animation.hpp"
#include "engine/UI/Animator.hpp"
#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/CannotBuyNotifyPrefab.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

namespace {

using namespace Windows::Expedition;

// Indexed by difficulty number when the expedition rows are built, so it needs an entry for each
// value below ExpeditionRules::DifficultyCount, in that order.
constexpr const char* DifficultyNames[] = {"Easy", "Medium", "Hard"};

// Children marked destroyed may still be in the parent's list, so ChildCount alone would count
// them. With five children of which three are destroyed, the result is 2.
int LiveChildren(const Engine::GameObject& parent) {
    int n = 0;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (!parent.Child(i)->IsDestroyed()) ++n;
    return n;
}

// The callers pass DoneSection's own name constants, so the name of a clip is written in one
// place. The returned reference is to a component owned by the object.
Engine::Animation& Clip(Engine::GameObject& o, const char* name) {
    auto* anim = o.AddComponent<Engine::Animation>();
    anim->AddClip({name, DoneClipLength, false, {}});
    return *anim;
}

// Unlike the expedition section, this one is not deactivated, so the recruit list is the view
// standing open when the window is first shown.
Windows::UnitSection& BuildUnitSection(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("unitSection");
    o.SetClass("unit-section");
    auto* section = o.AddComponent<Windows::UnitSection>();
    Engine::GameObject& stats = o.CreateChild("stats");
    stats.SetClass("army-stats");
    section->totalCountText = &MakeText(stats, "totalCountText", "Total Count: 0 ", "total");
    section->strText = &MakeText(stats, "strText", "Strength: 0 ", "stat");
    section->rapText = &MakeText(stats, "rapText", "Rapidity: 0 ", "stat");
    section->greedText = &MakeText(stats, "greedText", "Greediness: 0 ", "stat");
    Engine::GameObject& scroll = o.CreateChild("scroll");
    scroll.SetClass("scroll");
    scroll.SetClass("unit-list");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    Engine::GameObject& list = scroll.CreateChild("listParent");
    list.SetClass("rows");
    view->SetContent(&list);
    section->listParent = &list;
    // The lambda captures nothing, so the section can keep it for as long as it likes. It takes
    // the parent of the row as an argument, and BuildUnitItem numbers the row from what is alive
    // there.
    section->unitItemTemplate = [](Engine::GameObject& rowParent) -> Engine::GameObject& {
        return BuildUnitItem(rowParent);
    };
    section->notify = &BuildCannotBuyNotify(o, Windows::UnitSection::CannotRecruitText);
    // army.css places it over the section and wraps its long refusals.
    section->notify->Object().SetClass("army-notify");
    return *section;
}

// The section's links to the recruit list and to the expedition section are not set here;
// BuildExpeditionSection fills them in once this returns.
SendArmySection& BuildSendArmySection(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("sendArmySection");
    o.SetClass("send-army");
    auto* section = o.AddComponent<SendArmySection>();
    // One number d ties a row together: its name, style class, icon, required army, slot in
    // expeditionBars and the argument of AskSendArmy. For d = 1 that is ExpeditionBar[1],
    // difficulty-1, expedition-1, "Medium" and AskSendArmy(1). Reordering one of these alone would
    // send another expedition than the row shows.
    for (int d = 0; d < ExpeditionRules::DifficultyCount; ++d) {
        Engine::GameObject& row = o.CreateChild("ExpeditionBar[" + std::to_string(d) + "]");
        row.SetClass("row");
        row.SetClass("expedition-bar");
        row.SetClass("difficulty-" + std::to_string(d));
        auto* bar = row.AddComponent<ExpeditionBar>();
        MakeIcon(row, "icon", "expedition-" + std::to_string(d));
        Engine::GameObject& texts = row.CreateChild("texts");
        texts.SetClass("row-texts");
        MakeText(texts, "name", DifficultyNames[d], "name");
        bar->timeText = &MakeText(texts, "timeText", "", "level");
        bar->chanceText = &MakeText(texts, "chanceText", "", "level");
        bar->requireText =
            &MakeText(texts, "requireText", "Army: " + ExpeditionRules::RequireByDifficulty(d).ToString(),
                      "efficiency");
        bar->sendButton = &MakeButton(row, "sendButton", "Send", "buy");
        // d is captured by value: a reference to the loop variable would dangle by the time the
        // button is pressed.
        bar->sendButton->AddListener([section, d] { section->AskSendArmy(d); });
        section->expeditionBars[static_cast<std::size_t>(d)] = bar;
    }
    section->notify = &BuildCannotBuyNotify(o, SendArmySection::NoKeyText);
    section->notify->Object().SetClass("army-notify");
    return *section;
}

// Starts inactive, as the send view is the one open at first. The reward button gets no listener
// here, because its action belongs to the enclosing section, which BuildExpeditionSection knows.
InProgressSection& BuildInProgressSection(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("inProgressSection");
    o.SetClass("in-progress");
    o.SetActive(false);
    auto* section = o.AddComponent<InProgressSection>();
    MakeIcon(o, "icon", "expedition-march");
    // Both status lines are kept as objects rather than as texts, so a whole line can be switched
    // on or off.
    section->inProgressText = &MakeText(o, "inProgressText", "Your army is on its way.", "status").Object();
    section->doneText = &MakeText(o, "doneText", "Your army is back!", "status").Object();
    Engine::GameObject& bar = o.CreateChild("bar");
    bar.SetClass("bar");
    section->progressBar = bar.CreateChild("progressBar").AddComponent<Engine::Image>();
    section->progressBar->Object().SetClass("fill");
    // The fill is only a picture, so it is kept from taking pointer hits.
    section->progressBar->SetRaycastTarget(false);
    section->progressBar->SetFillAmount(0);
    section->leftTime = &MakeText(o, "leftTime", "00:00", "time");
    auto& cancel = MakeButton(o, "cancelButton", "Cancel expedition", "danger");
    cancel.AddListener([section] { section->OnCancelExpeditionButton(); });
    section->cancelButton = &cancel.Object();
    auto& reward = MakeButton(o, "getRewardButton", "Get reward", "accept");
    section->getRewardButton = &reward.Object();
    return *section;
}

// Both outcome texts are built with a clip each, and the choice between them is not made here. The
// section starts inactive.
DoneSection& BuildDoneSection(Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild("doneSection");
    o.SetClass("done");
    o.SetActive(false);
    auto* section = o.AddComponent<DoneSection>();
    Engine::GameObject& chest = o.CreateChild("chest");
    chest.SetClass("chest");
    section->chestAnimator = chest.AddComponent<Engine::Animator>();
    MakeIcon(chest, "icon", "expedition-chest");
    auto& success = MakeText(o, "successObject", "Victory!", "outcome");
    success.Object().SetClass("success");
    section->successObject = &success.Object();
    section->successAnim = &Clip(success.Object(), DoneSection::SuccessClip);
    auto& failure = MakeText(o, "failureObject", "Defeat...", "outcome");
    failure.Object().SetClass("failure");
    section->failureObject = &failure.Object();
    section->failureAnim = &Clip(failure.Object(), DoneSection::FailureClip);
    section->rewardDesc = &MakeText(o, "rewardDesc", "", "reward");
    section->continueButton = &MakeButton(o, "continueButton", "Continue", "accept");
    return *section;
}

// Creates the three views as siblings and links them to each other. Only the send view is left
// active, so the section opens on it. The links are made after each view is built, since the
// builders return the components that hold them.
ExpeditionSection& BuildExpeditionSection(Engine::GameObject& parent, Windows::UnitSection& units) {
    Engine::GameObject& o = parent.CreateChild("expeditionSection");
    o.SetClass("expedition-section");
    o.SetActive(false);
    auto* section = o.AddComponent<ExpeditionSection>();
    section->unitSection = &units;
    section->sendArmySection = &BuildSendArmySection(o);
    section->sendArmySection->unitSection = &units;
    section->sendArmySection->expeditionSection = section;
    section->inProgressSection = &BuildInProgressSection(o);
    section->inProgressSection->expeditionSection = section;
    section->doneSection = &BuildDoneSection(o);
    // The field holds the button's object, so the Button is fetched back from it. The result is
    // used without a null test, which relies on getRewardButton being the object MakeButton put
    // its Button on.
    section->inProgressSection->getRewardButton->GetComponent<Engine::Button>()->AddListener(
        [section] { section->OpenDoneSection(); });
    // Continue goes through the section's opening method instead of switching to a fixed view
    // here.
    section->doneSection->continueButton->AddListener([section] { section->OnExpeditionSectionOpen(); });
    return *section;
}

} // namespace

// The tabs pass UnitWindow's own section names. SetSection takes any name but "unit" as the
// expeditions, so a misspelt name would open those and not fail.
Windows::UnitWindow& BuildUnitWindow(Engine::GameObject& parent) {
    auto& window = BuildWindow<Windows::UnitWindow>(parent, {"Army", "Close", ""});
    window.Object().SetClass("unit-window");
    Engine::GameObject& tabs = window.Object().CreateChild("tabs");
    tabs.SetClass("tabs");
    window.unitTab = &MakeButton(tabs, "unitTab", "Recruit", "tab");
    window.expeditionTab = &MakeButton(tabs, "expeditionTab", "Expeditions", "tab");
    Windows::UnitWindow* w = &window;
    window.unitTab->AddListener([w] { w->SetSection(Windows::UnitWindow::UnitSectionName); });
    window.expeditionTab->AddListener([w] { w->SetSection(Windows::UnitWindow::ExpeditionSectionName); });
    window.unitSection = &BuildUnitSection(window.Object());
    window.expeditionSection = &BuildExpeditionSection(window.Object(), *window.unitSection);
    return window;
}

Engine::GameObject& BuildUnitItem(Engine::GameObject& parent) {
    // The name is put together before CreateChild runs, so the new row does not count itself: the
    // first is UnitItem[0], and with two rows alive the next is UnitItem[2].
    Engine::GameObject& row = parent.CreateChild("UnitItem[" + std::to_string(LiveChildren(parent)) + "]");
    row.SetClass("row");
    row.SetClass("unit-item");
    auto* item = row.AddComponent<Windows::UnitItem>();
    item->icon = &MakeIcon(row, "icon", "");
    Engine::GameObject& texts = row.CreateChild("texts");
    texts.SetClass("row-texts");
    item->nameText = &MakeText(texts, "unitName", "", "name");
    item->levelText = &MakeText(texts, "levelText", "", "level");
    item->descriptionText = &MakeText(texts, "description", "", "blurb");
    item->buyButton = &MakeButton(row, "buyButton", "", "buy");
    // The price is a child of the button, so it moves and hides with it; the button's own label
    // stays empty.
    item->priceText = &MakeText(item->buyButton->Object(), "unitPrice", "", "price");
    // Across the whole card, below the rest: three figures do not fit beside the button.
    Engine::GameObject& stats = row.CreateChild("stats");
    stats.SetClass("unit-stats");
    item->statStr = &MakeText(stats, "statStr", "", "stat");
    item->statRap = &MakeText(stats, "statRap", "", "stat");
    item->statGreed = &MakeText(stats, "statGreed", "", "stat");
    return row;
}

// The badge is not stored in UnitWindow::notifyOnButton here, nor by BuildUnitWindow; the caller
// gets the object back to do so.
Engine::GameObject& BuildUnitBadge(Engine::GameObject& taskButton) {
    Engine::GameObject& badge = taskButton.CreateChild("notifyOnButton");
    badge.SetClass("badge");
    badge.SetActive(false);
    MakeText(badge, "mark", "!", "mark");
    return badge;
}

} // namespace UI::Prefabs
