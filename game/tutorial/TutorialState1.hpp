#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 0 of the tutorial's list: tapping for gold.
class TutorialState1 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;

private:
    // The lesson's end marks the first play (the faction reload starts this lesson on it).
    static void MarkFirstPlay();
};
