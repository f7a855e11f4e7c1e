#pragma once
#include <string_view>
#include <vector>

#include "engine/GameObject.hpp"
#include "game/tutorial/TutorialScript.hpp"

// The eight lessons in the order of the tutorial's list (the hooks and the task bar address them
// by position): each one's class name, the scene fields and the texts its script uses, and the
// function that adds the script to an object.
struct TutorialLesson {
    std::string_view state;
    std::vector<std::string_view> (*fields)();
    std::vector<std::string_view> (*texts)();
    TutorialScript* (*add)(Engine::GameObject& object);
};

const std::vector<TutorialLesson>& TutorialLessons();
// Every text key a lesson reads, in list order.
std::vector<std::string_view> TutorialTextKeys();
