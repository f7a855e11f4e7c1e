#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/player/AffectType.hpp"

class AdRequestWindow;

namespace UI::Windows {

// The shop's two advert buttons. Each asks "Do you want to watch an ad? You will receive {0}
// gems.", then has the advert panel find and show one; watched to the end, it pays its gems and
// starts its cooldown (the player's affect 25 + advert, which also runs while the game is away).
// The texts read "Ready" or the time left, refreshed every 0.9 s while a cooldown shows.
class ShopAdvert : public Engine::Component {
public:
    static constexpr float TimerDelay = 0.9f;

    Engine::Text* lowAdvertText = nullptr;
    Engine::Text* bigAdvertText = nullptr;
    Engine::Button* lowAdvertButton = nullptr;
    Engine::Button* bigAdvertButton = nullptr;
    // "+5": what each advert pays.
    Engine::Text* lowRewardText = nullptr;
    Engine::Text* bigRewardText = nullptr;
    Engine::Color normalTextColor{};
    Engine::Color readyTextColor{};
    float timer = 0;
    float timerDelay = TimerDelay;
    // The panel that finds adverts; when not set, the one the window registry knows.
    AdRequestWindow* requestWindow = nullptr;

    // Advert 0 or 1: nothing while it cools down, otherwise the question.
    void OnAdvertButtonClick(int advert);
    // The advert was watched to the end: gems, cooldown, texts.
    void StartAd(int advert);
    void SetAdvertTimeText(AffectType type, int secondsLeft);
    // Every text from the cooldowns left now.
    void RefreshAdvertButtons();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    int QuietFrames(float deltaTime, int limit) const override;
    void SkipFrames(int frames, float deltaTime) override;

private:
    AdRequestWindow* RequestWindow();
    // A cooldown runs, or a text still shows one that ended: the texts need refreshing.
    bool NeedsRefresh() const;
    std::array<bool, 2> _shownReady{true, true};
};

} // namespace UI::Windows
