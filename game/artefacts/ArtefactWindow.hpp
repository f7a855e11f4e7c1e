#pragma once
#include <cstdint>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Prefab.hpp"
#include "engine/Trackable.hpp"
#include "engine/UI/Button.hpp"
#include "engine/UI/Text.hpp"
#include "game/artefacts/ArtefactItem.hpp"
#include "game/artefacts/ArtefactSmallItem.hpp"
#include "game/artefacts/BuyArtefactWindow.hpp"
#include "game/ui/CannotBuyNotify.hpp"
#include "game/ui/UIWindow.hpp"

namespace UI::Windows {

// The owned artefacts, one item each in the order they were gained, with the ancient chest and the
// details panel. The list is made 0.2 s after the window first starts, follows every artefact
// gained from then on, and is made again after a faction reload. It is always the record's owned
// list: the count, the chest's price and the "artifactCount" flag come from the record, never from
// how many items happen to exist.
class ArtefactWindow : public UIWindow {
public:
    static constexpr float CreateDelay = 0.2f;
    static constexpr const char* ObtainedFormat = "Obtained: {0}/{1}";

    Engine::GameObject* contentList = nullptr;
    Engine::GameObject* scrollObject = nullptr;
    Engine::GameObject* infoObject = nullptr;
    Engine::Prefab itemTemplate;
    Engine::Text* obtainedText = nullptr;
    Engine::Text* chestPrice = nullptr;
    Engine::Button* chestButton = nullptr;
    CannotBuyNotify* notify = nullptr;
    // The chest's panel lives beside the window, not in it.
    Engine::Weak<BuyArtefactWindow> buyArtefactWindow;
    ArtefactItem* artefactTooltip = nullptr;
    std::vector<ArtefactSmallItem*> artefactItemList;

    // Makes the list match the record: the items of artefacts gained since are added in order (a
    // list that does not match is made anew), then the header and the flag are refreshed.
    void CreateArtefacts();
    // An artefact was gained: added at once when the list has been made, else when it is.
    void OnArtefactGained();
    // After a faction reload: every item again, in the colours of the faction now played.
    void ResetWindow();
    void RefreshArtefactWindow();
    // An ancient-coin change: the open details panel's enchant button follows it.
    void RefreshArtefactItems();
    void ClickAncientChestButton();
    void OpenTooltip(std::int16_t artefactId, ArtefactSmallItem* item);
    void OnTutorialOpen();

    // The artefact window of the window registry, when there is one.
    static ArtefactWindow* Find();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void ClearAllArtefactItem();
    ArtefactSmallItem* CreateArtefactItem(const Artefact& artefact);
    bool _listMade = false;
};

} // namespace UI::Windows
