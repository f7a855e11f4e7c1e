#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 7 of the tutorial's list: the faction choice.
class TutorialStateStart : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();
    // The choice is made and its reload is over: the arrows go and the lesson is done.
    void ResumeAfterLoading() override;

protected:
    void RegisterActions() override;
};
