/*
 * Shows one achievement's progress as a row and pays the current tier when its button is pressed.
 * SetProperties has to come first: it stores the achievement and makes the stars, and until then
 * the refreshes and CollectReward return at once. RefreshAchievementItem draws the whole row and
 * leaves the counter, bar and button to RefreshAchievementFlagProgress. The row stores no tier
 * count of its own but asks the achievement each time, so after a collect the same row moves on to
 * the next tier.
 */
#include "game/achievements/AchievementItem.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "game/achievements/AchievementData.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

namespace {
// A bar that is not at its tier never looks full.
constexpr float AlmostFull = 0.99f;
} // namespace

float AchievementItem::Fraction(const BigNumber& current, const BigNumber& required) {
    float fraction = 0;
    if (required <= BigNumber(1, BigNumberPostfix::B)) {
        const float need = static_cast<float>(BigNumber::GetInt(required));
        // A requirement of zero counts as met, which also avoids dividing by zero.
        fraction = need > 0 ? static_cast<float>(BigNumber::GetInt(current)) / need : 1.0f;
    } else if (current >= required) {
        fraction = 1;
    } else {
        // Past a billion the two highest groups of the requirement say enough.
        const int b = static_cast<int>(BigNumber::GetBiggestPostfix(required));
        // Joins the top group and the one below it into one number. For 1,250,000,000 of
        // 2,500,000,000 that is 1250 / 2500 = 0.5. The requirement is above a billion here, so a
        // lower group exists, and the current value is smaller, so it has no group above b.
        auto pair = [b](const BigNumber& n) {
            const auto& g = n.Array();
            return static_cast<float>(g[static_cast<std::size_t>(b - 1)]) +
                   1000.0f * static_cast<float>(g[static_cast<std::size_t>(b)]);
        };
        fraction = pair(current) / pair(required);
    }
    return std::clamp(fraction, 0.0f, 1.0f);
}

// Meant to run once per row, since the stars are appended to progressStarList.
void AchievementItem::SetProperties(const Achievements::Achievement& achievement,
                                    std::function<void()> completed) {
    _completed = std::move(completed);
    _achievement = dynamic_cast<const Achievements::ProgressAchievement*>(&achievement);
    if (!_achievement) return;
    if (nameText) nameText->SetText(_achievement->Name);
    if (icon && !_achievement->Icon.empty()) icon->SetSprite(_achievement->Icon);
    if (starListParent && starObject) {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (int i = 0; i < _achievement->GetProgressCount(); ++i) {
            Engine::GameObject& star = starObject(*starListParent);
            star.SetName("Star[" + std::to_string(i) + "]");
            // The prefab makes its stars inactive, so each copy has to be switched on.
            star.SetActive(true);
            if (auto* image = star.GetComponent<Engine::Image>()) progressStarList.push_back(image);
        }
    }
    RefreshAchievementItem();
}

void AchievementItem::RefreshAchievementItem() {
    if (!_achievement) return;
    const std::int16_t collected = _achievement->CollectedTiers();
    // With 2 of 3 tiers collected, stars 0 and 1 are full and star 2 is empty.
    for (std::size_t i = 0; i < progressStarList.size(); ++i)
        progressStarList[i]->SetSprite(static_cast<int>(i) < collected ? starFull : starEmpty);
    if (descriptionText) descriptionText->SetText(_achievement->GetDescription());
    // No tier is left to show, so everything about the current one is hidden and the method stops
    // before the progress refresh.
    if (_achievement->IsCompleted()) {
        if (progressBarBackground) progressBarBackground->SetActive(false);
        if (progressText) progressText->Object().SetActive(false);
        if (gemObject) gemObject->SetActive(false);
        if (collectButton) collectButton->Object().SetActive(false);
        if (completedObject) completedObject->SetActive(true);
        return;
    }
    if (completedObject) completedObject->SetActive(false);
    if (gemObject) gemObject->SetActive(true);
    if (progressText) progressText->Object().SetActive(true);
    // The number of collected tiers is also the index of the current one: with 2 collected, this
    // is the reward of tier 2, counted from 0.
    if (gemText) gemText->SetText(_achievement->GetRewardValue(collected).ToString());
    RefreshAchievementFlagProgress();
}

// Also called alone when a flag changes, so it leaves stars and gems as they are. The completed
// test keeps it from showing the bar or button again on a finished row.
void AchievementItem::RefreshAchievementFlagProgress() {
    if (!_achievement || _achievement->IsCompleted()) return;
    const BigNumber current = _achievement->GetFlagProgress();
    const BigNumber required = _achievement->GetRequiredProgress(_achievement->CollectedTiers());
    if (progressText) progressText->SetText(current.ToString() + "/" + required.ToString());
    // The button follows the exact comparison: a float share rounds 99,999,999 of 100,000,000 up
    // to a full bar.
    const bool collectable = Achievements::IsCollectable(*_achievement);
    if (progressBarBackground) progressBarBackground->SetActive(!collectable);
    if (collectButton) collectButton->Object().SetActive(collectable);
    // The fill is written only while the bar is visible, and is capped so that a share rounded up
    // to 1 is drawn as 0.99.
    if (!collectable && progressBar)
        progressBar->SetFillAmount(std::min(Fraction(current, required), AlmostFull));
}

void AchievementItem::CollectReward() {
    // A stale or second press finds the tier collected and the next one not reached.
    if (!_achievement || !Achievements::IsCollectable(*_achievement)) return;
    Player* player = Player::Instance();
    GameManager* gm = GameManager::Instance();
    if (!player || !gm) return;
    // Read before the new count is stored, because it names the tier being paid. With 1 collected,
    // 2 is stored and the reward of tier 1 is paid; reading it afterwards would pay tier 2.
    const std::int16_t collected = _achievement->CollectedTiers();
    // Nothing is paid unless the new count was accepted.
    if (!player->SetAchievementProgress(_achievement->Id, static_cast<std::int16_t>(collected + 1))) return;
    RefreshAchievementItem();
    gm->AddCurrency(_achievement->GetRewardValue(collected), CurrencyType::Gem);
    // Gems are written at once, as every gem the shop takes or a pack gives: a game closed now
    // keeps the tier and its gems together.
    player->Save();
    // Runs last, so the window counts its stars with the new tier already stored.
    if (_completed) _completed();
}

} // namespace UI::Windows
