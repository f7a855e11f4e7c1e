#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 2 of the tutorial's list: achievements, the item shop and advert gems.
class TutorialState3 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
