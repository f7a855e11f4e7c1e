/*
 * Creates the load manager and gives it what the start-up sequence needs: the faction manager's
 * object, the purchase products, a set of step callbacks and the first entry in its list of
 * managers. The faction manager is dereferenced without a test, so AddFactions must have run
 * before.
 */
#include "game/consent/PrivacyConsent.hpp"
#include "game/scene/Parts.hpp"
#include "game/soul/FactionSelectWindow.hpp"

namespace Game::Parts {

void AddStartUp(Engine::Runtime& runtime, MainScene& scene) {
    Engine::GameObject& loader = runtime.CreateObject("LoadManager");
    LoadManager* load = loader.AddComponent<LoadManager>();
    scene.loadManager = load;
    load->FactionObject = &scene.factionManager->Object();
    load->purchaseCatalogue = scene.purchaseCatalogue;

    StartUpSteps& steps = load->steps;
    // The result tells whether the dialog has taken over. On false, start was left untouched and
    // no dialog is shown; on true, start has been moved into the dialog.
    steps.askConsent = [](std::function<void()> start) {
        if (!PrivacyConsent::IsConsentNeeded()) return false;
        PrivacyConsent::ShowDialog(std::move(start));
        return true;
    };
    UI::Windows::LoadingWindow* loading = scene.ui.loadingWindow;
    steps.setLoadingProgress = [loading](float target) { loading->SetProgress(target); };
    steps.closeLoading = [loading] { loading->CloseWindow(); };
    UI::AudioControl* audio = scene.ui.audio;
    steps.applyAudioSetting = [audio] { audio->SetAudioSetting(); };
    // Without a faction choice window this step stays unset.
    if (UI::Windows::FactionSelectWindow* choice = scene.factionSelectWindow)
        steps.finishInterruptedReload = [choice] { choice->FinishInterruptedReload(); };
    steps.restartHalfDoneLessons = [] {
        if (TutorialManager* tutorial = TutorialManager::Existing()) tutorial->SetTutorialCompleteIfStarted();
    };

    // The tutorial wakes among the managers, and its lessons with it: all eight have their actions
    // before the faction choice's first frame.
    scene.tutorial.manager->Object().SetActive(false);
    // AddUpgrades runs later and appends its handler, so the tutorial stands before it in this
    // list.
    load->ManagersToLoad.push_back(&scene.tutorial.manager->Object());
}

} // namespace Game::Parts
