/*
 * Holds the table that ties each lesson's name to its script class, through functions for its
 * fields, its texts and its creation. The catalogue reader and the lesson builder both walk it by
 * position.
 */
#include "game/tutorial/TutorialLessons.hpp"

#include "game/tutorial/TutorialState1.hpp"
#include "game/tutorial/TutorialState2.hpp"
#include "game/tutorial/TutorialState3.hpp"
#include "game/tutorial/TutorialState4.hpp"
#include "game/tutorial/TutorialState5.hpp"
#include "game/tutorial/TutorialState6.hpp"
#include "game/tutorial/TutorialState7.hpp"
#include "game/tutorial/TutorialStateStart.hpp"

namespace {
// The lambda captures nothing, which lets it convert to the plain function pointer in add.
template <class T> TutorialLesson Lesson(std::string_view state) {
    return {state, &T::Fields, &T::Texts,
            [](Engine::GameObject& object) -> TutorialScript* { return object.AddComponent<T>(); }};
}
} // namespace

const std::vector<TutorialLesson>& TutorialLessons() {
    // The last entry sits at position 7, which has to agree with
    // TutorialManager::FactionChoiceState.
    static const std::vector<TutorialLesson> lessons = {
        Lesson<TutorialState1>("TutorialState1"), Lesson<TutorialState2>("TutorialState2"),
        Lesson<TutorialState3>("TutorialState3"), Lesson<TutorialState4>("TutorialState4"),
        Lesson<TutorialState5>("TutorialState5"), Lesson<TutorialState6>("TutorialState6"),
        Lesson<TutorialState7>("TutorialState7"), Lesson<TutorialStateStart>("TutorialStateStart"),
    };
    return lessons;
}

// A key used by two lessons appears twice; nothing is merged.
std::vector<std::string_view> TutorialTextKeys() {
    std::vector<std::string_view> keys;
    for (const TutorialLesson& lesson : TutorialLessons())
        for (std::string_view key : lesson.texts())
            keys.push_back(key);
    return keys;
}
