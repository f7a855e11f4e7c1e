/*
 * Offers the next level of spells and casts the learned ones, through the buttons of the spell
 * window's rows. Offers and Take handle levels; Tend casts, and may first buy a cheap level
 * through the driver. Skills come from the manager's list but clicks need a row index, so Open
 * must succeed before Row matches the two by pointer. Tend keeps the time of its next try in
 * _retryAt and does nothing before it.
 */
#include "tools/play/SkillActions.hpp"

#include <cmath>
#include <string>

#include "game/army/Expeditions.hpp"
#include "game/flow/FactionManager.hpp"
#include "game/player/Player.hpp"
#include "game/skills/ExpeditionSkill.hpp"
#include "game/skills/ResetCooldownSkill.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillWindow.hpp"
#include "game/skills/TapProductionByBuildingLevelSkill.hpp"
#include "tools/play/Driver.hpp"

namespace Play {

namespace {

constexpr const char* TaskButton = "UI/Taskbar/buttons/spellBtn";

// The row is the index Row returns, counted from zero: row 2 and "useButton" give a path ending in
// SkillItem[2]/buttons/useButton.
std::string RowButton(int row, const char* button) {
    return "UI/Windows/SkillWindow/scroll/listParent/SkillItem[" + std::to_string(row) + "]/buttons/" +
           button;
}

const std::vector<const Skill*>& Skills() {
    // A static empty list, so the returned reference stays valid when there is no manager.
    static const std::vector<const Skill*> none;
    SkillManager* manager = SkillManager::Existing();
    return manager ? manager->skillList : none;
}

// A cooldown is an affect on the player, not a state of the skill. Tend also relies on it to tell
// that a cast went through.
bool CoolingDown(const Player& player, const Skill& skill) {
    return player.IsAffectActive(skill.CooldownAffect);
}

// Below its top, not cooling down, and castable at full mana once levelled: the row's button
// waits only for the gold.
bool Levelable(const Player& player, const Skill& skill) {
    // The mana test uses the next level: if that level costs 120 mana and the player's maximum is
    // 100, it is not offered until the maximum has grown.
    const int level = skill.GetLevelInt();
    return level < skill.MaxLevel && !CoolingDown(player, skill) &&
           skill.GetManaAtLevel(level + 1) <= player.GetPoint(PointType::MaxMana);
}

} // namespace

void SkillActions::Offers(Driver& driver, std::vector<Offer>& out) {
    // The spells' button shows with their lesson.
    if (!driver.GetStyle().active || !driver.Host().Visible(TaskButton)) return;
    const Player& player = driver.GetPlayer();
    for (const Skill* skill : Skills()) {
        if (!skill || !Levelable(player, *skill)) continue;
        Offer o;
        o.source = this;
        o.kind = "skill";
        // Faction name and id together identify the skill; Take compares both.
        o.slot = std::string(FactionManager::GetFactionName(skill->Faction));
        o.id = skill->Id;
        o.name = skill->Name;
        o.price = skill->GetUpgradePrice();
        o.level = skill->GetLevelInt() + 1;
        o.side = true;
        out.push_back(o);
    }
}

std::uint64_t SkillActions::Version(Driver& driver) {
    // A cooldown that ends opens the next level.
    std::uint64_t cooling = 0;
    const auto& skills = Skills();
    // Bit i stands for the skill at index i and bit 63 for the button, so the loop stops before
    // index 63. With skills 0 and 2 cooling down and the button hidden the result is 5.
    for (std::size_t i = 0; i < skills.size() && i < 63; ++i)
        if (skills[i] && CoolingDown(driver.GetPlayer(), *skills[i])) cooling |= std::uint64_t{1} << i;
    return cooling | (driver.Host().Visible(TaskButton) ? std::uint64_t{1} << 63 : 0);
}

bool SkillActions::Open(Driver& driver) {
    UI::Windows::SkillWindow* window = driver.Scene().skillWindow;
    // An open window is not enough: Row needs the rows to be there.
    return window &&
           driver.OpenWindow(*window, TaskButton, [window] { return !window->skillItemList.empty(); });
}

// Uses the window without a null check, so call it only after Open has returned true.
int SkillActions::Row(Driver& driver, const Skill& skill) {
    const auto& rows = driver.Scene().skillWindow->skillItemList;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->mySkill == &skill) return static_cast<int>(i);
    return -1;
}

bool SkillActions::Take(Driver& driver, const Offer& offer) {
    const Skill* skill = nullptr;
    for (const Skill* s : Skills())
        if (s && s->Id == offer.id && std::string(FactionManager::GetFactionName(s->Faction)) == offer.slot)
            skill = s;
    if (!skill || !Open(driver)) return false;
    const int row = Row(driver, *skill);
    if (row < 0) return false;
    const std::string button = RowButton(row, "upgradeButton");
    // The price is asked of the skill again rather than taken from the offer, so the test fits the
    // level it has now.
    if (!driver.ReadyToClick(button, driver.GetPlayer().GetCurrencyValue(CurrencyType::NormalCoin) >=
                                         skill->GetUpgradePrice()))
        return false;
    const int before = skill->GetLevelInt();
    driver.Click(button);
    // The level itself tells whether the click bought anything.
    return skill->GetLevelInt() > before;
}

// Whether the bot casts the learned skill now, mana aside.
bool SkillActions::Wanted(Driver& driver, const Skill& skill) {
    const Player& player = driver.GetPlayer();
    // A spell whose effect still runs is not cast again. AffectType::None marks a skill with no
    // such effect to wait for.
    if (skill.GetLevelInt() < 1 || CoolingDown(player, skill) ||
        (skill.SkillAffect != AffectType::None && player.IsAffectActive(skill.SkillAffect)))
        return false;
    // A tap spell pays only on taps.
    if (dynamic_cast<const Skills::TapProductionByBuildingLevelSkill*>(&skill)) return driver.TapRate() > 0;
    // Chance, speed and spoils of the expedition that is out.
    if (dynamic_cast<const Skills::ExpeditionSkill*>(&skill))
        return Expeditions::GetState() == Expeditions::State::Running;
    // Ends the other cooldowns: worth it while another learned spell cools down.
    if (dynamic_cast<const Skills::ResetCooldownSkill*>(&skill)) {
        for (const Skill* other : Skills())
            if (other && other != &skill && other->GetLevelInt() > 0 && CoolingDown(player, *other))
                return true;
        return false;
    }
    // Reached only by skills of none of the kinds above, which have returned their own answer.
    return skill.AreConditionsMet();
}

bool SkillActions::Tend(Driver& driver, const Style& style) {
    if (!style.active || driver.Played() < _retryAt || !driver.Host().Visible(TaskButton)) return false;
    // Settled before the window opens, so it is not opened for nothing. The list is fixed before
    // the first cast: a cooldown begun in this pass can make the reset wanted only in the next
    // one.
    std::vector<const Skill*> wanted;
    for (const Skill* skill : Skills())
        if (skill && Wanted(driver, *skill)) wanted.push_back(skill);
    if (wanted.empty() || !Open(driver)) return false;
    const Player& player = driver.GetPlayer();
    bool cast = false;
    int shortOfMana = 0;
    for (const Skill* skill : wanted) {
        const int row = Row(driver, *skill);
        // A skill without a row has no button to click; the others still get their turn.
        if (row < 0) continue;
        // A cast blocks levelling until its cooldown is over: a cheap level first.
        for (const Offer& o : driver.Offers())
            if (o.source == this && o.id == skill->Id && o.kind == "skill" &&
                o.priceValue <= CheapSeconds * driver.Income(CurrencyType::NormalCoin) &&
                player.GetCurrencyValue(CurrencyType::NormalCoin) >= o.price) {
                driver.Take(o);
                break;
            }
        // Keeps the largest shortage. If CanUse fails with enough mana, the difference is zero or
        // less and max leaves the value alone.
        if (!skill->CanUse()) {
            shortOfMana = std::max(shortOfMana, skill->GetMana() - player.GetPoint(PointType::Mana));
            continue;
        }
        driver.Click(RowButton(row, "useButton"));
        // No cooldown after the click means no cast, so it is neither counted nor reported.
        if (!CoolingDown(player, *skill)) continue;
        cast = true;
        ++_casts[skill];
        driver.Event("cast", {{"id", skill->Id},
                              {"name", skill->Name},
                              {"level", skill->GetLevelInt()},
                              {"mana", player.GetPoint(PointType::Mana)}});
    }
    // Nothing more to do until the mana is back (or, if nothing could be cast, a second later).
    const int regen = std::max(1, player.GetPoint(PointType::ManaRegen));
    // A shortage decides the wait even when something was cast: 25 mana short at 10 a second gives
    // 3 + 1 = 4 seconds. The wait holds back all spells, not just the one that was short.
    const double wait = shortOfMana > 0 ? std::ceil(static_cast<double>(shortOfMana) / regen) + 1
                        : cast          ? 0
                                        : 1;
    if (wait > 0) {
        _retryAt = driver.Played() + wait;
        driver.WakeAt(_retryAt);
    }
    return cast;
}

void SkillActions::Summarise(Driver& driver, nlohmann::ordered_json& summary) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int total = 0;
    for (const Skill* skill : Skills()) {
        if (!skill) continue;
        // Looks before using the index operator, which would add an entry for a skill never cast.
        const int casts = _casts.count(skill) ? _casts[skill] : 0;
        total += casts;
        list.push_back({{"id", skill->Id},
                        {"name", skill->Name},
                        {"level", skill->GetLevelInt()},
                        {"of", skill->MaxLevel},
                        {"casts", casts}});
    }
    summary["casts"] = total;
    summary["skills"] = std::move(list);
    (void)driver;
}

} // namespace Play
