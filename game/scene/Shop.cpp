#include "game/artefacts/ArtefactManager.hpp"
#include "game/artefacts/ArtefactWindow.hpp"
#include "game/scene/Parts.hpp"
#include "game/shop/GemPackProto.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopWindowPrefab.hpp"
#include "game/soul/FactionSelectWindow.hpp"
#include "game/ui/AdRequestWindow.hpp"

namespace Game::Parts {

namespace {

// The shop's chest item: the artefacts' free roll, granted and written before the reveal plays.
ChestRoll RollArtefact() {
    ArtefactManager* artefacts = ArtefactManager::Existing();
    if (!artefacts) return ChestRoll::Unavailable;
    UI::Windows::ArtefactWindow* window = UI::Windows::ArtefactWindow::Find();
    UI::Windows::BuyArtefactWindow* chest = window ? window->buyArtefactWindow.Get() : nullptr;
    // One reveal at a time: a roll while one plays would have nothing to show it.
    if (chest && chest->IsShowing()) return ChestRoll::Unavailable;
    const auto prize = artefacts->GrantRandomArtefact();
    if (!prize) return ChestRoll::AllOwned;
    if (chest) chest->Reveal(*prize);
    return ChestRoll::Granted;
}

} // namespace

void AddShop(Engine::Runtime& runtime, MainScene& scene) {
    UI::Interface& ui = scene.ui;
    // Alive from the start, with its catalogue: the purchase service's listener and the reload's
    // boosts need no shop window.
    auto* manager = runtime.CreateObject("ShopManager").AddComponent<ShopManager>();
    manager->UseCatalogue(ShopCatalogue::Load());
    manager->UseGemPacks(GemPackProto::Get().GemPacks());
    // Before the start-up initialises the service, which then delivers what is still pending.
    manager->ListenToPurchases();
    scene.purchaseCatalogue = manager->Products();
    manager->hooks.rollArtefact = RollArtefact;

    auto& window = UI::AddWindow<UI::Windows::ShopWindow>(
        ui, [](Engine::GameObject & parent) -> auto& { return UI::Prefabs::BuildShopWindow(parent); }, true,
        ui.taskbar->itemshopBtn);
    ui.windows->shopWnd = &window;
    if (window.shopAdvert) window.shopAdvert->requestWindow = scene.adRequestWindow;
    if (scene.adRequestWindow) scene.adRequestWindow->requestDelay = manager->AdvertSettings().requestDelay;

    if (scene.factionSelectWindow)
        scene.factionSelectWindow->reloadSteps.returnBoughtBoosts = [] {
            ShopManager* shop = ShopManager::Existing();
            if (!shop) return;
            shop->ShopItemHolder().ReturnBoughtBoosts();
            if (GameManager* gm = GameManager::Existing()) gm->RefreshTotalEfficiency();
        };
}

} // namespace Game::Parts
