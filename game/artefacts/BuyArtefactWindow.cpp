/*
 * Runs the ancient chest from the question to the prize. AskRoll checks coins and remaining
 * artefacts and asks the player; on a yes StartRoll checks again, takes the coins, has the manager
 * grant an artefact and passes it to Reveal. The animation that follows only displays a prize
 * already owned, so interrupting it loses nothing. The agreed price and the prize's id are the
 * state carried between these steps.
 */
#include "game/artefacts/BuyArtefactWindow.hpp"

#include "engine/Trackable.hpp"
#include "game/artefacts/ArtefactItem.hpp"
#include "game/artefacts/ArtefactManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

std::string BuyArtefactWindow::RequiredText(const BigNumber& price) {
    return "Required " + price.ToString() + " Ancient Coins.";
}

std::string BuyArtefactWindow::QuestionText(const BigNumber& price) {
    return "Do you want to open an ancient chest? Cost: " + price.ToString() + " ancient coins.";
}

void BuyArtefactWindow::Awake() {
    if (closeButton) closeButton->AddListener([this] { CloseWindow(); });
}

void BuyArtefactWindow::Notify(const std::string& text) {
    if (!notify) return;
    notify->SetText(text);
    notify->ShowNotify();
}

// Coins are checked before the collection, so a player short of coins who owns everything is told
// the price. Nothing is charged here.
void BuyArtefactWindow::AskRoll() {
    if (IsShowing()) return;
    ArtefactManager* manager = ArtefactManager::Existing();
    Player* player = Player::Instance();
    UserInterface* ui = UserInterface::Existing();
    if (!manager || !player || !ui || !ui->wndMgr) return;
    const BigNumber price = manager->GetChestPrice();
    if (!player->HasEnoughCurrency(price, CurrencyType::AncientCoin)) {
        Notify(RequiredText(price));
        return;
    }
    if (manager->UnownedWeight() <= 0) {
        Notify(AllOwnedText);
        return;
    }
    // Remembered so StartRoll can tell whether the price moved while the question was open.
    cost = price;
    // The question may outlive this panel, so its callback holds a weak link and does nothing once
    // the panel is gone.
    Engine::Weak<BuyArtefactWindow> self(this);
    ui->wndMgr->CreateAskWindow(QuestionText(price), [self] {
        if (BuyArtefactWindow* panel = self.Get()) panel->StartRoll();
    });
}

void BuyArtefactWindow::StartRoll() {
    ArtefactManager* manager = ArtefactManager::Existing();
    GameManager* gm = GameManager::Instance();
    if (IsShowing() || !manager || !gm) return;
    // The player agreed to this price for this collection: anything else asks again.
    if (manager->GetChestPrice() != cost) return;
    // The price test comes first. With 2 artefacts owned the price is 100 + 2 x 75 = 250; gaining
    // a third meanwhile makes it 325, and the roll stops uncharged.
    if (manager->UnownedWeight() <= 0) {
        Notify(AllOwnedText);
        return;
    }
    // The coins may have been spent since the question, so a refused payment ends the roll before
    // anything is granted.
    if (!gm->RemoveCurrency(cost, CurrencyType::AncientCoin)) return;
    // Nothing runs between the payment and the prize: the weight above guarantees one.
    if (auto prize = manager->GrantRandomArtefact()) Reveal(*prize);
}

void BuyArtefactWindow::Reveal(const Artefact& prize) {
    if (IsShowing()) return;
    lootRewardId = prize.Id;
    // Activated before the hierarchy test and StartRoutine, since both concern an object that is
    // switched on.
    Object().SetActive(true);
    if (!Object().ActiveInHierarchy()) {
        // The interface is hidden: nothing could play, and the prize is owned all the same.
        CloseWindow();
        return;
    }
    // Without an animation the length stays 0 and the chest follows with no added delay.
    float length = 0;
    if (anim) {
        length = anim->GetClipLength(PanelClip);
        anim->Play(PanelClip);
    }
    StartRoutine(OpenChest(length));
}

Engine::Routine BuyArtefactWindow::OpenChest(float startDelay) {
    co_await Engine::WaitForSeconds{startDelay};
    if (chestObject) chestObject->SetActive(true);
    if (chestAnimation) chestAnimation->Play(ChestClip);
    // Awaiting ShowLoot makes it part of this routine, so the prize follows the chest in one
    // sequence.
    co_await ShowLoot(ShowLootDelay);
}

Engine::Routine BuyArtefactWindow::ShowLoot(float showDelay) {
    co_await Engine::WaitForSeconds{showDelay};
    const ArtefactManager* manager = ArtefactManager::Existing();
    if (!manager) co_return;
    // Looked up after the wait, so the reference is not held across a suspension.
    const Artefact& prize = manager->GetArtefactById(lootRewardId);
    if (lootName) {
        lootName->SetText(prize.Name);
        if (artefactItemHelper) lootName->SetColor(artefactItemHelper->GetNameColor(prize.Rarity));
    }
    if (lootIcon) {
        lootIcon->SetSprite(prize.Icon);
        lootIcon->SetColor(Engine::Color::White());
    }
    if (lootAnimation) lootAnimation->Play(LootClip);
    if (closeButton) closeButton->Object().SetActive(true);
}

// Each step sets a fixed state, so a second call, as when hiding the panel leads to OnDisable,
// ends in the same place. lootRewardId is left as it was; the next Reveal overwrites it.
void BuyArtefactWindow::CloseWindow() {
    if (lootName) lootName->SetText("");
    if (lootIcon) lootIcon->SetColor({255, 255, 255, 0});
    if (chestObject) chestObject->SetActive(false);
    if (closeButton) closeButton->Object().SetActive(false);
    Object().SetActive(false);
}

void BuyArtefactWindow::OnDisable() {
    // Stopped half-way (a hidden interface, a destroyed panel): back to hidden, so the next roll
    // is not refused as "still showing".
    CloseWindow();
}

} // namespace UI::Windows
