#pragma once
#include "game/tutorial/TutorialScript.hpp"

// The lesson at position 5 of the tutorial's list: artefacts and the ancient chest.
class TutorialState6 : public TutorialScript {
public:
    static std::vector<std::string_view> Fields();
    static std::vector<std::string_view> Texts();

protected:
    void RegisterActions() override;
};
