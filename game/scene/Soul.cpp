/*
 * Adds the soul window and the currency exchange, and records both in the interface's window
 * registry and in the scene. It also fills the interface hooks that refresh the soul window and
 * reset the player.
 */
#include "game/scene/Parts.hpp"
#include "game/soul/SoulWindowPrefab.hpp"

namespace Game::Parts {

void AddSoul(Engine::Runtime&, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    auto& soul = UI::AddWindow<UI::Windows::SoulWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildSoulWindow(parent); }, true,
        ui.taskbar->soulBtn);
    ui.windows->soulWnd = &soul;
    scene.soulWindow = &soul;
    auto& exchange = UI::AddWindow<UI::Windows::CurrencyWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildCurrencyWindow(parent); },
        true);
    ui.windows->currencyWnd = &exchange;
    scene.currencyWindow = &exchange;
    // If the child or its button component is missing, the exchange simply gets no opener here.
    // The listener's reference is to the window itself, not to a local, so it outlives this
    // function.
    if (Engine::GameObject* open = soul.Object().Find("currencyButton"))
        if (auto* button = open->GetComponent<Engine::Button>())
            button->AddListener([&exchange] { exchange.OpenWindow(); });

    UI::UserInterface::Hooks& hooks = ui.userInterface->hooks;
    hooks.setSoulWindowProperties = [&soul] { soul.SetWindowProperties(); };
    // The full reset (settings, console): a record of defaults, and the music follows its setting.
    Player* player = scene.player;
    UI::AudioControl* audio = ui.audio;
    // Reset comes first, so the audio setting is applied to the new record and not the old one.
    hooks.resetPlayer = [player, audio] {
        player->Reset();
        if (audio) audio->SetAudioSetting();
    };
}

} // namespace Game::Parts
