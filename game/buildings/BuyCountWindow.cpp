/*
 * Reads the batch sizes, makes a button for each and applies the chosen one. A position in
 * availableBuyCountList is the common key: it is the button's idx, the index saved for the player
 * and the value compared with maxBuyCountPosition. A click saves the choice, moves the mark and
 * closes the window. The list must be filled before OnStart, which makes the buttons from it.
 */
#include "game/buildings/BuyCountWindow.hpp"

#include <string>

#include "engine/Runtime.hpp"
#include "game/flow/GameManager.hpp"
#include "game/player/Player.hpp"

namespace UI::Windows {

// Accepts sizes from 1 to 999 and at most one Max, and carries on after a problem so that one pass
// can report several. A list of 1, 10, Max gives sizes 1, 10, 1 with maxPosition 2.
BuyCountList BuyCountWindow::LoadBuyCounts(Data::Reader& reader) {
    BuyCountList result;
    std::vector<MoneyProto>& sizes = result.sizes;
    std::vector<std::string> seen;
    const auto& list = reader.Array(reader.Root(), "buyCounts", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = "buyCounts[" + std::to_string(i) + "]";
        if (list[i].is_object() && reader.Bool(list[i], "max", entry, false)) {
            if (result.maxPosition >= 0) reader.Fail(entry, "a second Max");
            if (list[i].contains("value")) reader.Fail(entry, "Max has no value");
            result.maxPosition = static_cast<int>(i);
            // The placeholder keeps sizes in step with the button positions. It is not added to
            // seen, so Max does not clash with the real size 1.
            sizes.emplace_back(1, BigNumberPostfix::none);
            continue;
        }
        const auto size = reader.Money(list[i], entry, 1, 999);
        // A skipped entry moves later sizes down by one while maxPosition still counts entries of
        // the file, so the result is only usable when the reader reports no problem.
        if (!size) continue;
        reader.Unique(seen, size->GetMoney().ToString(), entry, "size");
        sizes.push_back(*size);
    }
    // The front size alone is not a sufficient test: a leading Max also holds 1, hence the extra
    // check on maxPosition.
    if (list.empty()) reader.Fail("buyCounts", "no batch sizes");
    // A new record's choice is position 0: it must buy single items.
    else if (!sizes.empty() && (sizes.front().GetMoney() != BigNumber::one || result.maxPosition == 0))
        reader.Fail("buyCounts[0]", "the first size must be 1");
    return result;
}

MoneyProto BuyCountWindow::SizeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(availableBuyCountList.size()))
        return MoneyProto(1, BigNumberPostfix::none);
    return availableBuyCountList[static_cast<std::size_t>(index)];
}

std::string BuyCountWindow::TextAt(int index) const {
    // The lower bound matters: without a Max the position is -1, and an index of -1 would
    // otherwise match it.
    if (index >= 0 && index == maxBuyCountPosition) return MaxText;
    return "Buy " + SizeAt(index).GetMoney().ToString();
}

void BuyCountWindow::SaveBuyCount(int activeIndex, bool saveData) {
    const BigNumber size = SizeAt(activeIndex).GetMoney();
    if (GameManager* gm = GameManager::Instance()) {
        gm->SetBuyCount(size, activeIndex, saveData);
        // Written on every choice, so going from Max to a plain size clears the flag. With 1, 10,
        // Max, index 2 gives a count of 1 with BuyMax on, and index 1 gives 10 with it off.
        gm->BuyMax = activeIndex >= 0 && activeIndex == maxBuyCountPosition;
    }
    if (taskbarBuyCountButtonText) taskbarBuyCountButtonText->SetText(TextAt(activeIndex));
}

void BuyCountWindow::RefreshBuyButtons(int activeIndex) {
    if (buyCountButtonList.empty()) return;
    const bool valid = activeIndex >= 0 && activeIndex < static_cast<int>(buyCountButtonList.size());
    const std::size_t active = valid ? static_cast<std::size_t>(activeIndex) : 0;
    for (std::size_t i = 0; i < buyCountButtonList.size(); ++i)
        buyCountButtonList[i]->SetSelected(i == active);
}

void BuyCountWindow::CreateBuyCountButtons() {
    if (!buttonTemplate || !listParent) return;
    {
        Engine::Runtime::BuildScope scope(GetRuntime());
        for (std::size_t i = 0; i < availableBuyCountList.size(); ++i) {
            Engine::GameObject& o = buttonTemplate(*listParent);
            o.SetName("BuyCountButton[" + std::to_string(i) + "]");
            BuyCountButton* button = o.GetComponent<BuyCountButton>();
            if (!button) continue;
            button->SetAvailable();
            // Selection goes by place in buyCountButtonList and saving by idx; the two agree as
            // long as the template supplies a BuyCountButton every time.
            button->idx = static_cast<int>(i);
            if (static_cast<int>(i) == maxBuyCountPosition)
                button->SetText(MaxText);
            else
                button->SetText(availableBuyCountList[i].GetMoney());
            button->RegisterEvent([this](int position) {
                SaveBuyCount(position, true);
                RefreshBuyButtons(position);
                CloseWindow();
            });
            buyCountButtonList.push_back(button);
        }
    }
    Player* player = Player::Instance();
    // Only marks the stored choice. Nothing is saved here, so making the buttons leaves the game's
    // count as it was.
    RefreshBuyButtons(player ? player->Data.BuyCountIndex : 0);
}

void BuyCountWindow::OnStart() {
    CreateBuyCountButtons();
}

} // namespace UI::Windows
