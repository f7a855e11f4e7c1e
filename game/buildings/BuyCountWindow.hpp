#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/UI/Text.hpp"
#include "game/buildings/BuyCountButton.hpp"
#include "game/data/Catalogue.hpp"
#include "game/numbers/MoneyProto.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The batch sizes of data/buycount.json, in button order. The Max choice (as many as the gold
// buys) holds 1 in sizes, at maxPosition (-1: the list has none).
struct BuyCountList {
    std::vector<MoneyProto> sizes;
    int maxPosition = -1;
};

// The buy-amount selector: one button per batch size. Choosing one sets the game's BuyCount (or its
// Max), stores its position in the record, shows "Buy <size>" on the task-bar button and closes.
class BuyCountWindow : public UIWindow {
public:
    static constexpr const char* MaxText = "Buy Max";

    // The batch sizes, in button order (data/buycount.json).
    std::vector<MoneyProto> availableBuyCountList;
    // The position of Max in the list; -1 when it has none.
    int maxBuyCountPosition = -1;
    std::vector<BuyCountButton*> buyCountButtonList;
    // Makes one button (an object with a BuyCountButton) under listParent.
    Engine::Prefab buttonTemplate;
    Engine::GameObject* listParent = nullptr;
    Engine::Text* taskbarBuyCountButtonText = nullptr;

    // BuyCount = the size at activeIndex (1 when activeIndex is not a position of the list); the
    // position is stored when saveData; the task-bar text follows.
    void SaveBuyCount(int activeIndex, bool saveData);
    // Every button available; the one at activeIndex (the first when it is not a position) marked
    // as the current choice.
    void RefreshBuyButtons(int activeIndex);
    void CreateBuyCountButtons();

    // The batch sizes of data/buycount.json; problems go to the reader.
    static BuyCountList LoadBuyCounts(Data::Reader& reader);

protected:
    void OnStart() override;

private:
    MoneyProto SizeAt(int index) const;
    // "Buy 25 " or "Buy Max".
    std::string TextAt(int index) const;
};

} // namespace UI::Windows
