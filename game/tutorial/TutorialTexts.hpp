#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Catalogue.hpp"

// Every text the lessons show (data/tutorial-texts.json), by key. The reader refuses a key a lesson
// reads that the file lacks, a key no lesson reads, and an empty text.
class TutorialTexts {
public:
    static constexpr const char* File = "tutorial-texts.json";

    // The catalogue compiled into the game, read once, against the keys the lessons read.
    static const TutorialTexts& Get();
    static TutorialTexts Read(Data::Reader& reader, const std::vector<std::string_view>& keys);

    // The text of a key; empty for a key the file does not have.
    const std::string& Text(std::string_view key) const;
    const std::vector<Data::Problem>& Problems() const { return _problems; }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    std::vector<Data::Problem> _problems;
};
