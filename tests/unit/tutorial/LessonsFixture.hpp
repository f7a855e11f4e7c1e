#pragma once
#include <string>

#include "game/army/Army.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/tutorial/TutorialTexts.hpp"
#include "game/ui/BasicWindow.hpp"
#include "tests/unit/army/ArmyFixture.hpp"
#include "tests/unit/flow/GameFixture.hpp"

namespace Testing {

// The real main scene and its eight lessons, played as a player plays them. The achievement, shop
// and soul windows come with other parts of the game: until a build has one, a plain window of that
// name stands in for it on its task-bar button and tells its lesson of its opening, as the real one
// will.
class LessonsTest : public GameTest {
protected:
    static constexpr const char* Panel = "UI/TutorialPanel";
    static constexpr const char* PanelText = "UI/TutorialPanel/description";
    static constexpr const char* NextButton = "UI/TutorialPanel/buttonBar/nextButton";
    static constexpr const char* Blocker = "UI/Windows/clickBlocker";
    static constexpr const char* Buttons = "UI/Taskbar/buttons/";
    static constexpr const char* Buildings = "UI/Windows/BuildingsWindow";

    void Start() {
        GameTest::Start();
        UI::WindowsManager& registry = *scene.ui.windows;
        UI::Taskbar& bar = *scene.ui.taskbar;
        if (!registry.achievWnd) registry.achievWnd = &StandIn("AchievementWindow", bar.achievBtn, 2, 2);
        if (!registry.shopWnd) registry.shopWnd = &StandIn("ShopWindow", bar.itemshopBtn, 2, 5);
        if (!registry.soulWnd) registry.soulWnd = &StandIn("SoulWindow", bar.soulBtn, 6, 3);
    }
    // A player's first start: the consent given, no record yet.
    void FirstStart() {
        StoreConsent();
        Start();
        Load();
    }

    // --- the panel --------------------------------------------------------------------------------
    TutorialPanel& panel() { return *scene.tutorial.panel; }
    void Typed() {
        ASSERT_TRUE(host.StepUntil([&] { return !panel().IsTyping(); }, 10)) << "still typing";
    }
    static const std::string& Text(std::string_view key) { return TutorialTexts::Get().Text(key); }
    // The panel has typed the text of key.
    void Says(std::string_view key) {
        Typed();
        EXPECT_TRUE(host.Visible(Panel)) << key;
        EXPECT_EQ(host.TextAt(PanelText), Text(key));
    }
    // The player presses the panel's button.
    void Next() {
        Typed();
        ASSERT_TRUE(host.Visible(NextButton)) << "no button on " << host.TextAt(PanelText);
        host.Click(NextButton);
    }
    int Progress(int lesson) { return TutorialHook::Progress(lesson); }
    bool Shows(const std::string& path) { return host.Visible(path); }
    bool ShowsButton(const std::string& name) { return host.Visible(Buttons + name); }

    // --- what the player touches ----------------------------------------------------------------
    void Tap() { host.TapWorld({540, 900}); }
    void Press(const std::string& path) {
        ASSERT_TRUE(host.Visible(path)) << path << " is not on the screen";
        ASSERT_TRUE(host.Interactable(path)) << path;
        host.Click(path);
    }
    void PressTaskButton(const std::string& name) {
        Press(Buttons + name);
        host.Advance(0.3); // the window's opening clip
    }
    void GiveGold(float value, BigNumberPostfix postfix) {
        game().AddCurrency(BigNumber(value, postfix), CurrencyType::NormalCoin);
    }
    // Buys a level of the building in the buildings window, opening it first.
    void BuyBuilding(int id) {
        if (!host.Visible(Buildings)) PressTaskButton("buildingBtn");
        const std::string row =
            std::string(Buildings) + "/scroll/listContener/BuildingItem[" + std::to_string(id) + "]";
        ASSERT_TRUE(host.StepUntil([&] { return host.Visible(row); }, 2)) << "no row " << id;
        Press(row + "/buyButton");
    }

    ScriptedDraws draws;

private:
    UI::UIWindow& StandIn(const char* name, Engine::GameObject* button, int lesson, int waitsFor) {
        auto& window = UI::AddWindow<UI::Windows::BasicWindow>(
            scene.ui,
            [name](Engine::GameObject& parent) -> UI::Windows::BasicWindow& {
                auto& w = UI::Prefabs::BuildWindow<UI::Windows::BasicWindow>(parent, {name, "Close", ""});
                w.Object().SetName(name);
                return w;
            },
            true, button);
        window.OnWindowOpen.Add([lesson, waitsFor] { TutorialHook::Report(lesson, waitsFor); });
        return window;
    }
};

} // namespace Testing
