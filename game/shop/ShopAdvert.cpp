/*
 * Runs the two advert buttons and their cooldown texts. A click leads to a question, its accept to
 * the request panel, and the panel's callback to StartAd, which pays. The texts run on a timer
 * that works only while NeedsRefresh is true; Update, QuietFrames and SkipFrames all use that
 * test, so skipped frames and played frames agree.
 */
#include "game/shop/ShopAdvert.hpp"

#include "engine/FrameTimer.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Trackable.hpp"
#include "engine/Utils/Utils.hpp"
#include "game/shop/ShopManager.hpp"
#include "game/shop/ShopText.hpp"
#include "game/ui/AdRequestWindow.hpp"
#include "game/ui/UserInterface.hpp"
#include "game/ui/WindowsManager.hpp"

namespace UI::Windows {

void ShopAdvert::Awake() {
    // The advert service loads by itself from now on.
    if (Engine::IAdverts* adverts = GetRuntime().GetServices().adverts) adverts->Initialize();
    if (lowAdvertButton) lowAdvertButton->AddListener([this] { OnAdvertButtonClick(0); });
    if (bigAdvertButton) bigAdvertButton->AddListener([this] { OnAdvertButtonClick(1); });
    if (const ShopManager* manager = ShopManager::Instance()) {
        if (lowRewardText) lowRewardText->SetText("+" + std::to_string(manager->GetAdvertReward(0)));
        if (bigRewardText) bigRewardText->SetText("+" + std::to_string(manager->GetAdvertReward(1)));
    }
}

void ShopAdvert::OnEnable() {
    RefreshAdvertButtons();
}

AdRequestWindow* ShopAdvert::RequestWindow() {
    // The panel is remembered once found. While none is registered the result is null, and the
    // next call looks again.
    if (requestWindow) return requestWindow;
    UserInterface* ui = UserInterface::Existing();
    if (ui && ui->wndMgr && ui->wndMgr->adRequestWnd)
        requestWindow = ui->wndMgr->adRequestWnd->GetComponent<AdRequestWindow>();
    return requestWindow;
}

void ShopAdvert::OnAdvertButtonClick(int advert) {
    const ShopManager* manager = ShopManager::Existing();
    UserInterface* ui = UserInterface::Existing();
    if (!manager || !ui || !ui->wndMgr || !manager->IsAdvertReady(advert)) return;
    const std::string question =
        ShopText::Fill(ShopText::AskWatchAd, {std::to_string(manager->GetAdvertReward(advert))});
    // The section may be gone before the question is answered or the advert ends, so both
    // callbacks reach it through this weak reference.
    Engine::Weak<ShopAdvert> self(this);
    ui->wndMgr->CreateAskWindow(question, [self, advert] {
        ShopAdvert* shop = self.Get();
        const ShopManager* m = ShopManager::Existing();
        // Asked again at the accept: a cooldown that started meanwhile asks for no advert.
        if (!shop || !m || !m->IsAdvertReady(advert)) return;
        AdRequestWindow* panel = shop->RequestWindow();
        if (!panel) {
            Engine::Log::Error("ShopAdvert: no advert request panel");
            return;
        }
        panel->StartRequesting([self, advert] {
            if (ShopAdvert* s = self.Get()) s->StartAd(advert);
        });
    });
}

void ShopAdvert::StartAd(int advert) {
    // Payment comes before the refresh, so the texts are written from the cooldown as it stands
    // after it.
    if (ShopManager* manager = ShopManager::Existing()) manager->PayAdvert(advert);
    RefreshAdvertButtons();
}

void ShopAdvert::SetAdvertTimeText(AffectType type, int secondsLeft) {
    // Any type other than the low advert's cooldown counts as advert 1.
    const int advert = type == AffectType::LowAdvertCooldown ? 0 : 1;
    Engine::Text* text = advert == 0 ? lowAdvertText : bigAdvertText;
    const bool ready = secondsLeft <= 0;
    // NeedsRefresh reads this to learn what was last shown. It is recorded before the check for a
    // missing text, so it follows the cooldown either way.
    _shownReady[static_cast<std::size_t>(advert)] = ready;
    if (!text) return;
    text->SetText(ready ? std::string(ShopText::Ready) : Engine::Utils::Utils::GetTimeStringHMS(secondsLeft));
    text->SetColor(ready ? readyTextColor : normalTextColor);
}

void ShopAdvert::RefreshAdvertButtons() {
    // Restarts the interval, so a refresh made by a click or by enabling is not followed at once
    // by a timed one.
    timer = 0;
    const ShopManager* manager = ShopManager::Existing();
    for (int i = 0; i < AdvertCount; ++i)
        SetAdvertTimeText(ShopManager::GetAdvertAffect(i), manager ? manager->AdvertTimeLeft(i) : 0);
}

bool ShopAdvert::NeedsRefresh() const {
    const ShopManager* manager = ShopManager::Existing();
    for (int i = 0; i < AdvertCount; ++i)
        if (!_shownReady[static_cast<std::size_t>(i)] || (manager && !manager->IsAdvertReady(i))) return true;
    return false;
}

void ShopAdvert::Update() {
    if (!NeedsRefresh()) return;
    if (Engine::FrameTimer::Tick(timer, GetRuntime().DeltaTime(), timerDelay)) RefreshAdvertButtons();
}

int ShopAdvert::QuietFrames(float deltaTime, int limit) const {
    // With both texts ready there is nothing to time, so the whole limit may be skipped; otherwise
    // the timer decides how many frames are quiet.
    if (!NeedsRefresh()) return limit;
    return Engine::FrameTimer::QuietFrames(timer, deltaTime, timerDelay, limit);
}

void ShopAdvert::SkipFrames(int frames, float deltaTime) {
    // Skipped frames still count towards the interval; without this the shown time would fall
    // behind.
    if (NeedsRefresh()) Engine::FrameTimer::Skip(timer, deltaTime, frames);
}

} // namespace UI::Windows
