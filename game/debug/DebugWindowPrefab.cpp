/*
 * Builds the console window's object tree and stores each widget it makes in the matching pointer
 * of the window. No behaviour is attached here: DebugWindow::OnStart later connects the buttons
 * through those pointers and skips the null ones, so a button left unassigned here would show but
 * do nothing.
 */
#include "game/debug/DebugWindowPrefab.hpp"

#include "engine/UI/ScrollView.hpp"
#include "game/ui/prefabs/Widgets.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

Windows::DebugWindow& BuildDebugWindow(Engine::GameObject& parent) {
    auto& w = BuildWindow<Windows::DebugWindow>(parent, {"Console", "Close", ""});
    w.Object().SetClass("debug-window");
    // The grants sit in a group of their own, apart from the tools below, though both share one
    // style class.
    Engine::GameObject& grants = w.Object().CreateChild("grants");
    grants.SetClass("debug-buttons");
    // Captions repeat the amounts passed in DebugWindow::OnStart, so change both together.
    w.add10kGold = &MakeButton(grants, "add10kGold", "+10 K gold");
    w.add1mGold = &MakeButton(grants, "add1mGold", "+1 M gold");
    w.add1bGold = &MakeButton(grants, "add1bGold", "+1 B gold");
    w.add1tGold = &MakeButton(grants, "add1tGold", "+1 T gold");
    w.humanCoin = &MakeButton(grants, "humanCoin", "+5 Human");
    w.elvenCoin = &MakeButton(grants, "elvenCoin", "+5 Elven");
    w.undeadCoin = &MakeButton(grants, "undeadCoin", "+5 Undead");
    w.orcCoin = &MakeButton(grants, "orcCoin", "+5 Orc");
    w.gemCoin = &MakeButton(grants, "gemCoin", "+100 gems");
    w.ancientCoin = &MakeButton(grants, "ancientCoin", "+100 ancient");
    w.goddessCoin = &MakeButton(grants, "goddessCoin", "+100 goddess");

    Engine::GameObject& tools = w.Object().CreateChild("tools");
    tools.SetClass("debug-buttons");
    w.saveButton = &MakeButton(tools, "saveButton", "Save");
    w.endTutBtn = &MakeButton(tools, "endTutBtn", "End tutorial");
    w.refreshTutBtn = &MakeButton(tools, "refreshTutBtn", "Refresh buttons");
    w.hardReset = &MakeButton(tools, "hardReset", "Reset all", "danger");

    // The log's text is a child of the scrolling object and starts empty; the window fills it when
    // it starts or opens.
    Engine::GameObject& scroll = w.Object().CreateChild("console");
    scroll.SetClass("scroll");
    scroll.SetClass("console");
    auto* view = scroll.AddComponent<Engine::ScrollView>();
    w.consoleText = &MakeText(scroll, "consoleText", "", "console-text");
    // The view needs the text's object as its content, so the text is made first.
    view->SetContent(&w.consoleText->Object());
    return w;
}

} // namespace UI::Prefabs
