#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 3 of the tutorial's list: spells and mana.
class TutorialState4 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
