#pragma once
// What catalogue tests compare: the problems a reader reports, as the lines the game shows, and an
// embedded catalogue with one change made to it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/data/Catalogue.hpp"

namespace Testing {

inline std::vector<std::string> ProblemTexts(const std::vector<Data::Problem>& problems) {
    std::vector<std::string> texts;
    for (const Data::Problem& p : problems)
        texts.push_back(p.Text());
    return texts;
}

// The embedded file at path with the first find replaced by replace; a find that is not there fails
// the test.
inline std::string ChangedFile(const char* path, std::string_view find, std::string_view replace) {
    std::string text(Data::File(path).value_or(""));
    const auto at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos) text.replace(at, find.size(), replace);
    return text;
}

} // namespace Testing
