/*
 * Keeps the artefact window in step with the player's owned artefacts. The first start schedules
 * CreateArtefacts, which compares the existing items with the manager's owned list, adds or
 * rebuilds what differs and ends in RefreshArtefactWindow for the header and the count flag. Later
 * gains and faction reloads come back through CreateArtefacts, but only once _listMade is set.
 * Taps on an item open the details panel, and the chest button hands over to the chest's own
 * panel.
 */
#include "game/artefacts/ArtefactWindow.hpp"

#include <string>

#include "engine/Runtime.hpp"
#include "game/artefacts/ArtefactManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

namespace {
constexpr const char* CreateMethod = "CreateArtefacts";
// The artefact lesson waits for this window's opening at this progress.
constexpr int ArtefactLesson = 5;
constexpr int LessonWaitsFor = 2;

// For 3 owned of 40 this gives "Obtained: 3/40". ObtainedFormat must hold both placeholders: a
// failed find would make replace throw.
std::string Obtained(std::size_t owned, int catalogue) {
    std::string text = ArtefactWindow::ObtainedFormat;
    text.replace(text.find("{0}"), 3, std::to_string(owned));
    text.replace(text.find("{1}"), 3, std::to_string(catalogue));
    return text;
}
} // namespace

ArtefactWindow* ArtefactWindow::Find() {
    UserInterface* ui = UserInterface::Existing();
    // The cast gives null when the registry holds no window or one of another type, so callers
    // must test the result.
    return ui && ui->wndMgr ? dynamic_cast<ArtefactWindow*>(ui->wndMgr->artefactWnd) : nullptr;
}

// Opening refreshes the header, hides a details panel left from the last visit and reports to the
// tutorial; closing resets the notice. The two routes registered with the interface let coin
// changes and faction reloads reach this window.
void ArtefactWindow::OnAwake() {
    RegisterMethod(CreateMethod, [this] { CreateArtefacts(); });
    OnWindowOpen.Add([this] { RefreshArtefactWindow(); });
    OnWindowOpen.Add([this] {
        if (artefactTooltip) artefactTooltip->Hide();
    });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    OnWindowClose.Add([this] {
        if (notify) notify->ResetProperties();
    });
    if (chestButton) chestButton->AddListener([this] { ClickAncientChestButton(); });
    if (UserInterface* ui = UserInterface::Existing()) {
        ui->RegisterRefresh(RefreshRoute::ArtefactItems, Object(), [this] { RefreshArtefactItems(); });
        ui->RegisterReset(ResetRoute::ArtefactWindow, [this] { ResetWindow(); });
    }
}

void ArtefactWindow::OnStart() {
    Invoke(CreateMethod, CreateDelay);
}

ArtefactSmallItem* ArtefactWindow::CreateArtefactItem(const Artefact& artefact) {
    if (!itemTemplate || !contentList) return nullptr;
    ArtefactSmallItem* item = nullptr;
    {
        // The inner block ends the build scope before SetProperties fills the item.
        Engine::Runtime::BuildScope scope(GetRuntime());
        item = itemTemplate(*contentList).GetComponent<ArtefactSmallItem>();
    }
    if (!item) return nullptr;
    const Engine::Color color =
        artefactTooltip ? artefactTooltip->GetNameColor(artefact.Rarity) : Engine::Color{};
    item->SetProperties(artefact, color,
                        [this](std::int16_t id, ArtefactSmallItem* from) { OpenTooltip(id, from); });
    artefactItemList.push_back(item);
    return item;
}

void ArtefactWindow::CreateArtefacts() {
    const ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager) return;
    // Set only after the manager is found, so that until a first successful pass OnArtefactGained
    // and ResetWindow leave the list alone.
    _listMade = true;
    const std::vector<std::int16_t> owned = manager->OwnedArtefacts();
    // The items must be a prefix of the owned ids. With owned 4, 7, 9 and items 4, 7 only 9 is
    // added; items 7, 4, or more items than owned ids, fail the test and are cleared.
    bool matches = artefactItemList.size() <= owned.size();
    for (std::size_t i = 0; matches && i < artefactItemList.size(); ++i)
        matches = artefactItemList[i]->myArtefactId == owned[i];
    if (!matches) ClearAllArtefactItem();
    // Starts after the items kept, or from 0 when the list was just cleared.
    for (std::size_t i = artefactItemList.size(); i < owned.size(); ++i)
        CreateArtefactItem(manager->GetArtefactById(owned[i]));
    RefreshArtefactWindow();
}

void ArtefactWindow::OnArtefactGained() {
    if (_listMade) CreateArtefacts();
}

void ArtefactWindow::ClearAllArtefactItem() {
    for (ArtefactSmallItem* item : artefactItemList)
        GetRuntime().Destroy(item->Object());
    // The pointers are dropped together with the objects, since CreateArtefacts reads the ids
    // through them.
    artefactItemList.clear();
}

void ArtefactWindow::ResetWindow() {
    // The details panel was opened with a pointer to one of these items, so it is hidden before
    // they are destroyed.
    if (artefactTooltip) artefactTooltip->Hide();
    ClearAllArtefactItem();
    if (_listMade) CreateArtefacts();
}

void ArtefactWindow::RefreshArtefactWindow() {
    const ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager) return;
    const std::size_t owned = manager->OwnedArtefacts().size();
    // Exactly one of the hint and the list shows, depending on whether anything is owned.
    if (infoObject) infoObject->SetActive(owned == 0);
    if (scrollObject) scrollObject->SetActive(owned > 0);
    if (obtainedText) obtainedText->SetText(Obtained(owned, manager->GetArtefactCount()));
    if (chestPrice) chestPrice->SetText(manager->GetChestPrice().ToString());
    if (GameManager* gm = GameManager::Instance())
        gm->SetFlag(ArtefactManager::CountFlag, BigNumber::From(static_cast<std::int64_t>(owned)), true);
}

void ArtefactWindow::RefreshArtefactItems() {
    if (artefactTooltip && artefactTooltip->IsShowing()) artefactTooltip->RefreshEnchantButton();
}

void ArtefactWindow::ClickAncientChestButton() {
    // The link is weak because the panel has its own lifetime; a tap after it is gone does
    // nothing.
    BuyArtefactWindow* chest = buyArtefactWindow.Get();
    if (chest && !chest->IsDestroyed()) chest->AskRoll();
}

void ArtefactWindow::OpenTooltip(std::int16_t artefactId, ArtefactSmallItem* item) {
    if (artefactTooltip) artefactTooltip->SetProperties(artefactId, item);
}

void ArtefactWindow::OnTutorialOpen() {
    TutorialHook::Report(ArtefactLesson, LessonWaitsFor);
}

} // namespace UI::Windows
