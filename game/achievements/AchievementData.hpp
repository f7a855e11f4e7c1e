#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/achievements/Achievement.hpp"
#include "game/data/Catalogue.hpp"

namespace Achievements {

// The achievements in display order (data/achievements.json), read once at start-up.
class AchievementData {
public:
    static constexpr const char* File = "achievements.json";

    std::vector<std::unique_ptr<Achievement>> achievementList;
    // Stars in all: every progress achievement's tiers, 1 for any other.
    int AllAchievementCount = 0;

    // The first progress achievement on that flag; a placeholder (Id -1, Name "NULL") for none.
    const ProgressAchievement& GetProgressAchievementByFlag(std::string_view flag) const;
    // Something of that flag can be collected now.
    bool IsAchievementProgressDone(std::string_view flag) const;
    // Something of any achievement can be collected now.
    bool AnyCollectable() const;

    // Reads a catalogue; every problem goes to the reader with its entry.
    static AchievementData Load(Data::Reader& reader);
    // The game's catalogue, read once from the embedded file.
    static const AchievementData& Get();
    static const std::vector<Data::Problem>& Problems();

    // AllAchievementCount from the list.
    void Count();
};

// Whether the achievement can be collected now: not completed, and its tier reached.
bool IsCollectable(const Achievement& achievement);

} // namespace Achievements
