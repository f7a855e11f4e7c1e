#pragma once
#include <memory>
#include <string>

#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillWindow.hpp"
#include "tests/unit/flow/GameFixture.hpp"

namespace Testing {

// The main scene with a player of a faction, and helpers to set skill levels, mana and points and
// to read the skill window as the player sees it.
class SkillsTest : public GameTest {
protected:
    static constexpr const char* Window = "UI/Windows/SkillWindow";

    static std::string Item(int i, const std::string& part) {
        return std::string(Window) + "/scroll/listParent/SkillItem[" + std::to_string(i) + "]/" + part;
    }
    static std::string Icon(int i, const std::string& part) {
        return std::string(Window) + "/activeSkillParent/ActiveSkillIcon[" + std::to_string(i) + "]/" + part;
    }

    SkillManager& skills() { return *scene.skillManager; }
    UI::Windows::SkillWindow& window() { return *scene.skillWindow; }

    // The catalogue the manager lists from now on, read from text by the real reader.
    void UseCatalogue(const std::string& json) {
        Data::Reader reader("skills.json", json);
        auto catalogue = std::make_shared<SkillCatalogue>(SkillCatalogue::Read(reader));
        for (const auto& p : catalogue->Problems())
            ADD_FAILURE() << p.Text();
        skills().UseCatalogue(std::move(catalogue));
    }
    const Skill& Listed(FactionType faction, int id) { return skills().GetSkillById(faction, id); }

    using GameTest::SetLevel;
    void SetLevel(const Skill& skill, int level) {
        player()
            .Data.Skills[static_cast<std::size_t>(skill.Faction)]
            .data[static_cast<std::size_t>(skill.Id)]
            .data = BigNumber::From(level);
    }
    void SetPoint(PointType point, int value) { player().SetPoint(point, value); }
    int Point(PointType point) { return player().GetPoint(point); }
    void Give(std::int64_t gold) { game().AddCurrency(BigNumber::From(gold), CurrencyType::NormalCoin); }

    // Steps to the frame right after the player's one-second tick, so that countdowns read the
    // same whatever the start-up's length left the tick's phase at.
    void AlignToTick() {
        player().AddAffect(AffectType::LowAdvertCooldown, 1000, PointType::None, 0, false, true);
        const auto left = [&] { return player().GetAffectLeftDuration(AffectType::LowAdvertCooldown); };
        const auto before = left();
        ASSERT_TRUE(host.StepUntil([&] { return left() != before; }, 2));
        player().RemoveAffect(AffectType::LowAdvertCooldown);
    }
    void OpenWindow() {
        AlignToTick();
        ASSERT_TRUE(host.Click("UI/Taskbar/buttons/spellBtn"));
        host.Advance(0.5);
        ASSERT_TRUE(window().IsOpen());
    }
    void CloseWindow() {
        ASSERT_TRUE(host.Click(std::string(Window) + "/closeButton"));
        host.Advance(0.5);
        ASSERT_FALSE(host.Visible(Window));
    }
};

} // namespace Testing
