#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 4 of the tutorial's list: units, army statistics and expeditions.
class TutorialState5 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
