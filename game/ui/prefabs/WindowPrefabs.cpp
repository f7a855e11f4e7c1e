#include "game/ui/prefabs/WindowPrefabs.hpp"

#include "engine/Runtime.hpp"
#include "engine/UI/ClickBlocker.hpp"
#include "engine/UI/Image.hpp"
#include "game/ui/prefabs/NotationPrefab.hpp"
#include "game/ui/prefabs/WindowFrame.hpp"

namespace UI::Prefabs {

Windows::AskWindow& BuildAskWindow(Engine::GameObject& parent) {
    // A modal question: outside the game windows, it closes none of them.
    auto& w = BuildWindow<Windows::AskWindow>(parent, {"", "No", "modal"});
    w.Object().SetAttr("label", "Question");
    w.closeOtherWindows = false;
    w.defaultDescription = "Are you sure?";
    w.description = &MakeText(w.Object(), "description", w.defaultDescription, "question");
    auto& accept = MakeButton(w.Object(), "acceptButton", "Yes", "accept");
    accept.AddListener([&w] { w.OnAcceptButton(); });
    return w;
}

Windows::LoadingWindow& BuildLoadingWindow(Engine::GameObject& parent) {
    // Covers the whole game while it loads; there is nothing to close.
    auto& w = BuildWindow<Windows::LoadingWindow>(parent, {"", "", "modal"});
    w.Object().SetAttr("label", "Loading");
    w.Object().SetClass("loading");
    w.closeOtherWindows = false;
    // Nothing below it takes a click while it covers the game (a faction reload runs behind it);
    // once it starts to close the game is there again.
    Engine::GameObject& blocker = w.Object().CreateChild("inputBlocker");
    blocker.AddComponent<Engine::ClickBlocker>();
    blocker.SetClass("input-blocker");
    w.OnWindowOpen.Add([&blocker] { blocker.SetActive(true); });
    w.OnWindowClose.Add([&blocker] { blocker.SetActive(false); });
    MakeText(w.Object(), "title", "Thornvale", "logo");
    Engine::GameObject& bar = w.Object().CreateChild("bar");
    bar.SetClass("bar");
    auto* fill = bar.CreateChild("progressBar").AddComponent<Engine::Image>();
    fill->Object().SetClass("fill");
    fill->SetRaycastTarget(false);
    fill->SetFillAmount(0);
    w.progressBar = fill;
    MakeText(w.Object(), "hint", "Loading...", "hint");
    return w;
}

Windows::SettingsWindow& BuildSettingsWindow(Engine::GameObject& parent) {
    auto& w = BuildWindow<Windows::SettingsWindow>(parent, {"Settings", "Close", ""});
    // It opens over whatever shows, the faction choice included, which must still be there when
    // the settings close; a game window that opens still closes it.
    w.closeOtherWindows = false;
    w.audio = parent.GetRuntime().GetServices().audio;
    auto& audioButton = MakeButton(w.Object(), "audioButton", "", "toggle");
    w.audioText = &MakeText(audioButton.Object(), "audioText", "Audio On", "label");
    audioButton.AddListener([&w] { w.ToggleAudio(); });
    BuildNotationChoice(w.Object());

    Engine::GameObject& reset = w.Object().CreateChild("reset");
    reset.SetClass("reset");
    MakeText(reset, "hint", "To erase all progress, type RESET and press the button.", "hint");
    Engine::GameObject& field = reset.CreateChild("resetInput");
    auto* input = field.AddComponent<Engine::InputField>();
    // Text fields take no autocorrect or automatic capitals: the word arrives exactly as typed.
    input->SetPlaceholder("RESET");
    w.resetInput = input;
    auto& resetButton = MakeButton(reset, "resetButton", "Reset progress", "danger");
    resetButton.AddListener([&w] { w.CheckHardReset(); });

    MakeText(w.Object(), "credits",
             "Icons: Game Icons by Lorc, Delapouite and contributors (game-icons.net), CC BY 3.0. "
             "Fonts: Cinzel and Nunito, SIL Open Font License. Music and sound effects: made for Thornvale.",
             "credits");
    return w;
}

} // namespace UI::Prefabs
