/*
 * Connects changes in the player's data to the parts of the screen that show them. Windows
 * register callbacks per route: a currency change updates its display and then runs the refreshes
 * listed for that currency, while a faction reload runs the one reset stored for each window. The
 * wider refreshes also call the hooks, the task bar and the top bar in a fixed order. The player,
 * the window registry, the bars and the hooks may be absent, so they are tested before use. A
 * timer in Update drives the periodic check.
 */
#include "game/ui/UserInterface.hpp"

#include <span>

#include "engine/FrameTimer.hpp"
#include "engine/GameObject.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/CurrencyInterfaceHandler.hpp"
#include "game/ui/Taskbar.hpp"
#include "game/ui/TopBarWindow.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI {

namespace {

// Which refreshes a change of each currency reaches, in order.
using R = RefreshRoute;
constexpr R GoldRoutes[] = {R::UpgradeItems, R::UnitItems, R::BuildingBuyButtons, R::SoulButtons,
                            R::SkillUpgradeButtons};
constexpr R FactionCoinRoutes[] = {R::ExchangeButton, R::FactionUpgradeItems};
constexpr R GemRoutes[] = {R::ShopCategoryButtons};
// Goddess coins pay the faction-free talents.
constexpr R GoddessCoinRoutes[] = {R::SoulButtons, R::FactionUpgradeItems};
constexpr R AncientCoinRoutes[] = {R::ArtefactItems};

// The spans point into the constant tables above, which live as long as the program, so the caller
// may keep them.
std::span<const RefreshRoute> RoutesOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::NormalCoin:
        return GoldRoutes;
    case CurrencyType::Gem:
        return GemRoutes;
    case CurrencyType::GoddessCoin:
        return GoddessCoinRoutes;
    case CurrencyType::AncientCoin:
        return AncientCoinRoutes;
    default:
        // The others are the factions' coins, those the records name.
        if (FactionCatalogue::Get().FindByCoin(type)) return FactionCoinRoutes;
        // A coin that no record names still gets its display updated; the empty span just runs no
        // window refresh.
        return {};
    }
}

// A missing player counts as no faction, so callers need no null check of their own.
FactionType PlayerFaction() {
    Player* player = Player::Instance();
    return player ? player->Data.Faction : FactionType::None;
}

} // namespace

// The look starts without a faction; RefreshUserInterface applies the player's own once loading
// ends.
void UserInterface::OnAwake() {
    Instance(); // known from now on, also to code that only looks for an existing interface
    ApplyFactionLook(FactionType::None);
}

void UserInterface::OnDestroy() {
    for (auto& list : _refreshes)
        list.clear();
}

void UserInterface::RegisterRefresh(RefreshRoute route, Engine::GameObject& window,
                                    std::function<void()> refresh, std::function<bool()> condition) {
    // Count is the size of the array, so as an index it would lie past the end. An empty refresh
    // would throw when Run calls it.
    if (route == RefreshRoute::Count || !refresh) return;
    _refreshes[static_cast<std::size_t>(route)].push_back(
        {&window, std::move(refresh), std::move(condition)});
}

void UserInterface::RegisterReset(ResetRoute route, std::function<void()> reset) {
    if (route == ResetRoute::Count) return;
    // There is one slot per route, so a later registration replaces the earlier one, whereas
    // refreshes add up.
    _resets[static_cast<std::size_t>(route)] = std::move(reset);
}

void UserInterface::Run(RefreshRoute route) {
    // Refreshes run in the order they were registered. None may register another on the same route
    // while this loop runs, since push_back can move the list being walked.
    for (const Refresh& r : _refreshes[static_cast<std::size_t>(route)]) {
        Engine::GameObject* window = r.window.Get();
        if (!window || !window->ActiveInHierarchy()) continue;
        // Asked only once the window is known to be showing, so a condition may rely on that.
        if (r.condition && !r.condition()) continue;
        r.refresh();
    }
}

void UserInterface::RunReset(ResetRoute route) {
    if (auto& reset = _resets[static_cast<std::size_t>(route)]) reset();
}

void UserInterface::Update() {
    if (Engine::FrameTimer::Tick(checkForUIUpdatesTimer, GetRuntime().DeltaTime(), checkForUIUpdatesDelay))
        CheckForUIUpdates();
}

// Must use the same timer and delay as Update, or a check that is due could fall among the skipped
// frames.
int UserInterface::QuietFrames(float deltaTime, int limit) const {
    return Engine::FrameTimer::QuietFrames(checkForUIUpdatesTimer, deltaTime, checkForUIUpdatesDelay, limit);
}

void UserInterface::SkipFrames(int frames, float deltaTime) {
    Engine::FrameTimer::Skip(checkForUIUpdatesTimer, deltaTime, frames);
}

void UserInterface::ApplyFactionLook(FactionType faction) {
    const FactionCatalogue& factions = FactionCatalogue::Get();
    Object().SetClass(NoFactionClass, factions.Find(faction) == nullptr);
    // Goes through every record, so the pass that sets the new palette class also takes off the
    // previous one.
    for (const FactionRecord& record : factions.Records())
        Object().SetClass(record.paletteClass, record.type == faction);
}

void UserInterface::CheckForUIUpdates() {
    if (hooks.checkForUpgrades) hooks.checkForUpgrades();
    Player* player = Player::Instance();
    // The hook receives false as well as true, so a check that finds no waiting expedition can
    // clear the notification.
    if (hooks.setUnitNotifyOnButton && player)
        // An expedition that has finished and waits to be collected.
        hooks.setUnitNotifyOnButton(player->IsExpeditionActive() &&
                                    !player->IsAffectActive(AffectType::Expedition));
}

void UserInterface::StartGameWithoutFaction() {
    // Nothing may be bought between a reset and the next faction choice: it would come back again
    // with the reload.
    if (wndMgr) wndMgr->HideAllWindows();
    HideTaskBar();
    if (wndMgr && wndMgr->factionSelectWnd) wndMgr->factionSelectWnd->OpenWindow();
}

void UserInterface::HideTaskBar() {
    if (taskbar) taskbar->Object().SetActive(false);
}

// RefreshUserInterface does not bring the bar back after a faction has been chosen; that takes
// this call.
void UserInterface::ShowTaskBar() {
    if (taskbar) taskbar->Object().SetActive(true);
}

void UserInterface::RefreshCurrencyValue(CurrencyType currencyType) {
    Player* player = Player::Instance();
    if (currencyUIHandler && player)
        currencyUIHandler->SetCurrencyValue(player->GetCurrencyValue(currencyType), currencyType);
    // Runs even without a player or a currency display. A change of goddess coins, for example,
    // runs SoulButtons and then FactionUpgradeItems.
    for (RefreshRoute route : RoutesOf(currencyType))
        Run(route);
}

void UserInterface::RefreshUserInterface() {
    const FactionType faction = PlayerFaction();
    if (faction != FactionType::None)
        RunReset(ResetRoute::UnitWindow);
    else
        StartGameWithoutFaction();
    RefreshTotalEfficiencyValue();
    if (taskbar) taskbar->SetButtonIconByFaction(faction);
    ApplyFactionLook(faction);
    if (currencyUIHandler) currencyUIHandler->RefreshCurrenciesValues();
    Player* player = Player::Instance();
    // The false is saveData: the index has just been read from the record, so there is nothing to
    // write back.
    if (hooks.saveBuyCount && player) hooks.saveBuyCount(player->Data.BuyCountIndex, false);
    if (taskbar) taskbar->SetInterfaceBasedOnTutorialComplete();
    if (faction != FactionType::None && hooks.setAutoTapper) hooks.setAutoTapper();
    if (hooks.refreshAchievementBadge) hooks.refreshAchievementBadge();
}

void UserInterface::ResetWindows() {
    RefreshTotalEfficiencyValue();
    for (ResetRoute route :
         {ResetRoute::UpgradeWindow, ResetRoute::BuildingsWindow, ResetRoute::UnitWindow,
          ResetRoute::SkillWindow, ResetRoute::ArtefactWindow, ResetRoute::AchievementWindow})
        RunReset(route);
    if (hooks.setSoulWindowProperties) hooks.setSoulWindowProperties();
    if (hooks.setAutoTapper) hooks.setAutoTapper();
    if (taskbar) taskbar->SetButtonIconByFaction(PlayerFaction());
    ApplyFactionLook(PlayerFaction());
    Player* player = Player::Instance();
    // Sets the displays directly, without the window routes of RefreshCurrencyValue. The cast from
    // int needs the currency values to run from 0 without gaps, with Max after the last.
    if (currencyUIHandler && player)
        for (int i = 0; i < static_cast<int>(CurrencyType::Max); ++i)
            currencyUIHandler->SetCurrencyValue(player->GetCurrencyValue(static_cast<CurrencyType>(i)),
                                                static_cast<CurrencyType>(i));
}

void UserInterface::RefreshTotalEfficiencyValue() {
    // Both a missing hook and a hook that cannot tell the production end up as nullopt.
    std::optional<BigNumber> total = hooks.totalProduction ? hooks.totalProduction() : std::nullopt;
    TopBarWindow* topbar = taskbar ? taskbar->topbar : nullptr;
    if (topbar) {
        if (total)
            topbar->SetTotalValue(*total);
        else
            topbar->SetTotalUnknown();
    }
    // An unknown total shows as zero on the bar but leaves the stored flag as it was, and without
    // a faction nothing is stored.
    if (total && PlayerFaction() != FactionType::None)
        if (GameManager* gm = GameManager::Instance()) gm->SetFlag("totalProduction", *total, true);
}

void UserInterface::RefreshNumberTexts() {
    if (currencyUIHandler) currencyUIHandler->RefreshCurrenciesValues();
    RefreshTotalEfficiencyValue();
    Run(RefreshRoute::NumberTexts);
}

void UserInterface::ResetWholeProgress() {
    if (wndMgr) wndMgr->HideAllWindows();
    if (hooks.resetFactionProperties) hooks.resetFactionProperties();
    // The hook replaces Player::Reset and does not add to it, so it has to do the whole reset of
    // the record itself.
    if (hooks.resetPlayer) {
        hooks.resetPlayer();
    } else if (Player* player = Player::Instance()) {
        player->Reset();
    }
    // Has to follow the reset of the player, because it loads the world of whatever faction the
    // record then holds.
    if (hooks.onChangeFaction) hooks.onChangeFaction();
    // The screen of a first start: no faction, the faction choice open, every display from the
    // new record.
    RefreshUserInterface();
}

} // namespace UI
