#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"

// The panel that finds and shows one rewarded advert for whoever asks (the shop's advert buttons,
// the welcome-again window). Not a window: it shows itself while a request runs and hides again
// when the advert ended or the player cancels.
//
//   Idle (inactive) --StartRequesting--> Requesting (dots moving) --ready, from 1.5 s on--> Showing
//   Showing --completed--> success action, Idle     Showing --skipped--> Idle
//   Requesting --requestDelay passed, none ready--> Unavailable (cannotRequestText) --cancel--> Idle
//
// Readiness is asked from 1.5 s on, every half second, until requestDelay runs out; an advert is
// shown only while its request still runs. The success action runs at most once: it is taken
// before it runs, and only a completion of the advert this panel shows counts.
class AdRequestWindow : public Engine::Component {
public:
    static constexpr const char* RequestText = "Requesting Ad";
    // The wait before first asking whether an advert is ready, and between the later askings.
    static constexpr float ReadyCheckDelay = 1.5f;
    static constexpr float ReadyCheckInterval = 0.5f;

    Engine::GameObject* cannotRequestText = nullptr;
    Engine::Text* requestText = nullptr;
    Engine::Button* cancelButton = nullptr;
    // Seconds after which a request is given up.
    float requestDelay = 10;
    std::function<void()> successAction;
    float requestTimer = 0;
    bool isRequesting = false;
    int requestAnimDot = 0;
    float requestAnimTimer = 0;
    float requestAnimDelay = 0.3f;

    void StartRequesting(std::function<void()> successAction);
    void StopRequesting();
    // The cancel button: stops the request and hides the panel.
    void CloseWindow();
    // The ads package's results for the advert this panel showed.
    void RewardedAdCompletedHandler();
    void RewardedAdSkippedHandler();

    bool IsShowingAdvert() const { return _showing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Only a running request counts time.
    int QuietFrames(float, int limit) const override { return isRequesting ? 0 : limit; }

private:
    Engine::Routine ReadyCheck();
    void ShowAdvert();

    Engine::RoutineHandle _readyCheck;
    // Changes on every enabling and disabling: an advert result that arrives for an earlier
    // showing of the panel finds its handlers gone.
    std::uint64_t _listening = 0;
    bool _showing = false;
};
