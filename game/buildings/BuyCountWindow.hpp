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

// The buy-amount selector: one button per batch size. Choosing one sets the game's BuyCount,
// stores its position in the record and shows "Buy <size>" on the task-bar button.
class BuyCountWindow : public UIWindow {
public:
    // The batch sizes, in button order (data/buycount.json).
    std::vector<MoneyProto> availableBuyCountList;
    std::vector<BuyCountButton*> buyCountButtonList;
    // Makes one button (an object with a BuyCountButton) under listParent.
    Engine::Prefab buttonTemplate;
    Engine::GameObject* listParent = nullptr;
    Engine::Text* taskbarBuyCountButtonText = nullptr;

    // BuyCount = the size at activeIndex (1 when activeIndex is not a position of the list); the
    // position is stored when saveData; the task-bar text follows.
    void SaveBuyCount(int activeIndex, bool saveData);
    // Every button available except the one at activeIndex (the first when it is not a position).
    void RefreshBuyButtons(int activeIndex);
    void CreateBuyCountButtons();

    // The batch sizes of data/buycount.json; problems go to the reader.
    static std::vector<MoneyProto> LoadBuyCounts(Data::Reader& reader);

protected:
    void OnStart() override;

private:
    MoneyProto SizeAt(int index) const;
};

} // namespace UI::Windows
