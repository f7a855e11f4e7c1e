#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Trackable.hpp"
#include "engine/Utils/Singleton.hpp"
#include "game/numbers/BigNumber.hpp"
#include "game/numbers/CurrencyType.hpp"
#include "game/player/FactionType.hpp"

namespace UI {

class WindowsManager;
class Taskbar;
class CurrencyInterfaceHandler;
class OnScreenShower;

// The refreshes a currency change can route to. Each window adds its own when it is created; a
// refresh runs only while its window is active (and, where given, its condition holds).
enum class RefreshRoute {
    UpgradeItems,        // normal upgrades, while the upgrade window shows that section
    UnitItems,           // unit rows
    BuildingBuyButtons,  // building buy buttons
    SoulButtons,         // soul window buttons
    SkillUpgradeButtons, // spell upgrade buttons
    ExchangeButton,      // the faction-coin exchange button
    FactionUpgradeItems, // talents, while the upgrade window shows that section
    ShopCategoryButtons, // the buttons of the shop's current category
    ArtefactItems,       // artefact rows
    NumberTexts,         // every amount a window shows, after the player changed the notation
    Count
};

// The windows rebuilt after a faction reload, in this order.
enum class ResetRoute {
    UpgradeWindow,
    BuildingsWindow,
    UnitWindow,
    SkillWindow,
    ArtefactWindow,
    AchievementWindow,
    Count
};

// The root of the interface: owns the window registry, the task bar, the currency display and the
// tap effects, runs the periodic check and routes every refresh to what shows the changed value.
class UserInterface : public Engine::Utils::Singleton<UserInterface> {
public:
    WindowsManager* wndMgr = nullptr;
    Taskbar* taskbar = nullptr;
    CurrencyInterfaceHandler* currencyUIHandler = nullptr;
    OnScreenShower* screenShower = nullptr;
    float checkForUIUpdatesDelay = 3;
    // Starts at 2, so the first check comes one second after start.
    float checkForUIUpdatesTimer = 2;

    // Work of managers and windows that join the game in their own time. Each sets its slot when it
    // is created; an empty slot is skipped.
    struct Hooks {
        // Upgrade window: offers upgrades that became available.
        std::function<void()> checkForUpgrades;
        // Unit window: the notification on its task-bar button.
        std::function<void(bool)> setUnitNotifyOnButton;
        // Soul window: its texts after a faction reload.
        std::function<void()> setSoulWindowProperties;
        // Buy amount selector: adopts the stored choice.
        std::function<void(int index, bool saveData)> saveBuyCount;
        // Auto-tapper: follows its points.
        std::function<void()> setAutoTapper;
        // Production per second of the player's faction world; nullopt while it cannot be known.
        std::function<std::optional<BigNumber>()> totalProduction;
        // Faction worlds: production back to zero, and the world of the player's faction (re)loaded.
        std::function<void()> resetFactionProperties;
        std::function<void()> onChangeFaction;
        // The full reset of the player record; without it Player::Reset runs here.
        std::function<void()> resetPlayer;
        // Achievement window: its badge from the record, also before the window was ever opened.
        std::function<void()> refreshAchievementBadge;
    };
    Hooks hooks;

    void RegisterRefresh(RefreshRoute route, Engine::GameObject& window, std::function<void()> refresh,
                         std::function<bool()> condition = {});
    void RegisterReset(ResetRoute route, std::function<void()> reset);

    // No faction: every game window closes, the task bar hides and the faction choice opens.
    void StartGameWithoutFaction();
    void HideTaskBar();
    void ShowTaskBar();
    // After every change of a currency: its display, then the windows that depend on it.
    void RefreshCurrencyValue(CurrencyType currencyType);
    // Once, when loading ends.
    void RefreshUserInterface();
    // After a faction reload.
    void ResetWindows();
    void RefreshTotalEfficiencyValue();
    // After a change of notation: the currencies, the total and every open window's amounts
    // (the windows' NumberTexts refreshes); closed windows write theirs when they open.
    void RefreshNumberTexts();
    // The settings' and the debug console's reset: faction worlds emptied, a new record, the
    // faction choice opened.
    void ResetWholeProgress();

    // The palette of the faction being played: its record's class on the interface root, or
    // NoFactionClass while no faction of the catalogue is played.
    static constexpr const char* NoFactionClass = "faction-none";
    void ApplyFactionLook(FactionType faction);

    // The periodic check, also callable at once.
    void CheckForUIUpdates();

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    struct Refresh {
        Engine::Weak<Engine::GameObject> window;
        std::function<void()> refresh;
        std::function<bool()> condition;
    };
    std::array<std::vector<Refresh>, static_cast<std::size_t>(RefreshRoute::Count)> _refreshes;
    std::array<std::function<void()>, static_cast<std::size_t>(ResetRoute::Count)> _resets;
    void Run(RefreshRoute route);
    void RunReset(ResetRoute route);
};

} // namespace UI
