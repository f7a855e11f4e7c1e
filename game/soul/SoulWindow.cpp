/*
 * Runs the two soul resets and keeps their texts and buttons in step with the player.
 * SetWindowProperties writes the texts at start and again during an abandonment, while the buttons
 * are repainted at each opening and through a refresh route. A press tests its threshold again,
 * gives what the reset grants and only then calls GameManager::SoulReset, with false for a travel
 * and true for an abandonment. Without a player the level reads as zero and neither reset can run.
 */
#include "game/soul/SoulWindow.hpp"

#include <string>

#include "game/flow/Currency.hpp"
#include "game/flow/FactionCatalogue.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/player/Point.hpp"
#include "game/tutorial/TutorialHook.hpp"
#include "game/ui/TextFormat.hpp"
#include "game/ui/UserInterface.hpp"

namespace UI::Windows {

namespace {

BigNumber SoulLevel() {
    Player* player = Player::Instance();
    return player ? player->GetSoulLevel() : BigNumber::zero;
}

FactionType PlayerFaction() {
    Player* player = Player::Instance();
    return player ? player->Data.Faction : FactionType::None;
}

void Show(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void SoulWindow::OnAwake() {
    OnWindowOpen.Add([this] { RefreshSoulStat(); });
    OnWindowOpen.Add([this] { RefreshButtons(); });
    OnWindowOpen.Add([this] { OnTutorialOpen(); });
    // Repaints the buttons when a threshold currency changes while the window is open; with no
    // UserInterface yet, the openings still repaint them.
    if (UserInterface* ui = UserInterface::Existing())
        ui->RegisterRefresh(RefreshRoute::SoulButtons, Object(), [this] { RefreshButtons(); });
}

void SoulWindow::OnStart() {
    SetWindowProperties();
}

void SoulWindow::SetWindowProperties() {
    const BigNumber level = SoulLevel();
    SetLevel(level);
    SetTravelReward(PlayerFaction(), Data().GetTravelReward(level));
    SetTravelCost(Data().GetTravelCost(level));
    SetAbandonCost(Data().GetAbandonCost(level));
    SetAbandonReward(level);
}

void SoulWindow::SetLevel(const BigNumber& level) {
    Show(soulLevelText, "Soul (Level " + level.ToString() + ")");
}

void SoulWindow::SetTravelReward(FactionType faction, const BigNumber& amount) {
    const CurrencyType coin = FactionManager::GetFactionCurrency(faction);
    Show(travelRewardText, "You will be granted with\n" + amount.ToString() + " " +
                               std::string(Currency::GetCurrencyName(coin)) + ".");
}

void SoulWindow::SetTravelCost(const BigNumber& cost) {
    Show(soulTravelCostText, "Cost: " + cost.ToString());
}

void SoulWindow::SetAbandonCost(const BigNumber& cost) {
    Show(soulAbandonCostText, "Cost: " + cost.ToString() + "\n" +
                                  std::string(Currency::GetCurrencyName(CurrencyType::GoddessCoin)));
}

void SoulWindow::SetAbandonReward(const BigNumber& level) {
    std::string text = "You will be granted with passive bonuses:\n";
    // Uses the same CanAdd and GetValue as SoulAbandon, so the list matches what an abandonment at
    // this level sets. Below every minimum only the heading remains.
    for (const SoulBonusData& bonus : Data().soulBonusReward) {
        if (!bonus.CanAdd(level)) continue;
        const std::string value = Point::GetPointValueString(bonus.Point, bonus.GetValue(level));
        // A description "Mana +{0}" with the value text 12 becomes "- Mana +12".
        text += UI::Format("- " + bonus.Description + "\n", {value});
    }
    Show(abandonRewardText, text);
}

bool SoulWindow::CanTravel() const {
    Player* player = Player::Instance();
    // A travel pays the coin of the faction being played: without one there is nothing to travel from.
    if (!player || !FactionCatalogue::Get().Find(player->Data.Faction)) return false;
    return player->HasEnoughCurrency(Data().GetTravelCost(player->GetSoulLevel()), CurrencyType::NormalCoin);
}

bool SoulWindow::CanAbandon() const {
    Player* player = Player::Instance();
    return player && player->HasEnoughCurrency(Data().GetAbandonCost(player->GetSoulLevel()),
                                               CurrencyType::GoddessCoin);
}

// Null widgets are skipped, and the label and cost share one colour.
void SoulWindow::Paint(Engine::Button* button, Engine::Text* label, Engine::Text* cost, bool available) {
    if (button) button->SetInteractable(available);
    for (Engine::Text* text : {label, cost})
        if (text) text->SetColor(available ? availableText : unavailableText);
}

void SoulWindow::RefreshButtons() {
    Paint(soulTravelButton, soulTravelButtonText, soulTravelCostText, CanTravel());
    Paint(soulAbandonButton, soulAbandonButtonText, soulAbandonCostText, CanAbandon());
}

void SoulWindow::RefreshSoulStat() {
    Player* player = Player::Instance();
    if (!soulStatWnd || !player) return;
    // The list may hold soul points that have no line, such as SoulDisenchantRate; SetStatValue
    // skips them.
    for (PointType point : Point::GetSoulPoints())
        soulStatWnd->SetStatValue(point, player->GetExactPointValue(point));
}

void SoulWindow::SoulTravel() {
    if (!CanTravel()) return;
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const BigNumber level = player->GetSoulLevel();
    // Paid before the reset, while Faction still names the faction just played. The gold tested by
    // CanTravel is not deducted here.
    gm->AddCurrency(Data().GetTravelReward(level), FactionManager::GetFactionCurrency(player->Data.Faction));
    gm->SoulReset(false);
}

void SoulWindow::SoulAbandon() {
    // Off before anything else: a second press during the reset does nothing.
    if (soulAbandonButton) soulAbandonButton->SetInteractable(false);
    // When refused, the button stays off until RefreshButtons next finds the threshold met.
    if (!CanAbandon()) return;
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // A copy taken before AdvanceSoul, so the bonuses follow the level being abandoned: at level
    // 3, an uncapped bonus with MinLevel 1 and Value 10 is set to 30. That is the whole value, not
    // an addition to the last one.
    const BigNumber level = player->GetSoulLevel();
    for (const SoulBonusData& bonus : Data().soulBonusReward)
        if (bonus.CanAdd(level)) player->SetPoint(bonus.Point, bonus.GetValue(level));
    player->AdvanceSoul(BigNumber::one);
    // Runs after the level has risen, so the texts already show the next level's prices and
    // bonuses.
    SetWindowProperties();
    gm->SoulReset(true);
}

void SoulWindow::OnTutorialOpen() {
    TutorialHook::Report(TutorialState, TutorialProgress);
}

} // namespace UI::Windows
