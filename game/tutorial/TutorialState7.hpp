#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 6 of the tutorial's list: soul travel, soul abandonment and talents.
class TutorialState7 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
