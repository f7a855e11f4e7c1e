#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 1 of the tutorial's list: buildings and upgrades.
class TutorialState2 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
