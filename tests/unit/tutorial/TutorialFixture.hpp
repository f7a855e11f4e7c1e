#pragma once
#include "game/tutorial/TutorialHook.hpp"
#include "game/tutorial/TutorialManager.hpp"
#include "tests/unit/ui/InterfaceFixture.hpp"

namespace Testing {

// A lesson of n steps that writes down each one it runs; each sets the progress for the next
// step, the last completes the lesson, as the real scripts do.
class LessonState : public TutorialState {
public:
    int steps = 3;
    std::vector<int>* ran = nullptr;
    int index = 0;

protected:
    void RegisterActions() override {
        for (int i = 0; i < steps; ++i)
            RegisterTutorialAction([this, i] {
                if (ran) ran->push_back(index * 100 + i);
                if (i + 1 < steps)
                    SetProgress(i + 1);
                else
                    CompleteState(true);
            });
    }
};

// The interface with eight lessons under the tutorial manager, flags "tutorialState0".."7".
class TutorialTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        manager = tutorial.manager;
        {
            Engine::Runtime::BuildScope scope(host.Runtime());
            for (int i = 0; i < TutorialManager::StateCount; ++i) {
                auto* s = manager->Object()
                              .CreateChild("TutorialState" + std::to_string(i))
                              .AddComponent<LessonState>();
                s->stateProgressFlag = "tutorialState" + std::to_string(i);
                s->steps = 4;
                s->index = i;
                s->ran = &ran;
                manager->tutorialStateList.push_back(s);
            }
        }
        // Every task-bar button opens a window here, so only the lessons decide what shows.
        for (Engine::GameObject* b :
             {ui.taskbar->buildingBtn, ui.taskbar->upgradeBtn, ui.taskbar->unitsBtn, ui.taskbar->artifactsBtn,
              ui.taskbar->spellBtn, ui.taskbar->achievBtn, ui.taskbar->itemshopBtn, ui.taskbar->soulBtn})
            b->GetComponent<Engine::Button>()->AddListener([] {});
        host.Step();
    }
    void SetProgress(int state, int progress) { manager->GetState(state)->SetProgress(progress); }
    int Progress(int state) { return manager->GetState(state)->GetProgress(); }

    TutorialManager* manager = nullptr;
    std::vector<int> ran;
};

} // namespace Testing
